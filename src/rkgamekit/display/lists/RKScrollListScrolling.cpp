// How the list follows a finger, glides on after it, and keeps to its borders.
#include "engine/Engine.hpp"
#include "rkgamekit/display/lists/Dragging.hpp"
#include "rkgamekit/display/lists/ItemStrip.hpp"
#include "rkgamekit/display/lists/RKScrollList.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rk {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

/// A drag that takes fewer ms turns the page, however short it was.
constexpr double kQuickSwipeTime = 500;
// Keeps `release` from dividing by zero when the finger lifts at the time it came down.
constexpr double kShortestDragTime = 1;
/// The list glides on by as much in each frame as the finger went in this many ms.
constexpr double kGlideTime = 1000.0 / 50;

} // namespace

void RKScrollList::moveGroup(double dx, double dy)
{
    if (options_.disableFocus)
        scrollWithinBorders(axis_.pick(dx, dy));
}

void RKScrollList::alignWithMinBorder()
{
    const engine::Bounds content = strip_.contentBounds();
    // Without a border, an edge is measured against itself and that direction stays put. From -80
    // to a border of 10, the content moves by 90.
    strip_.translate({options_.leftBorder.value_or(content.xMin) - content.xMin,
                      options_.topBorder.value_or(content.yMin) - content.yMin});
}

void RKScrollList::alignWithMaxBorder()
{
    const engine::Bounds content = strip_.contentBounds();
    strip_.translate({options_.rightBorder.value_or(content.xMax) - content.xMax,
                      options_.bottomBorder.value_or(content.yMax) - content.yMax});
}

bool RKScrollList::onTouch(const TouchEvent& event)
{
    // A second finger must not take the list from the one that drags it, or nothing would snap it into place.
    if (drag_ && drag_->hasStarted && event.id != drag_->first.id)
        return true;

    if (event.isOver())
        event.target->releaseFocus();
    else
        event.target->takeFocus(event.id);

    if (event.phase == TouchPhase::began) {
        drag_ = Drag{.first = event, .noted = axis_.of(event.position())};
        // A finger put down stops the glide at once; a running snap goes on until the touch
        // becomes a drag.
        momentum_.disconnect();
        return false;
    }
    if (!drag_ || !isSameTouch(drag_->first, event))
        return false;

    if (event.phase == TouchPhase::moved) {
        follow(*drag_, event);
        return drag_->hasStarted;
    }
    // Cleared first, so that the focus events which `release` causes meet a list that is no longer
    // dragged.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    if (drag.hasStarted)
        release(drag, event);
    return drag.hasStarted;
}

void RKScrollList::follow(Drag& drag, const TouchEvent& event)
{
    // Counted from the last noted place, which stays put until the drag starts, so slow moves add
    // up to the threshold.
    const double step = axis_.of(event.position()) - drag.noted;
    lazyLoad(step);
    drag.hasStarted = drag.hasStarted || std::abs(step) > kDragThreshold;
    if (!drag.hasStarted)
        return;

    snap_.cancel();
    const auto reachesBorder = [&] {
        if (step > 0)
            return minBorder() && axis_.nearEdge(strip_.contentBounds()) + step >= *minBorder();
        return maxBorder() && axis_.farEdge(strip_.contentBounds()) + step <= *maxBorder();
    };
    // A step that would reach the border is dropped whole: with the near edge at -5 and the border
    // at 0, a step of 8 moves nothing.
    if (!reachesBorder())
        strip_.translate(axis_.step(step));
    // Noted even when the step was dropped, so a finger pushing against a border stores up no
    // distance.
    drag.noted += step;
    dropFocus();
}

void RKScrollList::release(const Drag& drag, const TouchEvent& event)
{
    const double distance = axis_.of(event.position() - drag.first.position());
    const double duration = std::max(event.time - drag.first.time, kShortestDragTime);
    // A distance of 150 in 300 ms becomes a speed of 10 per frame.
    if (options_.disableFocus)
        return startMovementWithSpeed(distance / duration * kGlideTime);

    if (duration < kQuickSwipeTime && std::abs(distance) > kDragThreshold && strip_.count() > 0) {
        const std::size_t closest = closestPlace();
        // With 3 unmade in front and the closest at place 2, that item is number 6; a swipe to the
        // negative side asks for 7, the other way for 5.
        const int neighbour = unmadeBefore_ + static_cast<int>(closest) + 1 + (distance < 0 ? 1 : -1);
        // If the drag has already brought another item closest, that one gets the focus below
        // instead of a neighbour.
        if (&strip_.at(closest) == lastFocus_.get() && neighbour >= 1 && neighbour <= itemCount())
            focusOnItem(neighbour, true);
    }
    if (!focused_)
        lockOnClosestItem();
}

void RKScrollList::startMovementWithSpeed(double speed)
{
    momentum_.disconnect();
    momentum_ = engine_.runtime.enterFrame.connect(*this, [this, speed](const engine::FrameEvent&) mutable {
        if (std::abs(speed) < kStopSpeed)
            return momentum_.disconnect();
        scrollWithinBorders(speed);
        speed *= kFriction;
    });
}

void RKScrollList::scrollWithinBorders(double distance)
{
    lazyLoadAll(distance);

    const engine::Bounds content = strip_.contentBounds();
    const double nearEdge = axis_.nearEdge(content);
    const double farEdge = axis_.farEdge(content);
    const auto min = minBorder();
    const auto max = maxBorder();
    // Content that lies within both borders has nowhere to go, so a glide ends here too.
    if (min && max && nearEdge >= *min && farEdge <= *max)
        return momentum_.disconnect();

    // Content from -200 to 500 between borders at 0 and 320 may move by anything from -180 to 200.
    if (max)
        distance = std::max(distance, *max - farEdge);
    if (min)
        distance = std::min(distance, *min - nearEdge);
    strip_.translate(axis_.step(distance));
}

} // namespace rk
