// The first version's transitions of one object: three operations where the current TransitionControls has nine.
// A transition is stored under an id, or under the next number of a list, and is started by the caller beforehand.
// Each start forgets the entries whose transitions are over, so that an object that goes on starting them keeps only
// those still going.
#pragma once

#include "engine/time/Transitions.hpp"
#include "rkgamekit/core/time/HandleTable.hpp"

#include <map>

namespace rk {

class RKTransitionV1;

class TransitionControlsV1 {
public:
    explicit TransitionControlsV1(RKTransitionV1& facility) : facility_(facility) {}

    /// Stores it one past the end of the list, ended entries included, and gives that number.
    int startTransition(engine::Transition transition);
    /// Cancels what stood under the id first.
    HandleKey startTransition(const HandleKey& id, engine::Transition transition);
    /// Nothing for an id that holds nothing.
    void cancelTransition(const HandleKey& id);
    /// The entries stay until the next start, so that the list goes on after them.
    void cancelAllTransitions();

    /// A handle keeps nothing alive: one whose transition is over does nothing.
    const std::map<HandleKey, engine::Transition>& transitions() const { return transitions_; }

private:
    /// A transition ends by itself, or by a cancel of anyone's; the entry goes with it.
    void forgetEnded();

    RKTransitionV1& facility_;
    std::map<HandleKey, engine::Transition> transitions_;
};

} // namespace rk
