// The invisible surface under a scrolling map that takes the map's touches, and the fingers that it tracks.
#pragma once

#include "engine/display/Rect.hpp"
#include "engine/input/Events.hpp"

#include <map>

namespace rk {

class MapHitArea : public engine::Rect {
public:
    explicit MapHitArea(const engine::Bounds& borders) : Rect({borders.width(), borders.height()}, borders.center())
    {
        isVisible = false;
        isHitTestable = true;
    }

    /// The fingers that it counts as down, never below 0.
    int numTouches = 0;
    /// Each finger's event as last recorded: at its start and at each pinch move. A finger that began twice has one.
    std::map<engine::TouchId, engine::TouchEvent> touches;
};

} // namespace rk
