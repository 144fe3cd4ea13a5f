/*
 * Turns the touches of a parent group into one agreed gesture. A landing in the area opens a
 * collection, and each later move or lift overwrites that finger's record with what its
 * displacement shows. The records are compared after each such change: agreement closes the
 * collection and hands them to the callback, while disagreement leaves it open until the recorded
 * fingers have all lifted. The list of focused fingers is kept apart from the records, because
 * fingers that land outside the area take focus too.
 */
#include "rkgamekit/controls/RKGestureRecognizer.hpp"

#include "engine/base/Error.hpp"
#include "engine/input/TouchDispatcher.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace rk {
namespace {

/// How far a finger must travel along an axis to swipe along it, and how far it may stray across a straight swipe.
constexpr double kGestureTravel = 30;
constexpr double kGestureStray = 20;
/// How near its landing point a finger must lift to tap.
constexpr double kGestureTapSlop = 10;

/// In the order of the enumerators.
constexpr std::array<std::string_view, 9> kGestureNames{"kTap",
                                                        "kSwipeLeft",
                                                        "kSwipeRight",
                                                        "kSwipeUp",
                                                        "kSwipeDown",
                                                        "kSwipeUpperLeft",
                                                        "kSwipeUpperRight",
                                                        "kSwipeBottomLeft",
                                                        "kSwipeBottomRight"};

/// The first rule that holds, straight swipes before the diagonals they share a side with.
std::optional<Gesture> swipeOf(double dx, double dy)
{
    const bool right = dx >= kGestureTravel;
    const bool left = dx <= -kGestureTravel;
    const bool down = dy >= kGestureTravel;
    const bool up = dy <= -kGestureTravel;
    const bool level = std::abs(dy) <= kGestureStray;
    const bool plumb = std::abs(dx) <= kGestureStray;
    if (right && level)
        return Gesture::swipeRight;
    if (right && down)
        return Gesture::swipeBottomRight;
    if (right && up)
        return Gesture::swipeUpperRight;
    if (left && down)
        return Gesture::swipeBottomLeft;
    if (left && up)
        return Gesture::swipeUpperLeft;
    if (left && level)
        return Gesture::swipeLeft;
    if (down && plumb)
        return Gesture::swipeDown;
    if (up && plumb)
        return Gesture::swipeUp;
    // The bands leave a gap. A finger at (40, 25) has strayed too far to be level and not far
    // enough to be diagonal, so it shows nothing; at (40, 30) it becomes a swipe to the bottom
    // right.
    return std::nullopt;
}

} // namespace

std::string_view gestureName(Gesture gesture)
{
    return kGestureNames.at(static_cast<std::size_t>(gesture));
}

RKGestureRecognizer::RKGestureRecognizer(engine::TouchDispatcher& touches, GestureRecognizerOptions options)
    : group(options.group), parentGroup(options.parentGroup), callback(std::move(options.callback)),
      dispatcher_(touches)
{}

void RKGestureRecognizer::start()
{
    engine::Group* parent = parentGroup.get();
    // Tested before anything changes, so a failed start leaves multi-touch and the record as they
    // were.
    if (!parent || !group)
        throw engine::Error("ERROR : RKGestureRecognizer : start - the recogniser needs a group and a parentGroup");
    dispatcher_.isMultitouch = true;
    listener_ =
        parent->touch.subscribe([this](const engine::TouchEvent& event) { return touchEventListenerClosure(event); });
    touches.clear();
}

void RKGestureRecognizer::stop(bool keep)
{
    listener_.reset();
    // The parent is held weakly and may be gone by now; the ids are forgotten either way.
    if (engine::Group* parent = parentGroup.get())
        for (const engine::TouchId id : touchIDs)
            parent->releaseFocus(id);
    touchIDs.clear();
    if (!keep)
        dispatcher_.isMultitouch = false;
}

bool RKGestureRecognizer::touchEventListener(const engine::TouchEvent& event)
{
    // Measured from the landing point, not from the last move, so a finger that goes out and comes
    // back loses the swipe it showed.
    const double dx = event.x - event.xStart;
    const double dy = event.y - event.yStart;
    switch (event.phase) {
    case engine::TouchPhase::began:
        if (isInArea(event)) {
            startRecognizing = true;
            // Recorded without a gesture, so a finger that has only landed holds back agreement.
            // If one finger moves 35 to the right while a second rests, nothing is told until the
            // second shows the same swipe.
            touches.insert_or_assign(event.id, GestureTouch{event, std::nullopt});
        }
        if (std::ranges::find(touchIDs, event.id) == touchIDs.end())
            touchIDs.push_back(event.id);
        if (event.target)
            event.target->takeFocus(event.id);
        break;
    case engine::TouchPhase::moved:
        // While a collection is open, a finger that landed outside the area is recorded here as
        // well, and must agree with the others.
        if (startRecognizing) {
            touches.insert_or_assign(event.id, GestureTouch{event, swipeOf(dx, dy)});
            analiseGestures();
        }
        break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
        if (startRecognizing) {
            const bool isTap = std::abs(dx) <= kGestureTapSlop && std::abs(dy) <= kGestureTapSlop;
            // A lift replaces the swipe that the last move showed, so swipes are told from moves
            // and taps from lifts. Lifting at (5, -8) is a tap; lifting at (12, 0) is nothing.
            touches.insert_or_assign(event.id, GestureTouch{event, isTap ? std::optional(Gesture::tap) : std::nullopt});
            analiseGestures();
        }
        if (event.target)
            event.target->releaseFocus(event.id);
        std::erase(touchIDs, event.id);
        break;
    }
    return true;
}

void RKGestureRecognizer::analiseGestures()
{
    const std::optional<Gesture> first = touches.empty() ? std::nullopt : touches.begin()->second.gesture;
    const bool agree =
        first && std::ranges::all_of(touches, [&](const auto& entry) { return entry.second.gesture == first; });
    if (!agree) {
        resetRecognitionIfNeeded();
        return;
    }
    // Closed and emptied before the callback runs, so what the same fingers still do tells nothing
    // more until another landing in the area.
    startRecognizing = false;
    GestureTouches recorded = std::exchange(touches, {});
    if (callback) {
        const int count = static_cast<int>(recorded.size());
        // A copy, so that a callback that replaces itself runs to its end.
        const GestureCallback told = callback;
        told(*first, count, std::move(recorded));
    }
}

void RKGestureRecognizer::resetRecognitionIfNeeded()
{
    // Lifted fingers keep their records while another is still down. In a tap with two fingers,
    // the first lift finds the second without a gesture and waits here; the second lift then makes
    // both agree, with a count of 2.
    if (std::ranges::all_of(touches, [](const auto& entry) { return entry.second.isOver(); })) {
        startRecognizing = false;
        touches.clear();
    }
}

bool RKGestureRecognizer::isInArea(const engine::TouchEvent& event) const
{
    const engine::Group* area = group.get();
    if (!area)
        return false;
    const engine::Point local = area->contentToLocal(event.position());
    // The bounds are exclusive: a group 100 wide takes local x between -100 and 100, but neither
    // end.
    return std::abs(local.x) < area->width() && std::abs(local.y) < area->height();
}

} // namespace rk
