/*
 * Limits every move and zoom of the map to its window, and shows or fades the bars to match. Drags
 * and glides end in moveMapBy, which cuts a step to what the borders allow and passes the cut step
 * on to the sliders. Zooming goes through scaleMap, whose lower limit comes from getMaxZoomOut.
 * Hooks that the base class MapScroller declares lead back here for the fading and for the
 * overlay, which exists only when asked for.
 */
#include "rkgamekit/display/maps/ScrollingMap.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/display/maps/MapOverlay.hpp"

#include <algorithm>

namespace rk {
namespace {

using engine::Point;

// The bars' looks when the caller leaves out all of their options, and when it leaves out some.
constexpr MapBarLayout kBarsLeftOut{.width = 5, .sliderColor = {175, 175, 175}};
// An option struct with nothing set gives bars of width 10 and grey 75, while no struct at all
// gives width 5 and grey 175.
constexpr MapBarLayout kBarsAskedFor{.width = 10, .sliderColor = {75, 75, 75}};

constexpr double kBarUnfadeTime = 150;
constexpr double kBarFadeTime = 500;
/// The bars fade out this many ms after the map's last move.
constexpr double kBarRestTime = 500;

MapBarLayout resolvedBars(const std::optional<MapBarOptions>& options)
{
    if (!options)
        return kBarsLeftOut;
    return {.width = options->width.value_or(kBarsAskedFor.width),
            .xOffset = options->xOffset.value_or(kBarsAskedFor.xOffset),
            .yOffset = options->yOffset.value_or(kBarsAskedFor.yOffset),
            .sliderColor = options->customSliderRGB.value_or(kBarsAskedFor.sliderColor),
            .arrow = options->customArrow,
            .bottomImage = options->bottomBarBG,
            .sideImage = options->sideBarBG};
}

// A bare number is only an upper limit: 2 gives a range with `max` 2, and its other fields keep
// their defaults.
MapZoomRange zoomRangeOf(const MapZoomLimits& limits)
{
    if (const double* largest = std::get_if<double>(&limits))
        return {.max = *largest};
    return std::get<MapZoomRange>(limits);
}

/// Makes the map's x and y those of the middle of its content, and leaves it where it stands.
void anchorMapAtCenter(engine::Group& map)
{
    // Changing the anchor shifts the drawn content, so its middle is measured before and after,
    // and the map is moved back by the difference. Both points are turned into the parent's
    // coordinates first, because that is where `translate` works.
    const Point before = map.contentBounds().center();
    map.anchorChildren = true;
    map.setAnchor({0.5, 0.5});
    const Point after = map.contentBounds().center();
    if (const engine::Group* parent = map.parent())
        map.translate(parent->contentToLocal(before) - parent->contentToLocal(after));
}

} // namespace

ScrollingMap::ScrollingMap(engine::Engine& engine, std::shared_ptr<MapFling> fling, engine::Group& map,
                           const engine::Bounds& scrollBorders, const std::optional<MapBarOptions>& barOptions,
                           const std::optional<MapMaskOptions>& maskOptions, const MapZoomLimits& zoomLimits,
                           bool useOverlay)
    : MapScroller(engine, std::move(fling), map,
                  {.scrollBorders = scrollBorders,
                   .bars = resolvedBars(barOptions),
                   .mask = maskOptions,
                   .barGroup = true,
                   .touches = {.consumes = true, .beginsUnseenMoves = true, .quickestFling = 250}}),
      limitByLargerSide(zoomRangeOf(zoomLimits).limitByLargerSide), maxScale_(zoomRangeOf(zoomLimits).max),
      minScale_(zoomRangeOf(zoomLimits).min)
{
    // The scroll group owns the overlay; `overlay_` only points to it.
    if (useOverlay)
        overlay_ = &scrollGroup().add<MapOverlay>(engine, *this, scrollBorders);
    // Fading is on when the bar options are left out, but off when they are given without `fade`.
    fadeEnabled = barOptions ? barOptions->fade.value_or(false) : true;
    enableMapControl();
    // Comes last, when the base class has already put the map into its groups, so that the
    // correction is made in the coordinates of its final parent.
    anchorMapAtCenter(map);
}

void ScrollingMap::focusOnPoint(double x, double y, MapFocusCallback onComplete)
{
    // Without a map nothing glides, and `onComplete` is not called.
    const engine::Group* map = this->map();
    if (!map)
        return;
    // The callback is empty by default, and calling an empty std::function throws, hence the
    // check.
    glide(map->localToContent({x, y}), {-x, -y}, [onComplete = std::move(onComplete)](bool cancelled) {
        if (onComplete)
            onComplete({.cancelled = cancelled});
    });
}

void ScrollingMap::focusOnItem(const engine::DisplayObject& item, MapFocusCallback onComplete)
{
    // The item's x and y are read as map coordinates, so the item has to be a direct child of the
    // map.
    focusOnPoint(item.x, item.y, std::move(onComplete));
}

double ScrollingMap::getMaxZoomOut() const
{
    // The bounds are those at the present scale, so the result is a factor on that scale and not a
    // scale of its own. For a window of 300 x 200 and a map of 600 x 800, the factors are 0.5 and
    // 0.25: 0.5 still covers the window, 0.25 fits the whole map inside. A map without area gives
    // 1, which also avoids a division by zero.
    const auto box = mapBounds();
    if (!box || box->width() <= 0 || box->height() <= 0)
        return 1;
    const double across = scrollBorders.width() / box->width();
    const double down = scrollBorders.height() / box->height();
    return limitByLargerSide ? std::min(across, down) : std::max(across, down);
}

void ScrollingMap::hideBars()
{
    bottomSlider->isVisible = false;
    sideSlider->isVisible = false;
    if (!sideBar.shouldShow) {
        bottomBar.view->isVisible = false;
        sideBar.view->isVisible = false;
    }
    // slidersShow() answers from this flag, so it has to change together with the sliders.
    barsVisible = false;
}

void ScrollingMap::showBars()
{
    bottomSlider->isVisible = true;
    sideSlider->isVisible = true;
    if (sideBar.shouldShow) {
        bottomBar.view->isVisible = true;
        sideBar.view->isVisible = true;
    }
    barsVisible = true;
}

void ScrollingMap::resetMapScrollTouches()
{
    resetTouches();
}

void ScrollingMap::resetTouches()
{
    MapScroller::resetTouches();
    if (overlay_)
        overlay_->reset();
}

// Where the map already leaves a gap on one side, a drag that would widen it closes it instead; where it leaves gaps
// on both sides of an axis, it does not move along that axis.
bool ScrollingMap::moveMapBy(Point delta)
{
    const auto box = mapBounds();
    if (!box || !isMapShown())
        return false;
    const engine::Bounds& borders = scrollBorders;
    // Cuts the step on one axis. With a window from 0 to 300 and a map from -50 to 400, a step of
    // 80 would put the low edge at 30, so it becomes 50 and the edge stops at 0.
    const auto clamp = [](double step, double low, double high, double lowBorder, double highBorder) {
        if (step > 0 && low + step >= lowBorder)
            step = lowBorder - low;
        else if (step < 0 && high + step <= highBorder)
            step = highBorder - high;
        // Still needed after the cut: for a map from 100 to 200 in that window, a step of 10 has
        // become -100, which would widen the gap at the high end, so it ends as 0.
        if ((low > lowBorder && step > 0) || (high < highBorder && step < 0))
            step = 0;
        return step;
    };
    const Point step{clamp(delta.x, box->xMin, box->xMax, borders.xMin, borders.xMax),
                     clamp(delta.y, box->yMin, box->yMax, borders.yMin, borders.yMax)};
    map()->translate(step);
    // The offsets and the sliders take the cut step, not `delta`, or they would drift away from
    // the map at the borders.
    xOffset += step.x;
    yOffset += step.y;
    updateSliders(step);
    // True means that there is a map to move, even if the step was cut to nothing.
    return true;
}

// The window's own limit wins over the largest scale, and the smallest scale wins over both.
void ScrollingMap::scaleMap(engine::Group& map, double factor)
{
    double xScale = map.xScale * factor;
    double yScale = map.yScale * factor;
    if (maxScale_) {
        xScale = std::min(*maxScale_, xScale);
        yScale = std::min(*maxScale_, yScale);
    }
    // Has to be read before the scale changes, since it is relative to the present one. At scale 2
    // with a cover factor of 0.5, the map cannot go below scale 1 by this limit.
    const double cover = getMaxZoomOut();
    xScale = std::max(map.xScale * cover, xScale);
    yScale = std::max(map.yScale * cover, yScale);
    if (minScale_) {
        xScale = std::max(*minScale_, xScale);
        yScale = std::max(*minScale_, yScale);
    }
    map.xScale = xScale;
    map.yScale = yScale;
}

// The bars show fully from the first activity on, and fade out a while after the last.
void ScrollingMap::onBarsMoved()
{
    if (!fadeEnabled)
        return;
    // A new move stops a fade-out that is under way and starts the wait again, so the bars are
    // gone about 1000 ms after the last move: 500 of rest and 500 of fading.
    fadeTransition_.cancel();
    fadeTimer_.disconnect();
    engine::Engine& engine = this->engine();
    // Moves can come many times in a row; the flag keeps each of them from starting the fade-in
    // afresh.
    if (!isUnfading_) {
        unfadeTransition_ = engine.transitions.to(barGroup(), {.time = kBarUnfadeTime, .alpha = 1});
        isUnfading_ = true;
    }
    fadeTimer_ = engine.timers.performWithDelay(lifetime(), kBarRestTime, [this, &engine] {
        fadeTransition_ = engine.transitions.to(barGroup(), {.time = kBarFadeTime, .alpha = 0});
        unfadeTransition_.cancel();
        // Lets the next move start a fade-in again.
        isUnfading_ = false;
    });
}

void ScrollingMap::tellOverlay(const engine::TouchEvent& event)
{
    if (overlay_)
        overlay_->hear(event);
}

} // namespace rk
