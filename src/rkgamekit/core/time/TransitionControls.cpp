#include "rkgamekit/core/time/TransitionControls.hpp"

namespace rk {

HandleKey TransitionControls::transitionTo(engine::DisplayObject& target, engine::TransitionParams params,
                                           const std::string& name)
{
    makeRoomFor(name);
    return transitions_.add(name, service_.to(target, std::move(params), lifetime()));
}

HandleKey TransitionControls::transitionFrom(engine::DisplayObject& target, engine::TransitionParams params,
                                             const std::string& name)
{
    makeRoomFor(name);
    return transitions_.add(name, service_.from(target, std::move(params), lifetime()));
}

HandleKey TransitionControls::addTransitionHandle(engine::Transition transition, const std::string& name)
{
    makeRoomFor(name);
    return transitions_.add(name, std::move(transition));
}

void TransitionControls::pauseTransition(const HandleKey& key)
{
    if (auto transition = transitions_.find(key))
        transition->pause();
}

void TransitionControls::resumeTransition(const HandleKey& key)
{
    if (auto transition = transitions_.find(key))
        transition->resume();
}

void TransitionControls::cancelTransition(const HandleKey& key)
{
    if (auto transition = transitions_.take(key))
        transition->cancel();
}

void TransitionControls::pauseAllTransitions()
{
    for (engine::Transition& transition : transitions_.all())
        transition.pause();
}

void TransitionControls::resumeAllTransitions()
{
    for (engine::Transition& transition : transitions_.all())
        transition.resume();
}

void TransitionControls::cancelAllTransitions()
{
    for (engine::Transition& transition : transitions_.all())
        transition.cancel();
}

void TransitionControls::makeRoomFor(const std::string& name)
{
    if (!name.empty())
        cancelTransition(name);
}

} // namespace rk
