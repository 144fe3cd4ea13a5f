// The core that the library's two map scrollers share: a map, a group larger than its window, dragged, flung and
// pinched (by two fingers, or by the wheel or a touchpad over it) inside fixed borders of the screen, with a slider
// along the bottom and the right edge of the window that shows which part is in view and can be dragged. `ScrollingMap`
// and `BigScrollingMap` stand on it and differ in how a move is clamped, how far a zoom may go, whether the bars fade
// and what a touch leaves to others; each module of them flings one map at a time.
//
// The scroller is the outermost of the groups that it makes: the mask group when the map is masked, else the scroll
// group. The scroll group holds the hit area, the map and, over them, the bars; with a mask the bars stand outside it,
// unclipped. The map's parent is expected at the content origin, unscaled, since the borders are in content units.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/RoundedRect.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/display/maps/MapHitArea.hpp"
#include "rkgamekit/display/maps/MapOptions.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace rk {

class MapFling;

/// A bar's background. Only the side bar's `shouldShow` is read, and it decides for both.
struct MapBar {
    engine::DisplayObject* view = nullptr;
    bool shouldShow = false;
};

/// The bar options with every default filled in.
struct MapBarLayout {
    double width = 10;
    double xOffset = 0;
    double yOffset = 0;
    ByteColor sliderColor{75, 75, 75};
    std::optional<MapArrow> arrow;
    std::optional<MapBarImage> bottomImage;
    std::optional<MapBarImage> sideImage;
    /// Rounded backgrounds are shown in this colour; without one they stay hidden.
    std::optional<engine::Color> roundedColor;
};

/// How one scroller's touches differ from the other's.
struct MapTouchRules {
    /// The hit area's listener consumes what it gets.
    bool consumes = true;
    /// A one-finger move of a finger that the hit area has not seen begins that finger (a drag that an overlay hands
    /// on), instead of dragging at once.
    bool beginsUnseenMoves = true;
    /// "ended" with no finger tracked still flings and releases.
    bool endsUnseenTouches = false;
    /// Only a release sooner than this many ms after the touch's start flings; without it, every release does.
    std::optional<double> quickestFling;
};

struct MapScrollerSetup {
    engine::Bounds scrollBorders;
    MapBarLayout bars;
    std::optional<MapMaskOptions> mask;
    /// The bars, sliders and arrows stand in a group of their own, which can fade.
    bool barGroup = false;
    MapTouchRules touches;
};

class MapScroller : public engine::Group {
public:
    /// Takes the map from its parent into the scroll group. Throws when the mask picture is missing.
    MapScroller(engine::Engine& engine, std::shared_ptr<MapFling> fling, engine::Group& map,
                const MapScrollerSetup& setup);

    /// Null once the map has been removed.
    engine::Group* map() const { return map_.get(); }
    /// Null once the hit area has been removed.
    MapHitArea* hitArea() const { return hitArea_.get(); }
    engine::Group& scrollGroup() const { return scroll_; }

    /// Scales the map by the factor, as far as the limits allow, about the middle of the window.
    void zoom(double factor);
    virtual void hideBars() = 0;
    virtual void showBars() = 0;

    /// Dragging the map. Switching it off forgets the fingers and lets go of the touch focus, since their ends can no
    /// longer reach the hit area.
    void enableMapControl();
    void disableMapControl();
    /// Dragging the sliders.
    void enableBarControl();
    void disableBarControl();
    bool mapControl() const { return mapControl_; }
    bool barControl() const { return barControl_; }

    /// The sliders' touch listeners.
    bool sideSliderControl(const engine::TouchEvent& event);
    bool bottomSliderControl(const engine::TouchEvent& event);

    /// Moves the map by that much, short of opening a gap at the borders, and tells whether it could.
    virtual bool moveMapBy(engine::Point delta) = 0;
    /// Follows a move of the map with the sliders.
    void updateSliders(engine::Point delta);
    /// Flings the map, in units per ms.
    virtual void startFling(engine::Point velocity);
    virtual void stopFling();
    /// Closes a gap between the map and the borders.
    void snapToBorders();
    /// Remakes both sliders for the map's new size.
    void rebuildSliders();
    /// Whether a focus glide runs.
    bool isGliding() const { return glide_.has_value(); }

    engine::Bounds scrollBorders;
    /// The sum of the moves and snaps since the start.
    double xOffset = 0;
    double yOffset = 0;
    /// The share of the map that the window shows.
    double xProportion = 0;
    double yProportion = 0;
    MapBar bottomBar;
    MapBar sideBar;
    engine::RoundedRect* bottomSlider = nullptr;
    engine::RoundedRect* sideSlider = nullptr;
    engine::Image* bottomArrow = nullptr;
    engine::Image* sideArrow = nullptr;

protected:
    /// The map's box on the screen, or nothing once the map has been removed.
    std::optional<engine::Bounds> mapBounds() const;
    /// Whether the map hangs on the display.
    bool isMapShown() const;
    /// Moves the map as a border snap does: counted, with the sliders following.
    void shiftMap(engine::Point delta);
    /// Glides the map in 25 frames, so that the content point comes to the middle of the window. It stops early
    /// when the map's position reaches `stopAt`. `done` learns whether another glide replaced this one.
    void glide(engine::Point content, engine::Point stopAt, std::function<void(bool cancelled)> done);
    /// Ends a glide at once, without restoring the controls or telling anybody.
    void dropGlide();
    /// Forgets every finger that the hit area counts and records.
    virtual void resetTouches();
    engine::Group& barParent() const { return barParent_; }
    engine::Engine& engine() const { return engine_; }
    const std::shared_ptr<MapFling>& fling() const { return fling_; }

private:
    // The steps in which the two scrollers differ.
    /// Sets the scales for a zoom by the factor.
    virtual void scaleMap(engine::Group& map, double factor) = 0;
    virtual bool canPinch() const = 0;
    virtual bool slidersShow(const engine::DisplayObject& oldSlider) const = 0;
    virtual void onBarsMoved() {}
    virtual void onHitAreaTouch(const engine::TouchEvent& /*event*/) {}
    /// The overlay, when there is one, hears of the ends of the hit area's fingers.
    virtual void tellOverlay(const engine::TouchEvent& /*event*/) {}

    struct Glide {
        engine::Connection frames;
        int steps = 0;
        bool hadMapControl = false;
        bool hadBarControl = false;
        std::function<void(bool cancelled)> done;
    };

    void layOutBars();
    engine::DisplayObject& makeBar(const std::optional<MapBarImage>& image, bool isBottom);
    void makeSliders(std::size_t place);
    void centerArrows();
    void connectSliders();
    void stopGlide(bool cancelled);

    bool onTouch(const engine::TouchEvent& event);
    /// A pinch of the wheel or the touchpad, taken as two fingers that spread by its scale from where the last pinch
    /// left them.
    bool onPinch(const engine::PinchEvent& event);
    void begin(const engine::TouchEvent& event);
    void drag(const engine::TouchEvent& event);
    void release(const engine::TouchEvent& event);
    void pinch(const engine::TouchEvent& event);
    /// One pinch step to the fingers' squared distance.
    void pinchTo(double distance);
    bool dragSlider(const engine::TouchEvent& event, bool isBottom);

    engine::Engine& engine_;
    std::shared_ptr<MapFling> fling_;
    const MapBarLayout bars_;
    const MapTouchRules rules_;
    engine::Group& scroll_;
    engine::Weak<MapHitArea> hitArea_;
    engine::Weak<engine::Group> map_;
    engine::Group& barParent_;

    bool mapControl_ = false;
    bool barControl_ = false;
    engine::Connection hitAreaListener_;
    engine::Connection pinchListener_;
    engine::Connection bottomSliderListener_;
    engine::Connection sideSliderListener_;

    /// One pair for the hit area and both sliders.
    std::optional<engine::Point> lastPosition_;
    std::optional<double> startTime_;
    /// The squared distance of the fingers at the last pinch step that zoomed. It outlives the pinch.
    std::optional<double> pinchReference_;
    /// The squared distance of the fingers at the last pinch step, zoomed or not.
    std::optional<double> lastPinch_;
    std::optional<Glide> glide_;
};

} // namespace rk
