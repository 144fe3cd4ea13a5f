// Measures how fast a player reacts: it waits, announces the goal, and counts the time until it is stopped.
// Its events go to `runtime.custom<ReactionTimerEvent>()`. All times are milliseconds of the engine's clock.
#pragma once

#include "engine/Runtime.hpp"
#include "rkgamekit/core/objects/RKStateMachine.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"

namespace rk {

class RKReactionTimer;

struct ReactionTimerParams {
    /// From the start to the goal.
    double timegoal = 0;
    /// From the goal until the timer stops by itself.
    double timeout = 5000;
};

enum class ReactionTimerPhase { start, goal, stop };

struct ReactionTimerEvent {
    ReactionTimerPhase phase = ReactionTimerPhase::start;
    RKReactionTimer* target = nullptr;
    double startTime = 0;
    double stopTime = 0;
    /// Negative when the player came before the goal.
    double reactionTime = 0;
};

class RKReactionTimer : public TimerControls {
public:
    enum class State { stopped, started, startedPaused, goal, goalPaused };

    RKReactionTimer(RKTimer& timer, engine::Runtime& runtime, ReactionTimerParams params = {});

    // An operation that does not fit the state is ignored: a paused timer can only be resumed or reset.
    void start() { machine_.transitionWithInput(Input::start); }
    void strikeGoal() { machine_.transitionWithInput(Input::reachGoal); }
    void stop() { machine_.transitionWithInput(Input::stop); }
    void pause() { machine_.transitionWithInput(Input::pause); }
    void resume() { machine_.transitionWithInput(Input::resume); }
    void reset() { machine_.transitionWithInput(Input::reset); }

    State state() const { return machine_.state(); }
    double startTime() const { return startTime_; }
    double stopTime() const { return stopTime_; }
    double reactionTime() const { return reactionTime_; }
    double pausedTime() const { return pausedTime_; }

private:
    enum class Input { start, reachGoal, stop, pause, resume, reset };
    using Machine = RKStateMachine<State, Input>;

    Machine::Definition rules();
    void onStart();
    void onGoal();
    void onStop();
    void onPause();
    void onResume();
    void onReset();
    void announce(ReactionTimerPhase phase);

    const engine::Clock& clock_;
    engine::Runtime& runtime_;
    ReactionTimerParams params_;
    Machine machine_;
    double startTime_ = 0;
    double stopTime_ = 0;
    double reactionTime_ = 0;
    double pausedTime_ = 0;
    double pauseStartTime_ = 0;
};

} // namespace rk
