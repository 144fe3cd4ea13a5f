// The glide of a map after a flick. A module of maps has one for all its maps, so that a new touch on any of them
// stops it; two modules never share one.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Geometry.hpp"

#include <functional>

namespace rk {

class MapScroller;

class MapFling {
public:
    /// The fling slows by its friction in every frame, and counts as slow once both speeds are under `slowSpeed`.
    MapFling(engine::Runtime& runtime, double slowSpeed) : runtime_(runtime), slowSpeed_(slowSpeed) {}

    /// Replaces the fling that runs, if any. The velocity is in units per ms. It ends when a move of the map fails;
    /// once it is slow, `onSlow` runs in each frame until somebody stops it.
    void start(MapScroller& map, engine::Point velocity, std::function<void()> onSlow);
    void stop() { frames_.disconnect(); }
    bool isRunning() const { return frames_.isConnected(); }

private:
    engine::Runtime& runtime_;
    const double slowSpeed_;
    engine::Connection frames_;
};

} // namespace rk
