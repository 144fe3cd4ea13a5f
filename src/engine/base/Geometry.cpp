#include "engine/base/Geometry.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Point towards(double degrees)
{
    const double radians = degrees / (180 / std::numbers::pi);
    return {std::sin(radians), -std::cos(radians)};
}

Transform Transform::from(Point position, double rotation, double xScale, double yScale)
{
    if (rotation == 0)
        return {xScale, 0, 0, yScale, position.x, position.y};
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, position.x, position.y};
}

Bounds Transform::apply(const Bounds& box) const
{
    return Bounds::around(apply(box.center()), {std::abs(a * box.width()) + std::abs(c * box.height()),
                                                std::abs(b * box.width()) + std::abs(d * box.height())});
}

Transform Transform::inverse() const
{
    if (!isInvertible())
        return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
