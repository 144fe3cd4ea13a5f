// Makes big maps (`BigScrollingMap`): the older map scroller, with vetoes around every movement. Its maps share one
// fling, one set of callbacks and one zoom switch, so a second map's callbacks replace the first's.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/display/maps/BigScrollingMap.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>

namespace rk {

class RKBigMapScroll {
public:
    RKBigMapScroll(engine::Engine& engine, const RKScreenDimensions& screen);

    /// Moves the map into the scroller's groups, which take its place on top of its parent, and replaces the
    /// callbacks of all the module's maps. Throws for a map without a parent, which is handed over instead.
    BigScrollingMap& addMapScrolling(engine::Group& map, const engine::Bounds& scrollBorders,
                                     const MapBarOptions& barOptions, const std::optional<MapMaskOptions>& maskOptions,
                                     std::optional<double> maxZoom, BigMapCallbacks callbacks = {});
    /// The same for a map that has no parent yet: the caller puts the scroller where it belongs.
    std::unique_ptr<BigScrollingMap> addMapScrolling(std::unique_ptr<engine::Group> map,
                                                     const engine::Bounds& scrollBorders,
                                                     const MapBarOptions& barOptions,
                                                     const std::optional<MapMaskOptions>& maskOptions,
                                                     std::optional<double> maxZoom, BigMapCallbacks callbacks = {});

private:
    std::unique_ptr<BigScrollingMap> make(engine::Group& map, const engine::Bounds& scrollBorders,
                                          const MapBarOptions& barOptions,
                                          const std::optional<MapMaskOptions>& maskOptions,
                                          std::optional<double> maxZoom, BigMapCallbacks callbacks);

    engine::Engine& engine_;
    const RKScreenDimensions& screen_;
    std::shared_ptr<BigMapModuleState> state_;
};

} // namespace rk
