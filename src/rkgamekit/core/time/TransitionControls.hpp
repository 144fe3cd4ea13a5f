// A mix-in that gives an object transitions of its own, on any targets. They pause, resume and cancel together, and
// end with the object.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/time/Transitions.hpp"
#include "rkgamekit/core/time/Pausables.hpp"

#include <string>

namespace rk {

class TransitionControls : public virtual engine::Tracked {
public:
    explicit TransitionControls(engine::Transitions& service) : service_(service) {}

    // Each of these first cancels the transition that has the same name.
    HandleKey transitionTo(engine::DisplayObject& target, engine::TransitionParams params,
                           const std::string& name = {});
    HandleKey transitionFrom(engine::DisplayObject& target, engine::TransitionParams params,
                             const std::string& name = {});
    HandleKey addTransitionHandle(engine::Transition transition, const std::string& name = {});

    void pauseTransition(const HandleKey& key);
    void resumeTransition(const HandleKey& key);
    void cancelTransition(const HandleKey& key);

    void pauseAllTransitions();
    void resumeAllTransitions();
    void cancelAllTransitions();

private:
    engine::Transitions& service_;
    PausableTable<engine::Transition, &engine::Transition::isActive> transitions_;
};

} // namespace rk
