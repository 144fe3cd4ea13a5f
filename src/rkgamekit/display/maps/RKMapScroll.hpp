// Turns a display group, the map, into a view that scrolls and zooms inside a fixed window of the screen
// (`ScrollingMap`). All the maps that one module makes share one fling: a touch on any of them stops it.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/display/maps/ScrollingMap.hpp"

#include <memory>

namespace rk {

class RKMapScroll {
public:
    explicit RKMapScroll(engine::Engine& engine);

    /// Moves the map into the scroller's groups, which take its place on top of its parent. Throws for a map
    /// without a parent, which is handed over instead.
    ScrollingMap& addMapScrolling(engine::Group& map, const engine::Bounds& scrollBorders,
                                  const std::optional<MapBarOptions>& barOptions,
                                  const std::optional<MapMaskOptions>& maskOptions, const MapZoomLimits& zoomLimits,
                                  bool useOverlay = false);
    /// The same for a map that has no parent yet: the caller puts the scroller where it belongs.
    std::unique_ptr<ScrollingMap> addMapScrolling(std::unique_ptr<engine::Group> map,
                                                  const engine::Bounds& scrollBorders,
                                                  const std::optional<MapBarOptions>& barOptions,
                                                  const std::optional<MapMaskOptions>& maskOptions,
                                                  const MapZoomLimits& zoomLimits, bool useOverlay = false);

private:
    engine::Engine& engine_;
    std::shared_ptr<MapFling> fling_;
};

} // namespace rk
