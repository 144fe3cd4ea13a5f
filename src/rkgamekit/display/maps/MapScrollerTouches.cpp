// How a map scroller follows its fingers: one drags and flings the map, two pinch it, and a slider follows its own. A
// pinch of the wheel or the touchpad runs the same steps as two fingers on the screen.
#include "engine/Engine.hpp"
#include "rkgamekit/display/maps/MapScroller.hpp"

#include <algorithm>
#include <iterator>

namespace rk {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

/// A pinch zooms once its fingers' squared distance has changed by this share since the last step.
constexpr double kPinchSlack = 1.1;
constexpr double kPinchZoomIn = 1.05;
constexpr double kPinchZoomOut = 0.95;
/// Where no finger has pinched yet, a pinch of the wheel or the touchpad starts from fingers this far apart.
constexpr double kFingersApart = 100;

} // namespace

bool MapScroller::onTouch(const TouchEvent& event)
{
    onHitAreaTouch(event);
    MapHitArea* area = hitArea_.get();
    if (!area)
        return rules_.consumes;

    const bool isPinching = area->numTouches >= 2;
    switch (event.phase) {
    case TouchPhase::began: begin(event); break;
    case TouchPhase::moved:
        if (isPinching) {
            if (canPinch())
                pinch(event);
        } else if (rules_.beginsUnseenMoves && !area->touches.contains(event.id)) {
            begin(event);
        } else {
            drag(event);
        }
        break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        if (isPinching) {
            --area->numTouches;
            area->touches.erase(event.id);
            lastPosition_.reset();
            tellOverlay(event);
        } else if (event.phase == TouchPhase::cancelled || area->numTouches == 1 || rules_.endsUnseenTouches) {
            release(event);
        }
        break;
    }
    return rules_.consumes;
}

void MapScroller::begin(const TouchEvent& event)
{
    MapHitArea& area = *hitArea_;
    lastPosition_ = event.position();
    startTime_ = event.time;
    area.takeFocus();
    stopFling();
    ++area.numTouches;
    area.touches.insert_or_assign(event.id, event);
}

void MapScroller::drag(const TouchEvent& event)
{
    stopFling();
    if (!lastPosition_)
        lastPosition_ = event.position();
    if (!startTime_)
        startTime_ = event.time;
    moveMapBy(event.position() - *lastPosition_);
    lastPosition_ = event.position();
}

// The last finger lifts, or one that is not pinching is cancelled.
void MapScroller::release(const TouchEvent& event)
{
    MapHitArea& area = *hitArea_;
    if (event.phase == TouchPhase::ended && startTime_ && event.time != *startTime_) {
        const double elapsed = event.time - *startTime_;
        if (!rules_.quickestFling || elapsed < *rules_.quickestFling)
            startFling({(event.x - event.xStart) / elapsed, (event.y - event.yStart) / elapsed});
    }
    area.numTouches = std::max(area.numTouches - 1, 0);
    area.touches.erase(event.id);
    lastPosition_.reset();
    startTime_.reset();
    if (event.phase == TouchPhase::ended || area.numTouches == 0)
        area.releaseFocus();
    tellOverlay(event);
}

void MapScroller::pinch(const TouchEvent& event)
{
    MapHitArea& area = *hitArea_;
    area.touches.insert_or_assign(event.id, event);
    // A finger that began twice has one record, so the count may promise two where there is one.
    if (area.touches.size() < 2)
        return;

    const TouchEvent& first = area.touches.begin()->second;
    const TouchEvent& second = std::next(area.touches.begin())->second;
    const double dx = first.x - second.x;
    const double dy = first.y - second.y;
    pinchTo(dx * dx + dy * dy);
}

bool MapScroller::onPinch(const engine::PinchEvent& event)
{
    if (!canPinch())
        return false;
    // Before any pinch, its fingers stand as a hand's would, and the first step zooms at once.
    if (!lastPinch_)
        lastPinch_ = pinchReference_ = kFingersApart * kFingersApart;
    pinchTo(*lastPinch_ * event.scale * event.scale);
    return true;
}

void MapScroller::pinchTo(double distance)
{
    lastPinch_ = distance;
    if (!pinchReference_) {
        pinchReference_ = distance;
    } else if (*pinchReference_ * kPinchSlack < distance) {
        zoom(kPinchZoomIn);
        pinchReference_ = distance;
    } else if (distance * kPinchSlack < *pinchReference_) {
        zoom(kPinchZoomOut);
        pinchReference_ = distance;
    }
}

bool MapScroller::sideSliderControl(const TouchEvent& event)
{
    return dragSlider(event, false);
}

bool MapScroller::bottomSliderControl(const TouchEvent& event)
{
    return dragSlider(event, true);
}

// The map moves against the slider, by as much more as the map is larger than the window, so that the slider
// follows the finger one to one.
bool MapScroller::dragSlider(const TouchEvent& event, bool isBottom)
{
    engine::DisplayObject& slider = isBottom ? static_cast<engine::DisplayObject&>(*bottomSlider) : *sideSlider;
    if (event.phase == TouchPhase::began) {
        lastPosition_ = event.position();
        slider.takeFocus(event.id);
    } else if (event.phase == TouchPhase::moved) {
        if (lastPosition_) {
            if (isBottom)
                moveMapBy({-(event.x - lastPosition_->x) / xProportion, 0});
            else
                moveMapBy({0, -(event.y - lastPosition_->y) / yProportion});
            lastPosition_ = event.position();
        }
    } else {
        lastPosition_.reset();
        slider.releaseFocus();
    }
    return true;
}

} // namespace rk
