/*
 * Emits a swipe when a moving finger passes a distance limit, or when its average speed up to the
 * release reaches the threshold. A machine of two states shuts a listener after its first swipe
 * until another touch lands. The owner holds the listeners and counts the touch handlers now
 * running, so that one removed from inside its own swipe is set aside instead of being freed while
 * its code still runs.
 */
#include "rkgamekit/controls/RKSwipe.hpp"

#include <algorithm>
#include <cmath>

namespace rk {

std::string_view directionName(SwipeDirection direction)
{
    switch (direction) {
    case SwipeDirection::left: return "left";
    case SwipeDirection::right: return "right";
    case SwipeDirection::up: return "up";
    case SwipeDirection::down: return "down";
    }
    return "left";
}

SwipeListener::SwipeListener(RKSwipe& owner, engine::DisplayObject& object, SwipeOptions options)
    : owner_(owner), object_(object), objectLifetime_(object.lifetime()), options_(options),
      machine_({.initialState = State::began,
                .transitionTable = {{.from = State::began, .input = Input::end, .to = State::ended},
                                    {.from = State::ended, .input = Input::begin, .to = State::began}}})
{
    touchListener_ = object.touch.subscribe([this](const engine::TouchEvent& event) {
        // The count spans the swipe's own listeners too, so an add made from one of them finds it
        // above zero and frees no retired listener.
        ++owner_.runningTouches_;
        onTouch(event);
        --owner_.runningTouches_;
        return false;
    });
}

void SwipeListener::onTouch(const engine::TouchEvent& event)
{
    using engine::TouchPhase;
    if (event.phase == TouchPhase::began) {
        object_.takeFocus(event.id);
        startTime_ = event.time;
        machine_.transitionWithInput(Input::begin);
        return;
    }
    // Tested once, so that one event may swipe on both axes, the horizontal one first.
    if (machine_.state() == State::ended)
        return;

    const double dx = event.x - event.xStart;
    const double dy = event.y - event.yStart;
    switch (event.phase) {
    case TouchPhase::moved:
        // A touch that landed elsewhere is timed from the first move seen here, though its
        // distance still counts from its landing.
        if (!startTime_)
            startTime_ = event.time;
        // A false result means that this listener was removed during the swipe, so the other axis
        // is not tried. With both limits at 40, a move to (50, -60) tells right and then up.
        if (dx < -options_.xLimit && !swipeTowards(event, SwipeDirection::left))
            break;
        if (dx > options_.xLimit && !swipeTowards(event, SwipeDirection::right))
            break;
        if (dy < -options_.yLimit)
            swipeTowards(event, SwipeDirection::up);
        else if (dy > options_.yLimit)
            swipeTowards(event, SwipeDirection::down);
        break;
    case TouchPhase::ended:
        object_.releaseFocus(event.id);
        if (startTime_) {
            // A release in the landing's millisecond is infinitely fast: it swipes along any axis that it moved on.
            const double seconds = (event.time - *startTime_) / 1000;
            startTime_.reset();
            // At the default threshold of 100, 30 units in 200 ms make 150 a second and swipe,
            // while 15 units make 75 and do not. The test against zero keeps an axis without
            // movement from swiping even at a threshold of 0.
            if (dx != 0 && std::abs(dx) / seconds >= options_.speedSensitivity &&
                !swipeTowards(event, dx < 0 ? SwipeDirection::left : SwipeDirection::right))
                break;
            if (dy != 0 && std::abs(dy) / seconds >= options_.speedSensitivity)
                swipeTowards(event, dy < 0 ? SwipeDirection::up : SwipeDirection::down);
        }
        break;
    case TouchPhase::cancelled:
        // A cancelled touch swipes nothing, and must leave neither its focus nor its start to the next touch.
        object_.releaseFocus(event.id);
        startTime_.reset();
        break;
    case TouchPhase::began: break;
    }
}

bool SwipeListener::swipeTowards(const engine::TouchEvent& event, SwipeDirection direction)
{
    // Only this finger's: another finger on the object keeps its own.
    object_.releaseFocus(event.id);
    SwipeEvent swiped;
    static_cast<engine::TouchEvent&>(swiped) = event;
    swiped.direction = direction;
    swipe.emit(swiped);
    // Still readable after a removal, because the owner moved this listener to its retired list
    // instead of destroying it.
    if (isRemoved_)
        return false;
    machine_.transitionWithInput(Input::end);
    return true;
}

SwipeListener& RKSwipe::addSwipeEventListener(engine::DisplayObject& object, SwipeOptions options)
{
    if (SwipeListener* listener = swipeEventListener(object))
        return *listener;
    forgetEnded();
    // The constructor is private to this friend, which std::make_unique could not call. Held by
    // pointer, the listener keeps its address when the vector grows, so references given out
    // earlier stay valid.
    return *listeners_.emplace_back(new SwipeListener(*this, object, options));
}

void RKSwipe::removeSwipeEventListener(const engine::DisplayObject& object)
{
    const auto found =
        std::ranges::find_if(listeners_, [&](const auto& listener) { return &listener->object() == &object; });
    if (found == listeners_.end())
        return;
    // The listener may be running its own swipe: it ends now, and is freed at the next add.
    (*found)->isRemoved_ = true;
    (*found)->touchListener_.reset();
    // Only the pointer moves, so a handler that is running keeps its listener; the emptied slot is
    // then erased.
    retired_.push_back(std::move(*found));
    listeners_.erase(found);
}

SwipeListener* RKSwipe::swipeEventListener(const engine::DisplayObject& object) const
{
    const auto found = std::ranges::find_if(listeners_, [&](const auto& listener) {
        // The lifetime is tested as well as the address, since a new object may stand where an
        // ended one stood and must not inherit its listener.
        return !listener->objectLifetime_.hasEnded() && &listener->object() == &object;
    });
    return found == listeners_.end() ? nullptr : found->get();
}

void RKSwipe::forgetEnded()
{
    if (runningTouches_ == 0)
        retired_.clear();
    std::erase_if(listeners_, [](const auto& listener) { return listener->objectLifetime_.hasEnded(); });
}

} // namespace rk
