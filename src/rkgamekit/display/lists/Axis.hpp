// The direction in which a list runs, so that one piece of code serves rows and columns.
#pragma once

#include "engine/base/Geometry.hpp"

namespace rk {

enum class ListOrientation { horizontal, vertical };

struct Axis {
    ListOrientation orientation = ListOrientation::horizontal;

    /// The one of two values that belongs to this axis.
    template <class T>
    constexpr T pick(T ofX, T ofY) const
    {
        return orientation == ListOrientation::horizontal ? ofX : ofY;
    }

    constexpr double of(engine::Point point) const { return pick(point.x, point.y); }
    constexpr double of(engine::Size size) const { return pick(size.width, size.height); }
    /// The left or top edge, and the right or bottom one.
    constexpr double nearEdge(const engine::Bounds& box) const { return pick(box.xMin, box.yMin); }
    constexpr double farEdge(const engine::Bounds& box) const { return pick(box.xMax, box.yMax); }

    /// A move of that length along the axis.
    constexpr engine::Point step(double length) const { return pick<engine::Point>({length, 0}, {0, length}); }
};

} // namespace rk
