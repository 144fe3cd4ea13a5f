/*
 * Wraps a map in a new scroller and hands it over in one of two ways: put into the map's own
 * parent, or returned to the caller as owner. Both ways end in `make`, which stores the callbacks
 * in the state shared by the module's maps and then builds the scroller around the map.
 */
#include "rkgamekit/display/maps/RKBigMapScroll.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"

namespace rk {

// The engine and the screen are held by reference, so both must outlive this object.
RKBigMapScroll::RKBigMapScroll(engine::Engine& engine, const RKScreenDimensions& screen)
    : engine_(engine), screen_(screen), state_(std::make_shared<BigMapModuleState>(engine.runtime))
{}

BigScrollingMap& RKBigMapScroll::addMapScrolling(engine::Group& map, const engine::Bounds& scrollBorders,
                                                 const MapBarOptions& barOptions,
                                                 const std::optional<MapMaskOptions>& maskOptions,
                                                 std::optional<double> maxZoom, BigMapCallbacks callbacks)
{
    // The parent is read before `make`, which moves the map into the scroller; afterwards
    // `map.parent()` would name the scroll group.
    engine::Group* parent = map.parent();
    if (!parent)
        throw engine::Error("ERROR : RKBigMapScroll : addMapScrolling - a map without a parent is handed over");
    // The parent owns the scroller, and the returned reference lasts no longer than the scroller
    // does.
    return parent->insert(make(map, scrollBorders, barOptions, maskOptions, maxZoom, std::move(callbacks)));
}

std::unique_ptr<BigScrollingMap>
RKBigMapScroll::addMapScrolling(std::unique_ptr<engine::Group> map, const engine::Bounds& scrollBorders,
                                const MapBarOptions& barOptions, const std::optional<MapMaskOptions>& maskOptions,
                                std::optional<double> maxZoom, BigMapCallbacks callbacks)
{
    // The scroller takes the map from a parent, so it stands in one for a moment.
    engine::Group holder;
    // When `holder` is destroyed on return, the map has already moved to the scroller and doesn't
    // go with it.
    engine::Group& held = holder.insert(std::move(map));
    return make(held, scrollBorders, barOptions, maskOptions, maxZoom, std::move(callbacks));
}

std::unique_ptr<BigScrollingMap> RKBigMapScroll::make(engine::Group& map, const engine::Bounds& scrollBorders,
                                                      const MapBarOptions& barOptions,
                                                      const std::optional<MapMaskOptions>& maskOptions,
                                                      std::optional<double> maxZoom, BigMapCallbacks callbacks)
{
    // The callbacks are in place before the scroller is built, so its constructor already meets
    // the new set.
    state_->callbacks = std::move(callbacks);
    return std::make_unique<BigScrollingMap>(engine_, state_, screen_, map, scrollBorders, barOptions, maskOptions,
                                             maxZoom);
}

} // namespace rk
