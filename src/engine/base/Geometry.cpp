/*
 * Turns angles into directions and matrices, and inverts matrices.
 */
#include "engine/base/Geometry.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Point towards(double degrees)
{
    const double radians = degrees / (180 / std::numbers::pi);
    // Up is negative y, hence the minus: 0 degrees gives (0, -1), and 90 gives (1, 0) but for
    // rounding.
    return {std::sin(radians), -std::cos(radians)};
}

Transform Transform::turned(Point position, double rotation, double xScale, double yScale)
{
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, position.x, position.y};
}

Transform Transform::inverse() const
{
    if (!isInvertible())
        return {};
    const double det = a * d - b * c;
    // Doubling and then moving by 10 in x has det 4, so its inverse halves and moves by -20 / 4 =
    // -5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
