// Keeps touches from a group while it animates, by laying an invisible rectangle over its children.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <memory>

namespace rk {

/// An invisible rectangle that consumes every touch, tap and pinch on an area and on a margin around it.
class RKTouchLocker : public engine::Rect {
public:
    explicit RKTouchLocker(const engine::Bounds& area, double margin = 0);
};

// A group has one lock at most; a new one replaces the old. Children that are added later lie above it.

/// Locks the area of the group's own children.
void lockLocalTouch(engine::Group& group, double margin = 0);
/// Locks the visible screen, taken in the group's coordinates.
void lockGlobalTouch(engine::Group& group, const RKScreenDimensions& screen, double margin = 0);
void unlockTouch(engine::Group& group);

// The same rectangles, for the caller to place. `unlockTouch` leaves them alone.

std::unique_ptr<RKTouchLocker> newLocalLocker(const engine::Group& group, double margin = 0);
std::unique_ptr<RKTouchLocker> newGlobalLocker(const RKScreenDimensions& screen, double margin = 0);

} // namespace rk
