// Recognises taps and straight swipes in eight directions, made with one finger or several, over an area of the
// screen, and tells each one to a callback with the number of fingers that made it. The fingers must agree: a gesture
// is told once every finger recorded shows the same one.
//
//     rk::RKGestureRecognizer gestures(engine.stage.touches, {.group = &board, .parentGroup = &screen,
//                                      .callback = [&](rk::Gesture gesture, int fingers, auto) { ... }});
//     gestures.start();
//
// The area is twice the group's size each way, around the origin of the group's own coordinates: callers have laid
// their groups out for it.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/base/Signal.hpp"
#include "engine/display/Group.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class TouchDispatcher;
}

namespace rk {

enum class Gesture {
    tap,
    swipeLeft,
    swipeRight,
    swipeUp,
    swipeDown,
    swipeUpperLeft,
    swipeUpperRight,
    swipeBottomLeft,
    swipeBottomRight
};

/// "kTap", "kSwipeLeft", "kSwipeRight", "kSwipeUp", "kSwipeDown", "kSwipeUpperLeft", "kSwipeUpperRight",
/// "kSwipeBottomLeft" or "kSwipeBottomRight".
std::string_view gestureName(Gesture gesture);

/// A name for a game's own event about gestures; the recogniser itself tells only its callback.
inline constexpr std::string_view kGestureEvent = "gesture";

/// A finger's latest touch, with the gesture that its place gives.
struct GestureTouch : engine::TouchEvent {
    std::optional<Gesture> gesture;
};

/// Finger by finger.
using GestureTouches = std::map<engine::TouchId, GestureTouch>;

/// The gesture, how many fingers made it, and their touches, which now belong to the callback.
using GestureCallback = std::function<void(Gesture gesture, int touchCount, GestureTouches touches)>;

struct GestureRecognizerOptions {
    /// Whose neighbourhood counts as the area.
    engine::Group* group = nullptr;
    /// What receives the touches.
    engine::Group* parentGroup = nullptr;
    GestureCallback callback;
};

class RKGestureRecognizer {
public:
    explicit RKGestureRecognizer(engine::TouchDispatcher& touches, GestureRecognizerOptions options = {});
    RKGestureRecognizer(const RKGestureRecognizer&) = delete;
    RKGestureRecognizer& operator=(const RKGestureRecognizer&) = delete;

    /// Turns the platform's multi-touch on and listens to the parent group, from an empty record. Throws when there
    /// is no parent group, or no group.
    void start();
    /// Stops listening, lets go of every finger's focus, and turns multi-touch off unless told to keep it.
    void stop(bool keep = false);

    /// Consumes every touch.
    bool touchEventListener(const engine::TouchEvent& event);
    /// The listener that `start` adds.
    bool touchEventListenerClosure(const engine::TouchEvent& event) { return touchEventListener(event); }
    /// Tells the gesture when every finger recorded shows the same one; else starts afresh once all have lifted.
    void analiseGestures();
    void resetRecognitionIfNeeded();

    engine::Weak<engine::Group> group;
    engine::Weak<engine::Group> parentGroup;
    GestureCallback callback;
    /// Whether a gesture is being collected.
    bool startRecognizing = false;
    GestureTouches touches;
    /// The fingers whose focus the parent group holds for the recogniser.
    std::vector<engine::TouchId> touchIDs;

private:
    bool isInArea(const engine::TouchEvent& event) const;

    engine::TouchDispatcher& dispatcher_;
    engine::Subscription listener_;
};

} // namespace rk
