// Swipes on any display object: a touch that lands on it and travels further than a limit, or is let go fast enough,
// tells the object's swipe listener a direction. One touch swipes once; what is left of it is ignored.
//
//     rk::RKSwipe swipes;
//     auto& listener = swipes.addSwipeEventListener(card, {.xLimit = 40});
//     subscription = listener.swipe.subscribe([](const rk::SwipeEvent& event) { turnPage(event.direction); });
//
// A game keeps one `RKSwipe` for as long as its objects swipe. A listener ends with its object.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/display/DisplayObject.hpp"
#include "rkgamekit/core/objects/RKStateMachine.hpp"

#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace rk {

inline constexpr std::string_view kSwipeEvent = "swipe";

enum class SwipeDirection { left, right, up, down };

/// "left", "right", "up" or "down".
std::string_view directionName(SwipeDirection direction);

/// The touch that swiped, with the direction.
struct SwipeEvent : engine::TouchEvent {
    std::string_view name = kSwipeEvent;
    SwipeDirection direction = SwipeDirection::left;
};

struct SwipeOptions {
    /// Units a second along an axis at the release from which a touch swipes.
    double speedSensitivity = 100;
    /// How far from its landing point a moving finger may go sideways, and up or down, before it swipes at once.
    double xLimit = std::numeric_limits<double>::infinity();
    double yLimit = std::numeric_limits<double>::infinity();
};

class RKSwipe;

/// The swipes of one object. A touch that began elsewhere may swipe across the object too, until its first swipe.
class SwipeListener {
public:
    SwipeListener(const SwipeListener&) = delete;
    SwipeListener& operator=(const SwipeListener&) = delete;

    const SwipeOptions& options() const { return options_; }
    engine::DisplayObject& object() const { return object_; }

    /// Told on the object's touch, which then goes on to the object's next listener: swipes consume nothing.
    engine::Signal<void(const SwipeEvent&), SwipeListener> swipe;

private:
    friend class RKSwipe;
    enum class State { began, ended };
    enum class Input { begin, end };

    SwipeListener(RKSwipe& owner, engine::DisplayObject& object, SwipeOptions options);
    void onTouch(const engine::TouchEvent& event);
    /// False when a listener to the swipe removed this one.
    bool swipeTowards(const engine::TouchEvent& event, SwipeDirection direction);

    RKSwipe& owner_;
    engine::DisplayObject& object_;
    engine::Lifetime objectLifetime_;
    bool isRemoved_ = false;
    SwipeOptions options_;
    std::optional<double> startTime_;
    RKStateMachine<State, Input> machine_;
    engine::Subscription touchListener_;
};

class RKSwipe {
public:
    RKSwipe() = default;
    RKSwipe(const RKSwipe&) = delete;
    RKSwipe& operator=(const RKSwipe&) = delete;

    /// An object that has a listener already keeps it, and its options.
    SwipeListener& addSwipeEventListener(engine::DisplayObject& object, SwipeOptions options = {});
    /// Does nothing for an object without one.
    void removeSwipeEventListener(const engine::DisplayObject& object);
    /// The object's listener, or null.
    SwipeListener* swipeEventListener(const engine::DisplayObject& object) const;

private:
    friend class SwipeListener;
    void forgetEnded();

    std::vector<std::unique_ptr<SwipeListener>> listeners_;
    /// Removed listeners, kept until no touch runs through one of them.
    std::vector<std::unique_ptr<SwipeListener>> retired_;
    int runningTouches_ = 0;
};

} // namespace rk
