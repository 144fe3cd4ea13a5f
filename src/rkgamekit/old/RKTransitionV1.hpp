// The first version of the transitions, reached by the name "RKTransition-v1". From the moment it is first asked
// for, it keeps a register of every transition that the engine starts, whoever starts it, so that `cancelAll` can
// stop them all at once; the current module keeps transitions only per object. Its own calls may leave a transition
// out of the register. Per object, TransitionControlsV1 holds transitions by an id or by a number.
#pragma once

#include "engine/time/Transitions.hpp"

#include <array>
#include <optional>
#include <vector>

namespace rk {

class RKTransitionV1 {
public:
    static constexpr const char* kModulePath = "rkgamekit.old.RKTransition-v1";

    explicit RKTransitionV1(engine::Transitions& transitions);
    RKTransitionV1(const RKTransitionV1&) = delete;
    RKTransitionV1& operator=(const RKTransitionV1&) = delete;

    // The engine's own calls. With `isRegistered` false, `cancelAll` leaves the transition alone.
    engine::Transition to(engine::DisplayObject& target, engine::TransitionParams params, bool isRegistered = true);
    engine::Transition from(engine::DisplayObject& target, engine::TransitionParams params, bool isRegistered = true);
    std::array<engine::Transition, 2> dissolve(engine::DisplayObject& source, engine::DisplayObject& destination,
                                               double time, double delay = 0, bool isRegistered = true);

    /// Nothing for no transition.
    void cancel(const std::optional<engine::Transition>& transition);
    /// Cancels every registered transition that is still going.
    void cancelAll();

private:
    /// Runs `start` with the register closed when the caller asks so.
    template <class Start>
    auto startWith(bool isRegistered, const Start& start);
    void record(const engine::Transition& transition);

    engine::Transitions& transitions_;
    bool isRecording_ = true;
    /// A transition that has ended stays until the next sweep; cancelling it does nothing.
    std::vector<engine::Transition> register_;
    engine::Subscription listening_;
};

} // namespace rk
