/*
 * Each call wraps one display group in a ScrollingMap and hands it the fling that the constructor
 * made, so that all of them share it. The two overloads differ in who ends up with the scroller:
 * the map's parent, or the caller.
 */
#include "rkgamekit/display/maps/RKMapScroll.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/display/maps/MapFling.hpp"

namespace rk {
namespace {

/// A fling ends once both of its speeds are under this many units per ms.
constexpr double kMapFlingEnd = 0.25;

} // namespace

RKMapScroll::RKMapScroll(engine::Engine& engine)
    : engine_(engine), fling_(std::make_shared<MapFling>(engine.runtime, kMapFlingEnd))
{}

ScrollingMap& RKMapScroll::addMapScrolling(engine::Group& map, const engine::Bounds& scrollBorders,
                                           const std::optional<MapBarOptions>& barOptions,
                                           const std::optional<MapMaskOptions>& maskOptions,
                                           const MapZoomLimits& zoomLimits, bool useOverlay)
{
    // The parent is looked up before the scroller is built, because building it takes the map out
    // of that parent.
    engine::Group* parent = map.parent();
    if (!parent)
        throw engine::Error("ERROR : RKMapScroll : addMapScrolling - a map without a parent is handed over");
    return parent->insert(std::make_unique<ScrollingMap>(engine_, fling_, map, scrollBorders, barOptions, maskOptions,
                                                         zoomLimits, useOverlay));
}

// Nothing is inserted into the display tree here, so the caller owns the result and the scroller
// lives only as long as the caller keeps it or hands it on.
std::unique_ptr<ScrollingMap> RKMapScroll::addMapScrolling(std::unique_ptr<engine::Group> map,
                                                           const engine::Bounds& scrollBorders,
                                                           const std::optional<MapBarOptions>& barOptions,
                                                           const std::optional<MapMaskOptions>& maskOptions,
                                                           const MapZoomLimits& zoomLimits, bool useOverlay)
{
    // The scroller takes the map from a parent, so it stands in one for a moment.
    engine::Group holder;
    // `held` stays valid after `holder` is gone, since by then the map belongs to the scroller's
    // groups.
    engine::Group& held = holder.insert(std::move(map));
    return std::make_unique<ScrollingMap>(engine_, fling_, held, scrollBorders, barOptions, maskOptions, zoomLimits,
                                          useOverlay);
}

} // namespace rk
