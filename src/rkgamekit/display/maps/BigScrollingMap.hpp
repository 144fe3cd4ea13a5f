// The older of the library's two map scrollers, made by `RKBigMapScroll::addMapScrolling`. It drags, flings and
// pinches a map as `ScrollingMap` does, and differs where its callers rely on it: three callbacks may veto every
// start, step and stop of a movement; a zoom knows only a largest scale; the bars never fade and there is no overlay;
// its hit area consumes nothing, so what lies beneath it and the global listeners hear every touch; and it can
// position the map by a point and place objects on it. The callbacks and the zoom switch belong to its module and so
// are shared by all its maps.
//
// Its moves differ from `ScrollingMap`'s: where a map edge lies inside the window, a drag that would move it further
// in moves the map back against the border instead, so a map narrower than the window jumps to the opposite border.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/display/maps/MapFling.hpp"
#include "rkgamekit/display/maps/MapScroller.hpp"
#include "rkgamekit/display/streaming/MapMovingParams.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace rk {

/// Each vetoes unless it answers true. `onMoving` learns the deltas of the last move asked for.
struct BigMapCallbacks {
    std::function<bool()> onStartMoving;
    std::function<bool(const MapMovingParams&)> onMoving;
    std::function<bool()> onStopMoving;
};

/// What every map of one module shares.
struct BigMapModuleState {
    explicit BigMapModuleState(engine::Runtime& runtime);

    BigMapCallbacks callbacks;
    MapMovingParams movingParams;
    bool zoomEnabled = true;
    MapFling fling;
};

/// A map that knows its size apart from the box of its children, such as a grid of tiles made as they come into view.
class MapExtent {
public:
    virtual ~MapExtent() = default;
    virtual double getWidth() const = 0;
    virtual double getHeight() const = 0;
};

class BigScrollingMap : public MapScroller {
public:
    BigScrollingMap(engine::Engine& engine, std::shared_ptr<BigMapModuleState> module, const RKScreenDimensions& screen,
                    engine::Group& map, const engine::Bounds& scrollBorders, const MapBarOptions& barOptions,
                    const std::optional<MapMaskOptions>& maskOptions, std::optional<double> maxZoom);

    /// Glides the map until the point of the screen (x, y) stands in the middle of the window.
    void focusOnPoint(double x, double y);
    /// The same for where a child of the map stands.
    void focusOnItem(const engine::DisplayObject& item);
    /// Both bars, both sliders and the arrows.
    void hideBars() override;
    void showBars() override;
    /// Switches pinching for every map of the module.
    void canZoom(bool enabled) { module_->zoomEnabled = enabled; }

    /// Ends the map's scrolling: the hit area goes, a glide and the module's fling stop, and nobody is asked.
    void cleanMapScrolling();
    /// Puts the map so that its point stands in the middle of the window, the point kept half a window from the
    /// map's edges. Returns the point as it was kept.
    engine::Point setNewCenterPoint(engine::Point& point);
    /// Puts an object on the map, centred at the position or as near to it as keeps it on the map.
    engine::DisplayObject& insertObjectAt(std::unique_ptr<engine::DisplayObject> object, engine::Point position,
                                          std::optional<engine::Point> offset = std::nullopt);

    bool moveMapBy(engine::Point delta) override;
    /// Asks `onStartMoving` first.
    void startFling(engine::Point velocity) override;
    /// Asks `onStopMoving` first, whether or not a fling runs.
    void stopFling() override;

private:
    void scaleMap(engine::Group& map, double factor) override;
    bool canPinch() const override { return module_->zoomEnabled; }
    bool slidersShow(const engine::DisplayObject& oldSlider) const override { return oldSlider.isVisible; }
    void onHitAreaTouch(const engine::TouchEvent& event) override;
    /// Bars, sliders and arrows.
    void showEverything(bool shown);
    /// Whether `onMoving`, if there is one, lets the map move.
    bool mayMove(engine::Point delta);

    std::shared_ptr<BigMapModuleState> module_;
    /// The screen's top-left corner in content units, which positions on the map are measured from.
    const engine::Point screenOrigin_;
    const std::optional<double> maxZoom_;
};

} // namespace rk
