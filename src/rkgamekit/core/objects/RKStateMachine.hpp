// A finite state machine, written as a table. An input that arrives during a change of state waits for its end.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace rk {

/// `Params` is what travels with an input to the callbacks.
template <class State, class Input, class Params = std::monostate>
class RKStateMachine {
public:
    using StateCallback = std::function<void(const Params&)>;
    using TransitionCallback = std::function<void(const Params&, const State& from, const State& to)>;

    struct StateRecord {
        State state;
        StateCallback onEnter;
        StateCallback onExit;
    };

    struct Transition {
        State from;
        Input input;
        State to;
        /// Runs between leaving and entering, while `state()` is still the old one.
        TransitionCallback onTransition;
    };

    struct Definition {
        State initialState;
        Params initialParameters{};
        /// Only states with callbacks need a record.
        std::vector<StateRecord> states;
        std::vector<Transition> transitionTable;
    };

    /// Starts in the initial state, without entering it.
    explicit RKStateMachine(Definition definition)
        : definition_(std::move(definition)), state_(definition_.initialState)
    {}

    const State& state() const { return state_; }
    bool isOnTransition() const { return isOnTransition_; }

    /// Follows the table; an input that the current state does not take is ignored.
    void transitionWithInput(Input input, Params params = {})
    {
        queue_.emplace_back(std::move(input), std::move(params));
        if (isOnTransition_)
            return;

        isOnTransition_ = true;
        try {
            while (!queue_.empty())
                takeNextInput();
        } catch (...) {
            // A failed callback must not leave the machine deaf for good.
            isOnTransition_ = false;
            queue_.clear();
            throw;
        }
        isOnTransition_ = false;
    }

    // These act at once, also from inside a callback.

    /// Makes the state current without any callback.
    void loadState(State state) { state_ = std::move(state); }
    void enterState(const Params& params = {}) { call(&StateRecord::onEnter, params); }
    void exitState(const Params& params = {}) { call(&StateRecord::onExit, params); }

    void setState(State state, const TransitionCallback& onTransition = {}, const Params& params = {})
    {
        const State old = state_;
        exitState(params);
        if (onTransition)
            onTransition(params, old, state);
        loadState(std::move(state));
        enterState(params);
    }

    void resetState(std::optional<Params> params = std::nullopt)
    {
        setState(definition_.initialState, {}, params.value_or(definition_.initialParameters));
    }

private:
    void takeNextInput()
    {
        const auto request = std::move(queue_.front());
        queue_.erase(queue_.begin());
        const auto row = std::ranges::find_if(definition_.transitionTable, [&](const Transition& transition) {
            return transition.from == state_ && transition.input == request.first;
        });
        if (row != definition_.transitionTable.end())
            setState(row->to, row->onTransition, request.second);
    }

    void call(StateCallback StateRecord::*callback, const Params& params)
    {
        const auto record = std::ranges::find(definition_.states, state_, &StateRecord::state);
        if (record != definition_.states.end() && (*record).*callback)
            ((*record).*callback)(params);
    }

    const Definition definition_;
    State state_;
    std::vector<std::pair<Input, Params>> queue_;
    bool isOnTransition_ = false;
};

} // namespace rk
