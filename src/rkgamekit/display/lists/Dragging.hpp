// What everything that scrolls under a finger agrees on.
#pragma once

#include "engine/input/Events.hpp"

namespace rk {

/// A finger drags once it has gone further than this.
inline constexpr double kDragThreshold = 10;
/// Gliding ends below this many units per frame.
inline constexpr double kStopSpeed = 0.2;
/// The share of its speed that a list keeps from one frame of a glide to the next.
inline constexpr double kFriction = 0.9;

/// A button that keeps a touch to its end hides that end from the scroller around it. So a scroller must check that a
/// move belongs to the last touch that it saw begin, and not to a later one that has strayed in from outside.
inline bool isSameTouch(const engine::TouchEvent& began, const engine::TouchEvent& later)
{
    return later.id == began.id && later.xStart == began.x && later.yStart == began.y;
}

} // namespace rk
