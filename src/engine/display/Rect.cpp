/*
 * Tiles are painted before the outline, so that the stroke's inner half lies over them and stays
 * visible.
 */
#include "engine/display/Rect.hpp"

#include "engine/render/Painter.hpp"

namespace engine {

void Rect::paint(Painter& painter) const
{
    if (fill) {
        painter.tiles(*fill, Bounds::around({}, size()), Brush::fillOf(*this));
        painter.outline(*this, {});
    } else {
        painter.shape(*this, {});
    }
}

} // namespace engine
