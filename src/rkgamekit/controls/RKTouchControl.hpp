// Follows the latest finger on a display group. The first finger down and every move of the latest one are told on
// `runtime.custom<TouchControlEvent>()`; a later finger takes over without a word, and when it lifts the position goes
// back to where the finger before it landed.
//
//     rk::RKTouchControl follow(engine.runtime, {.group = &board});
//     follow.activate();
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/base/Signal.hpp"
#include "engine/display/Group.hpp"
#include "rkgamekit/controls/GameControl.hpp"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace rk {

inline constexpr std::string_view kTouchControlEvent = "touchControl";

/// The touch as the platform gave it, renamed.
struct TouchControlEvent : engine::TouchEvent {
    std::string_view name = kTouchControlEvent;
};

struct TouchControlOptions {
    /// Whose touches the control follows.
    engine::Group* group = nullptr;
};

class RKTouchControl : public GameControl {
public:
    explicit RKTouchControl(engine::Runtime& runtime, TouchControlOptions options = {});

    /// Forgets the position.
    void initialize() override;
    /// A finger has no neutral place: it does nothing.
    void calibrate() override {}
    /// Listens to the group's touches. Throws when the control has no group.
    void activate() override;
    /// Stops listening, lets go of the touch focus, tells an end at the present position, and forgets the fingers.
    /// A control that never had a position tells its end at (0, 0).
    void deactivate() override;

    /// Always consumes the touch.
    bool onTouch(const engine::TouchEvent& event);
    /// The listener that `activate` adds.
    bool listenerClosure(const engine::TouchEvent& event) { return onTouch(event); }
    /// For a game that registers it on an object of its own, after giving the control an `onTouchOverride`. Without
    /// one it consumes nothing.
    bool touchOverrideListenerClosure(const engine::TouchEvent& event)
    {
        return onTouchOverride && onTouchOverride(event);
    }
    std::function<bool(const engine::TouchEvent&)> onTouchOverride;

    /// Gives the group every touch until `removeFocus`.
    void setFocus();
    void removeFocus();

    engine::Weak<engine::Group> group;
    /// The fingers down, in the order in which they landed.
    std::vector<engine::TouchId> touchIds;
    /// How each of them landed.
    std::map<engine::TouchId, engine::TouchEvent> touches;

private:
    /// Moves the position to the touch and tells it.
    void report(const engine::TouchEvent& event);

    engine::Runtime& runtime_;
    engine::Subscription listener_;
};

} // namespace rk
