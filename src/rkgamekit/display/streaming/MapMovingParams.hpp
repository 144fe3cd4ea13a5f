// What a map scroller tells of a step of a move: the deltas that it asks to move by. A group that a map carries, such
// as a group manager, takes the same record when its owner passes the move on.
#pragma once

namespace rk {

struct MapMovingParams {
    double deltaX = 0;
    double deltaY = 0;
};

} // namespace rk
