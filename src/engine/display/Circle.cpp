/*
 * Hit-tests and paints a disc or ellipse centred on its own origin.
 */
#include "engine/display/Circle.hpp"

#include "engine/render/Painter.hpp"

#include <cmath>

namespace engine {

bool Circle::covers(Point local) const
{
    // Dividing by the size turns the ellipse into a disc of diameter 1, hence 0.5.
    return width() > 0 && height() > 0 && std::hypot(local.x / width(), local.y / height()) <= 0.5;
}

void Circle::paint(Painter& painter) const
{
    painter.shape(*this, {std::abs(width()) / 2, std::abs(height()) / 2});
}

} // namespace engine
