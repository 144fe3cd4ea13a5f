/*
 * Keeps a position that follows one finger at a time, the last in the list of ids, and emits its
 * touches. The first landing takes the group's focus and the last lift gives it back; landings and
 * lifts in between change the position silently. Touches arrive only after activation, and
 * deactivation emits an end of its own making.
 */
#include "rkgamekit/controls/RKTouchControl.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"

#include <vector>

namespace rk {

RKTouchControl::RKTouchControl(engine::Runtime& runtime, TouchControlOptions options)
    : group(options.group), runtime_(runtime)
{
    initialize();
    calibrate();
}

void RKTouchControl::initialize()
{
    x.reset();
    y.reset();
}

void RKTouchControl::activate()
{
    engine::Group* followed = group.get();
    if (!followed)
        throw engine::Error("ERROR : RKTouchControl : activate - the control has no group");
    listener_ = followed->touch.subscribe([this](const engine::TouchEvent& event) { return listenerClosure(event); });
}

void RKTouchControl::deactivate()
{
    listener_.reset();
    removeFocus();
    // The start equals the end, so this closing touch shows no displacement.
    engine::TouchEvent end{.phase = engine::TouchPhase::ended, .x = x.value_or(0), .y = y.value_or(0)};
    end.xStart = end.x;
    end.yStart = end.y;
    end.target = group.get();
    report(end);
    touchIds.clear();
    touches.clear();
}

bool RKTouchControl::onTouch(const engine::TouchEvent& event)
{
    // Read before the switch changes the list, so that a lift can still tell whether its finger
    // was the one followed.
    const std::optional<engine::TouchId> latest = touchIds.empty() ? std::nullopt : std::optional(touchIds.back());
    switch (event.phase) {
    case engine::TouchPhase::began:
        if (!latest) {
            setFocus();
            report(event);
        }
        touchIds.push_back(event.id);
        touches.insert_or_assign(event.id, event);
        x = event.x;
        y = event.y;
        break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
        // Every entry of the id goes with its one record, so that each id left still has how it landed.
        std::erase(touchIds, event.id);
        touches.erase(event.id);
        if (touchIds.empty()) {
            removeFocus();
            report(event);
        } else if (event.id == latest) {
            // The record holds the landing and is not updated by moves. If one finger lands at
            // (10, 10) and slides to (50, 10), and a second lands and lifts, the position returns
            // to (10, 10) until the first moves again.
            const engine::TouchEvent& landing = touches.at(touchIds.back());
            x = landing.x;
            y = landing.y;
        }
        break;
    case engine::TouchPhase::moved:
        if (event.id == latest)
            report(event);
        break;
    }
    return true;
}

void RKTouchControl::setFocus()
{
    if (engine::Group* followed = group.get())
        followed->takeFocus();
}

void RKTouchControl::removeFocus()
{
    if (engine::Group* followed = group.get())
        followed->releaseFocus();
}

void RKTouchControl::report(const engine::TouchEvent& event)
{
    x = event.x;
    y = event.y;
    TouchControlEvent told;
    static_cast<engine::TouchEvent&>(told) = event;
    runtime_.custom<TouchControlEvent>().emit(told);
}

} // namespace rk
