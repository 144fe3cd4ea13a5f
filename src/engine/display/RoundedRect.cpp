/*
 * Limits the radius at each paint: 30 on a box of 100 by 40 draws as 20.
 */
#include "engine/display/RoundedRect.hpp"

#include "engine/render/Painter.hpp"

#include <algorithm>

namespace engine {

void RoundedRect::paint(Painter& painter) const
{
    const double radius = std::max(0.0, std::min({cornerRadius, width() / 2, height() / 2}));
    painter.shape(*this, {radius, radius});
}

} // namespace engine
