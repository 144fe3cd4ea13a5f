/*
 * Follows each finger from its start to its end and offers its events to display objects in turn
 * until one takes them. dispatch() settles the finger's entry, fixes the road as weak references
 * and walks it; an end near the start goes on to tap(). Listeners may call back in here, so no
 * iterator into the finger map is used once they run.
 */
#include "engine/input/TouchDispatcher.hpp"

#include "engine/display/Group.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr double kTapSlop = 10;
constexpr double kDoubleTapTime = 300;

bool areClose(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kTapSlop;
}

/// Fixed before any listener runs, so that what a listener adds to the display does not get the same event.
std::vector<Weak<DisplayObject>> roadOf(Point position, Group& root, const Weak<DisplayObject>& focus)
{
    std::vector<Weak<DisplayObject>> road;
    if (focus)
        road.push_back(focus);
    // The climb stops short of the root, which is added once at the end. An object already on the
    // road keeps its earlier place, so a group with two children under the finger hears the event
    // once.
    for (DisplayObject* hit : root.objectsAt(position))
        for (DisplayObject* object = hit; object != &root; object = object->parent())
            if (std::ranges::find(road, object, &Weak<DisplayObject>::get) == road.end())
                road.emplace_back(object);
    road.emplace_back(root);
    return road;
}

/// `raise` gives one object the event, and tells whether it took it.
template <class Event, class Raise>
void offer(Event event, const std::vector<Weak<DisplayObject>>& road, Raise raise)
{
    for (const auto& object : road) {
        // An object that an earlier listener destroyed reads as null here and is passed over.
        event.target = object.get();
        if (event.target && raise(*event.target, event))
            return;
    }
}

} // namespace

void TouchDispatcher::dispatch(TouchPhase phase, TouchId id, Point position, double time)
{
    if (phase == TouchPhase::began) {
        // A finger that comes down twice has lost its end on the way.
        if (const auto stale = fingers_.find(id); stale != fingers_.end())
            dispatch(TouchPhase::cancelled, id, stale->second.last, time);
        // The ignored finger gets no entry, so its later moves and its end are dropped by the
        // lookup below.
        if (!isMultitouch && !fingers_.empty())
            return;
        focus_.erase(id);
        fingers_[id].start = position;
    }

    const auto finger = fingers_.find(id);
    if (finger == fingers_.end())
        return;
    finger->second.last = position;
    const Point start = finger->second.start;
    const TouchEvent event{phase, id, position.x, position.y, start.x, start.y, time, ++lastSerial_};
    // Erased before the listeners run, so that a cancelAll() from one of them does not end this
    // touch again. `start` was copied because the iterator is dead from here on.
    if (event.isOver())
        fingers_.erase(finger);

    offer(event, roadOf(position, root_, focusOf(id)), &TouchDispatcher::sendTo);

    if (event.isOver())
        focus_.erase(id);
    // Start and end alone are compared: a finger that wandered off and came back still taps, a
    // cancelled one does not.
    if (phase == TouchPhase::ended && areClose(start, position))
        tap(position, time);
}

void TouchDispatcher::pinch(Point position, double scale)
{
    offer(PinchEvent{position.x, position.y, scale}, roadOf(position, root_, {}),
          [](DisplayObject& object, const PinchEvent& event) { return object.pinch.emit(event); });
}

void TouchDispatcher::cancelAll(double time)
{
    // Loops over a copy, since each dispatch erases its finger from the map.
    for (const auto& [id, finger] : std::map(fingers_))
        dispatch(TouchPhase::cancelled, id, finger.last, time);
}

bool TouchDispatcher::sendTo(DisplayObject& object, const TouchEvent& event)
{
    return object.touch.emit(event);
}

void TouchDispatcher::setFocus(DisplayObject& object, std::optional<TouchId> id)
{
    (id ? focus_[*id] : focusOfAll_) = object;
}

void TouchDispatcher::releaseFocus(const DisplayObject& object, std::optional<TouchId> id)
{
    if (id) {
        if (const auto own = focus_.find(*id); own != focus_.end() && own->second.get() == &object)
            focus_.erase(own);
        return;
    }
    std::erase_if(focus_, [&](const auto& entry) { return entry.second.get() == &object; });
    if (focusOfAll_.get() == &object)
        focusOfAll_.reset();
}

Weak<DisplayObject> TouchDispatcher::focusOf(TouchId id) const
{
    const auto own = focus_.find(id);
    // When the touch's own holder has died, the focus for all touches steps in.
    return own != focus_.end() && own->second ? own->second : focusOfAll_;
}

void TouchDispatcher::tap(Point position, double time)
{
    // Each tap is measured against the one before: taps on one spot at 1000, 1250 and 1500 ms
    // count 1, 2 and 3, and one at 1801 starts again at 1.
    const bool isRepeat = time - lastTap_.time <= kDoubleTapTime && areClose(position, lastTap_.position);
    lastTap_ = {position, time, isRepeat ? lastTap_.count + 1 : 1};
    offer(TapEvent{position.x, position.y, lastTap_.count}, roadOf(position, root_, {}),
          [](DisplayObject& object, const TapEvent& event) { return object.tap.emit(event); });
}

} // namespace engine
