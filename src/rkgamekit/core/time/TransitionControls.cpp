/*
 * Starts engine transitions, or takes in ones made elsewhere, and files them in one table whose
 * keys later pause, resume or cancel them.
 */
#include "rkgamekit/core/time/TransitionControls.hpp"

namespace rk {

HandleKey TransitionControls::transitionTo(engine::DisplayObject& target, engine::TransitionParams params,
                                           const std::string& name)
{
    // The lifetime passed is this object's, not the target's, so a transition on another object is
    // still tied to the one that started it. The params are moved, so the lambda can serve only
    // one call.
    return transitions_.start(name, [&] { return service_.to(target, std::move(params), lifetime()); });
}

HandleKey TransitionControls::transitionFrom(engine::DisplayObject& target, engine::TransitionParams params,
                                             const std::string& name)
{
    return transitions_.start(name, [&] { return service_.from(target, std::move(params), lifetime()); });
}

HandleKey TransitionControls::addTransitionHandle(engine::Transition transition, const std::string& name)
{
    // Nothing is created here; the lambda only hands the finished transition to the same table.
    return transitions_.start(name, [&] { return std::move(transition); });
}

void TransitionControls::pauseTransition(const HandleKey& key)
{
    transitions_.pause(key);
}

void TransitionControls::resumeTransition(const HandleKey& key)
{
    transitions_.resume(key);
}

void TransitionControls::cancelTransition(const HandleKey& key)
{
    transitions_.cancel(key);
}

void TransitionControls::pauseAllTransitions()
{
    transitions_.pauseAll();
}

void TransitionControls::resumeAllTransitions()
{
    transitions_.resumeAll();
}

void TransitionControls::cancelAllTransitions()
{
    transitions_.cancelAll();
}

} // namespace rk
