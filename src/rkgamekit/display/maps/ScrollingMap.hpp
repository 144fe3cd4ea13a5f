// A map that scrolls and zooms inside a window of the screen, made by `RKMapScroll::addMapScrolling`. One finger
// drags it, a flick lets it glide on, two fingers pinch it between zoom limits, and thin sliders along the bottom and
// the right edge show what is in view; they may fade away while the map rests. With an overlay, the map's children
// take taps while drags still scroll.
//
// The map is anchored at its middle, its children with it, so that its x and y are those of the middle of its content.
#pragma once

#include "engine/time/Transitions.hpp"
#include "rkgamekit/display/maps/MapScroller.hpp"

#include <functional>

namespace rk {

class MapOverlay;

/// What a focus glide tells at its end.
struct MapFocusResult {
    /// Another glide took its place.
    bool cancelled = false;
};

using MapFocusCallback = std::function<void(const MapFocusResult&)>;

class ScrollingMap : public MapScroller {
public:
    ScrollingMap(engine::Engine& engine, std::shared_ptr<MapFling> fling, engine::Group& map,
                 const engine::Bounds& scrollBorders, const std::optional<MapBarOptions>& barOptions,
                 const std::optional<MapMaskOptions>& maskOptions, const MapZoomLimits& zoomLimits, bool useOverlay);

    /// Glides the map until its point (x, y) stands in the middle of the window.
    void focusOnPoint(double x, double y, MapFocusCallback onComplete = {});
    /// The same for a child of the map.
    void focusOnItem(const engine::DisplayObject& item, MapFocusCallback onComplete = {});
    /// The factor by which the scale would have to change for the map to just cover the window, or with
    /// `limitByLargerSide` to just fit inside it.
    double getMaxZoomOut() const;

    /// The side bar's `shouldShow` decides whether the backgrounds come and go with the sliders; the arrows stay.
    void hideBars() override;
    void showBars() override;
    void canZoom(bool enabled) { zoomEnabled = enabled; }
    /// Forgets every finger of the hit area and of the overlay, after touches were lost.
    void resetMapScrollTouches();

    bool moveMapBy(engine::Point delta) override;

    /// Null without an overlay.
    MapOverlay* overlay() const { return overlay_; }
    /// The group of bars, sliders and arrows, which fades.
    engine::Group& barGroup() const { return barParent(); }

    const bool limitByLargerSide;
    bool fadeEnabled = false;
    bool barsVisible = true;
    bool zoomEnabled = true;

private:
    void scaleMap(engine::Group& map, double factor) override;
    bool canPinch() const override { return zoomEnabled; }
    bool slidersShow(const engine::DisplayObject& /*oldSlider*/) const override { return barsVisible; }
    void onBarsMoved() override;
    void tellOverlay(const engine::TouchEvent& event) override;
    void resetTouches() override;

    std::optional<double> maxScale_;
    std::optional<double> minScale_;
    MapOverlay* overlay_ = nullptr;

    // The bars' fading.
    engine::Transition fadeTransition_;
    engine::Transition unfadeTransition_;
    engine::Connection fadeTimer_;
    /// A fade-in has started since the last fade-out.
    bool isUnfading_ = false;
};

} // namespace rk
