// How a map scroller is laid out, zooms, snaps to its borders and glides to a point.
#include "rkgamekit/display/maps/MapScroller.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/display/maps/MapFling.hpp"

#include <algorithm>
#include <utility>

namespace rk {
namespace {

using engine::Point;

/// A focus glide covers its way in this many frames.
constexpr int kGlideSteps = 25;

engine::Group& adoptMapInto(engine::Group& scroll, engine::Group& map)
{
    // The scroll group owns the map from here on. The returned reference lets the constructor
    // adopt the map in its initialiser list, at the right place in the stack.
    scroll.adopt(map);
    return map;
}

engine::Group& makeMapBarParent(engine::Group& outer, engine::Group& scroll, const MapScrollerSetup& setup)
{
    // A mask would clip the bars, so they stand beside the masked group, above it.
    engine::Group& holder = setup.mask ? outer : scroll;
    return setup.barGroup ? holder.add<engine::Group>() : holder;
}

} // namespace

// The initialisers run in the order in which the header declares the members, and that order
// stacks the children: hit area, map, then bars. Declaring `barParent_` before `map_` would put
// unmasked bars under the map. Without a mask `scroll_` is this very object.
MapScroller::MapScroller(engine::Engine& engine, std::shared_ptr<MapFling> fling, engine::Group& map,
                         const MapScrollerSetup& setup)
    : scrollBorders(setup.scrollBorders), engine_(engine), fling_(std::move(fling)), bars_(setup.bars),
      rules_(setup.touches), scroll_(setup.mask ? add<engine::Group>() : *this),
      hitArea_(scroll_.add<MapHitArea>(setup.scrollBorders)), map_(adoptMapInto(scroll_, map)),
      barParent_(makeMapBarParent(*this, scroll_, setup))
{
    // An empty map leaves both proportions at 0. Otherwise a window 400 wide over a map 1600 wide
    // gives 0.25.
    if (const engine::Bounds box = map.contentBounds(); box.width() > 0 && box.height() > 0) {
        xProportion = scrollBorders.width() / box.width();
        yProportion = scrollBorders.height() / box.height();
    }
    // The sliders take their lengths from the proportions, so these must be set first.
    layOutBars();

    if (setup.mask) {
        auto mask = engine.textures.newMask(setup.mask->maskFile);
        if (!mask)
            throw engine::Error("ERROR : MapScroller : addMapScrolling - there is no mask " + setup.mask->maskFile);
        mask->x = setup.mask->centerX;
        mask->y = setup.mask->centerY;
        scroll_.mask = std::move(mask);
    }
}

// Bars and sliders.

void MapScroller::layOutBars()
{
    // The order counts: sliders read the size and position of their bars, and arrows copy the
    // position of their sliders.
    bottomBar.view = &makeBar(bars_.bottomImage, true);
    sideBar.view = &makeBar(bars_.sideImage, false);
    makeSliders(Group::kOnTop);
    if (bars_.arrow) {
        const engine::Size size{bars_.arrow->width, bars_.arrow->height};
        bottomArrow = &barParent_.add<engine::Image>(engine_.textures, bars_.arrow->file, size);
        bottomArrow->rotation = 90;
        sideArrow = &barParent_.add<engine::Image>(engine_.textures, bars_.arrow->file, size);
        centerArrows();
    }
}

engine::DisplayObject& MapScroller::makeBar(const std::optional<MapBarImage>& image, bool isBottom)
{
    const engine::Bounds& borders = scrollBorders;
    if (image) {
        auto& bar =
            barParent_.add<engine::Image>(engine_.textures, image->file, engine::Size{image->width, image->height});
        // A picture 300 by 20 at a window with xMin 10 and yMax 500, without offsets, stands at
        // (160, 520) as the bottom bar.
        bar.setPosition(isBottom ? Point{borders.xMin + image->width / 2 + image->xOffset,
                                         borders.yMax + image->height + image->yOffset}
                                 : Point{borders.xMax + image->width + image->xOffset,
                                         borders.yMin + image->height / 2 + image->yOffset});
        return bar;
    }
    const double thickness = bars_.width;
    const engine::Point center = borders.center();
    auto& bar =
        isBottom ? barParent_.add<engine::RoundedRect>(engine::Size{borders.width(), thickness}, thickness / 2,
                                                       Point{center.x, borders.yMax + thickness / 2 + bars_.yOffset})
                 : barParent_.add<engine::RoundedRect>(engine::Size{thickness, borders.height()}, thickness / 2,
                                                       Point{borders.xMax + thickness / 2 + bars_.xOffset, center.y});
    // A hidden bar is still made, because the sliders are measured and placed by it.
    bar.isVisible = bars_.roundedColor.has_value();
    if (bars_.roundedColor)
        bar.setFillColor(*bars_.roundedColor);
    return bar;
}

void MapScroller::makeSliders(std::size_t place)
{
    const double thickness = bars_.width;
    const engine::Bounds box = mapBounds().value_or(scrollBorders);
    // The offset is the way from the map's middle to the window's, as a share of the map. With a
    // window from 0 to 400 and a map from 0 to 1600 it is (200 - 800) / 1600 = -0.375. On a bar
    // 400 wide centred at 200, the slider is 100 wide and stands at 50, flush with the bar's left
    // end.
    const Point offset{(scrollBorders.center().x - box.center().x) / box.width(),
                       (scrollBorders.center().y - box.center().y) / box.height()};

    const engine::DisplayObject& bottom = *bottomBar.view;
    auto slider =
        std::make_unique<engine::RoundedRect>(engine::Size{xProportion * bottom.width(), thickness}, thickness / 2,
                                              Point{bottom.x + offset.x * bottom.width(), bottom.y});
    slider->setFillColor(bars_.sliderColor.fill());
    bottomSlider = &barParent_.insert(std::move(slider), place);

    const engine::DisplayObject& side = *sideBar.view;
    slider = std::make_unique<engine::RoundedRect>(engine::Size{thickness, yProportion * side.height()}, thickness / 2,
                                                   Point{side.x, side.y + offset.y * side.height()});
    slider->setFillColor(bars_.sliderColor.fill());
    // `kOnTop` stands for the top and is no index to count from, so it is passed on as it is. With
    // a real index the side slider goes right above the bottom one.
    sideSlider = &barParent_.insert(std::move(slider), place == Group::kOnTop ? place : place + 1);
}

void MapScroller::centerArrows()
{
    if (bottomArrow)
        bottomArrow->setPosition(bottomSlider->position());
    if (sideArrow)
        sideArrow->setPosition(sideSlider->position());
}

// The sliders run against the map. When a map 1600 wide moves by -160 over a bar 400 wide, the
// shift is -40 and the slider goes 40 to the right.
void MapScroller::updateSliders(Point delta)
{
    const std::optional<engine::Bounds> box = mapBounds();
    if (delta.x != 0 && box) {
        const double shift = delta.x / box->width() * bottomBar.view->width();
        bottomSlider->x -= shift;
        if (bottomArrow)
            bottomArrow->x -= shift;
    }
    if (delta.y != 0 && box) {
        const double shift = delta.y / box->height() * sideBar.view->height();
        sideSlider->y -= shift;
        if (sideArrow)
            sideArrow->y -= shift;
    }
    onBarsMoved();
}

void MapScroller::rebuildSliders()
{
    // The proportions must follow the new size, since `dragSlider` divides by them as well: a map
    // grown from 1600 to 2000 in a window of 400 brings 0.25 down to 0.2.
    if (const auto box = mapBounds(); box && box->width() > 0 && box->height() > 0) {
        xProportion = scrollBorders.width() / box->width();
        yProportion = scrollBorders.height() / box->height();
    }
    // The answer may depend on the old slider, so it is taken before that slider leaves.
    const bool isBottomShown = slidersShow(*bottomSlider);
    const bool isSideShown = slidersShow(*sideSlider);
    // The bottom slider's index is looked up while it still has one, so that the new pair takes
    // the old pair's depth.
    const auto place = static_cast<std::size_t>(
        std::ranges::find(barParent_.children(), bottomSlider, &std::unique_ptr<DisplayObject>::get) -
        barParent_.children().begin());
    bottomSlider->removeSelf();
    sideSlider->removeSelf();
    makeSliders(place);
    bottomSlider->isVisible = isBottomShown;
    sideSlider->isVisible = isSideShown;
    centerArrows();
    // The listeners hung on the sliders just removed; without this step the new ones would ignore
    // the finger.
    if (barControl_)
        connectSliders();
    if (bottomArrow)
        bottomArrow->toFront();
    if (sideArrow)
        sideArrow->toFront();
}

// Moves, zooms and glides.

std::optional<engine::Bounds> MapScroller::mapBounds() const
{
    const engine::Group* map = map_.get();
    return map ? std::optional(map->contentBounds()) : std::nullopt;
}

bool MapScroller::isMapShown() const
{
    engine::Group* map = map_.get();
    return map && map->stage();
}

void MapScroller::shiftMap(Point delta)
{
    // The map must still exist here; `snapToBorders` checks that before it calls.
    map_->translate(delta);
    xOffset += delta.x;
    yOffset += delta.y;
    updateSliders(delta);
}

void MapScroller::snapToBorders()
{
    const auto box = mapBounds();
    if (!box)
        return;
    // Both tests of an axis read the box from before either shift, so a map narrower than the window gets both.
    const engine::Bounds& borders = scrollBorders;
    // A map from 50 to 250 in a window from 0 to 400 is shifted by -50 and then by 150, and ends
    // at 150 to 350.
    if (box->xMin > borders.xMin)
        shiftMap({borders.xMin - box->xMin, 0});
    if (box->xMax < borders.xMax)
        shiftMap({borders.xMax - box->xMax, 0});
    if (box->yMin > borders.yMin)
        shiftMap({0, borders.yMin - box->yMin});
    if (box->yMax < borders.yMax)
        shiftMap({0, borders.yMax - box->yMax});
}

void MapScroller::zoom(double factor)
{
    engine::Group* map = map_.get();
    // The old box is needed twice: to find the share, which divides by its size, and to measure
    // the growth.
    const auto before = mapBounds();
    if (!map || !before || before->width() <= 0 || before->height() <= 0)
        return;

    // The map point under the middle of the window stays there: the map moves by its share of the growth.
    const Point center = scrollBorders.center();
    // Take a window centred at 200 and a map 1600 wide centred on its own x of -400: the share is
    // -600 / 800 = -0.75. A factor of 1.05 moves the right edge out by 40, so the map goes by -30
    // to -430, and the point that was 600 from its middle, now 630, is at 200 again.
    const Point share{(map->x - center.x) / (before->width() / 2), (map->y - center.y) / (before->height() / 2)};
    scaleMap(*map, factor);
    const engine::Bounds after = map->contentBounds();
    // This bypasses `shiftMap`, so the move is not counted in the offsets. The sliders needn't
    // follow it either, as they are remade below. If `scaleMap` left the scale alone, the growth
    // is 0 and the map stays put.
    map->translate({share.x * (after.xMax - before->xMax), share.y * (after.yMax - before->yMax)});

    // Snapping comes first, so that the new sliders are placed by the map's final position.
    snapToBorders();
    rebuildSliders();
    // `rebuildSliders` does not report to this hook, and `snapToBorders` does so only when it
    // shifts something.
    onBarsMoved();
}

void MapScroller::glide(Point content, Point stopAt, std::function<void(bool cancelled)> done)
{
    // The step is fixed at the start: content at 450 and a window centred at 200 give -250 / 25 =
    // -10 a frame.
    const Point step = (scrollBorders.center() - content) * (1.0 / kGlideSteps);
    if (glide_)
        stopGlide(true);

    // A running glide has been stopped by now and has given the controls back, so these flags hold
    // the state from before any glide, not its switched-off one.
    glide_ = Glide{.hadMapControl = mapControl_, .hadBarControl = barControl_, .done = std::move(done)};
    glide_->frames = engine_.runtime.enterFrame.connect(*this, [this, step, stopAt](const engine::FrameEvent&) {
        // Both controls are switched off in each frame, so one enabled during the glide does not
        // last beyond the next frame.
        disableMapControl();
        disableBarControl();
        // The result is ignored: a glide held at a border still counts its frames to the end.
        moveMapBy(step);
        // A callback of the move may have ended or replaced the glide.
        if (!glide_)
            return;
        const engine::Group* map = map_.get();
        // The position is compared exactly and on both axes. Once the map is gone, only the frame
        // count ends the glide.
        if (++glide_->steps >= kGlideSteps || (map && map->x == stopAt.x && map->y == stopAt.y))
            stopGlide(false);
    });
}

void MapScroller::stopGlide(bool cancelled)
{
    // The glide is gone before anybody hears of its end, so that a callback may start the next one.
    Glide ended = std::move(*glide_);
    // An optional that was moved from still holds a value, so without the reset `isGliding` would
    // stay true.
    glide_.reset();
    ended.frames.disconnect();
    // The controls return before `done` runs, so the callback finds them as they were when the
    // glide began.
    if (ended.hadMapControl)
        enableMapControl();
    if (ended.hadBarControl)
        enableBarControl();
    if (ended.done)
        ended.done(cancelled);
}

void MapScroller::dropGlide()
{
    if (glide_)
        glide_->frames.disconnect();
    glide_.reset();
}

void MapScroller::startFling(Point velocity)
{
    // The callback holds a plain pointer, because a shared one kept inside the fling would make
    // the fling own itself.
    fling_->start(*this, velocity, [fling = fling_.get()] { fling->stop(); });
}

void MapScroller::stopFling()
{
    fling_->stop();
}

// Controls.

void MapScroller::enableMapControl()
{
    mapControl_ = true;
    MapHitArea* area = hitArea_.get();
    // The check lets this be called repeatedly without a touch being handled twice.
    if (area && !hitAreaListener_.isConnected())
        hitAreaListener_ =
            area->touch.connect(*this, [this](const engine::TouchEvent& event) { return onTouch(event); });
    if (area && !pinchListener_.isConnected())
        pinchListener_ = area->pinch.connect(*this, [this](const engine::PinchEvent& event) { return onPinch(event); });
}

void MapScroller::disableMapControl()
{
    mapControl_ = false;
    hitAreaListener_.disconnect();
    pinchListener_.disconnect();
    resetTouches();
    // Without this, the next drag could measure its first move from a stale point and make the map
    // jump.
    lastPosition_.reset();
    startTime_.reset();
    if (MapHitArea* area = hitArea_.get())
        area->releaseFocus();
}

void MapScroller::resetTouches()
{
    if (MapHitArea* area = hitArea_.get()) {
        // The count and the records go together; a count left over would make `onTouch` take a
        // single new finger for a pinch.
        area->numTouches = 0;
        area->touches.clear();
    }
}

void MapScroller::enableBarControl()
{
    barControl_ = true;
    connectSliders();
}

void MapScroller::disableBarControl()
{
    // The flag also keeps `rebuildSliders` from connecting the next pair of sliders.
    barControl_ = false;
    bottomSliderListener_.disconnect();
    sideSliderListener_.disconnect();
}

void MapScroller::connectSliders()
{
    // Dropping the old connections first leaves one listener per slider, whether the sliders are
    // new or the same.
    bottomSliderListener_.disconnect();
    sideSliderListener_.disconnect();
    bottomSliderListener_ = bottomSlider->touch.connect(
        *this, [this](const engine::TouchEvent& event) { return bottomSliderControl(event); });
    sideSliderListener_ =
        sideSlider->touch.connect(*this, [this](const engine::TouchEvent& event) { return sideSliderControl(event); });
}

} // namespace rk
