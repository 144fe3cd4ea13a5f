// The particles' angles: a direction counts from straight up, clockwise, while a display angle counts from the x axis
// towards y, as atan2 gives it.
#pragma once

#include "engine/base/Geometry.hpp"

#include <cmath>
#include <numbers>

namespace rk::particles {

inline constexpr double kDegrees = 180 / std::numbers::pi;
inline constexpr double kQuarterTurn = 90;
inline constexpr double kFullTurn = 360;

/// The unit vector of a direction.
using engine::towards;

inline double displayAngle(engine::Point vector)
{
    return std::atan2(vector.y, vector.x) * kDegrees;
}

inline double lengthOf(engine::Point vector)
{
    return std::hypot(vector.x, vector.y);
}

} // namespace rk::particles
