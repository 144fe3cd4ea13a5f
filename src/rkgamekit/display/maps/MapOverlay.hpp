// An invisible surface over a scrolling map that decides which touches the map's children get and which the map's
// hit area gets. One finger's touch goes on to what lies beneath it, so that a button on the map takes a tap, while
// its moves are handed to the hit area, so that a drag scrolls the map even when it started on a button. When a
// second finger lands, both are handed to the hit area for a pinch.
//
// It counts the fingers that are down. Touches that nobody took and the app's suspension keep the count right.
#pragma once

#include "engine/display/Rect.hpp"
#include "engine/fwd.hpp"

#include <optional>

namespace rk {

class ScrollingMap;

class MapOverlay : public engine::Rect {
public:
    MapOverlay(engine::Engine& engine, ScrollingMap& map, const engine::Bounds& borders);

    /// Hears of the end of a finger that the hit area held.
    void hear(const engine::TouchEvent& event);
    /// Forgets every finger.
    void reset();

    /// The fingers that it counts as down, never below 0.
    int touches = 0;
    /// The finger that is, or was last, the only one counted.
    std::optional<engine::TouchEvent> firstTouch;

private:
    bool onTouch(const engine::TouchEvent& event);
    void handOn(const engine::TouchEvent& event) const;
    bool isNearEdge(engine::Point point) const;

    ScrollingMap& map_;
    /// Read once, when it is made.
    const engine::Bounds edges_;
};

} // namespace rk
