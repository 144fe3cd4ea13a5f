/*
 * Passes transition calls on to the engine and fills its register from the engine's `started`
 * event, not from what those calls return. `to`, `from` and `dissolve` go through `startWith`,
 * which sets `isRecording_` while the engine starts the transition; `record` reads that flag when
 * the event arrives.
 */
#include "rkgamekit/old/RKTransitionV1.hpp"

#include <utility>

namespace rk {

// The subscription captures `this`, which is why copying is deleted. `listening_` is declared
// last, so the register exists before the first event and outlives the subscription.
RKTransitionV1::RKTransitionV1(engine::Transitions& transitions)
    : transitions_(transitions),
      listening_(transitions.started.subscribe([this](const engine::Transition& started) { record(started); }))
{}

template <class Start>
auto RKTransitionV1::startWith(bool isRegistered, const Start& start)
{
    // The old value is put back, not simply true, so that calls can nest: a registered start
    // inside an unregistered one records, and then the register is closed again.
    const bool wasRecording = std::exchange(isRecording_, isRegistered);
    auto started = start();
    isRecording_ = wasRecording;
    return started;
}

engine::Transition RKTransitionV1::to(engine::DisplayObject& target, engine::TransitionParams params, bool isRegistered)
{
    return startWith(isRegistered, [&] { return transitions_.to(target, std::move(params)); });
}

engine::Transition RKTransitionV1::from(engine::DisplayObject& target, engine::TransitionParams params,
                                        bool isRegistered)
{
    return startWith(isRegistered, [&] { return transitions_.from(target, std::move(params)); });
}

std::array<engine::Transition, 2> RKTransitionV1::dissolve(engine::DisplayObject& source,
                                                           engine::DisplayObject& destination, double time,
                                                           double delay, bool isRegistered)
{
    return startWith(isRegistered, [&] { return transitions_.dissolve(source, destination, time, delay); });
}

void RKTransitionV1::cancel(const std::optional<engine::Transition>& transition)
{
    // Cancelling goes through a copy of the handle, since the argument is const.
    if (engine::Transition handle = transition.value_or(engine::Transition()); transition)
        handle.cancel();
}

void RKTransitionV1::cancelAll()
{
    // A copy, since a cancel callback may start more.
    const std::vector<engine::Transition> registered = register_;
    for (const engine::Transition& transition : registered)
        cancel(transition);
}

void RKTransitionV1::record(const engine::Transition& transition)
{
    if (!isRecording_)
        return;
    // Dropping what has ended, whenever the register fills up, keeps it as long as what is going, and adding linear.
    if (register_.size() == register_.capacity()) {
        // With 8 entries at a capacity of 8, all going, nothing is dropped and room for 17 is
        // reserved. With only 3 going, the 7 asked for already fit. The added 1 gives an empty
        // register its first place.
        std::erase_if(register_, [](const engine::Transition& entry) { return !entry.isActive(); });
        register_.reserve(2 * register_.size() + 1);
    }
    register_.push_back(transition);
}

} // namespace rk
