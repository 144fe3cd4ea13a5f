/*
 * Drives a state machine whose transitions start, pause and stop the timers and read the clock. A
 * start arms the goal timer, the goal arms the timeout, and the timeout brings the stop if no
 * caller was sooner. Start, goal and stop each emit an event, while a pause, a resume or a reset
 * emits none.
 */
#include "rkgamekit/core/time/RKReactionTimer.hpp"

namespace rk {

RKReactionTimer::RKReactionTimer(RKTimer& timer, engine::Runtime& runtime, ReactionTimerParams params)
    : TimerControls(timer), clock_(timer.clock), runtime_(runtime), params_(params), machine_(rules())
{}

RKReactionTimer::Machine::Definition RKReactionTimer::rules()
{
    using Self = RKReactionTimer;
    // Wraps a method as an action that drops the arguments it is called with. It only keeps
    // `this`, so the constructor may call rules() before the later fields are set.
    const auto run = [this](void (Self::*action)()) { return [this, action](auto&&...) { (this->*action)(); }; };
    return {.initialState = State::stopped,
            .transitionTable = {
                {State::stopped, Input::start, State::started, run(&Self::onStart)},
                {State::stopped, Input::reset, State::stopped, run(&Self::onReset)},
                {State::started, Input::pause, State::startedPaused, run(&Self::onPause)},
                {State::started, Input::reachGoal, State::goal, run(&Self::onGoal)},
                {State::started, Input::stop, State::stopped, run(&Self::onStop)},
                {State::started, Input::reset, State::stopped, run(&Self::onReset)},
                {State::goal, Input::pause, State::goalPaused, run(&Self::onPause)},
                {State::goal, Input::stop, State::stopped, run(&Self::onStop)},
                {State::goal, Input::reset, State::stopped, run(&Self::onReset)},
                {State::startedPaused, Input::resume, State::started, run(&Self::onResume)},
                {State::startedPaused, Input::reset, State::stopped, run(&Self::onReset)},
                {State::goalPaused, Input::resume, State::goal, run(&Self::onResume)},
                {State::goalPaused, Input::reset, State::stopped, run(&Self::onReset)},
            }};
}

void RKReactionTimer::onStart()
{
    startTime_ = clock_.now();
    pausedTime_ = 0;
    startTimer(params_.timegoal, [this] { strikeGoal(); });
    announce(ReactionTimerPhase::start);
}

void RKReactionTimer::onGoal()
{
    announce(ReactionTimerPhase::goal);
    startTimer(params_.timeout, [this] { stop(); });
}

void RKReactionTimer::onStop()
{
    // After an early stop the goal timer is still waiting, and left alone it could strike during
    // the next run.
    stopAllTimers();
    stopTime_ = clock_.now();
    // Started at 1000 with a timegoal of 2000 and 500 spent paused, the goal falls at 3500, so a
    // stop at 3800 gives 300.
    reactionTime_ = stopTime_ - (startTime_ + params_.timegoal + pausedTime_);
    announce(ReactionTimerPhase::stop);
}

void RKReactionTimer::onPause()
{
    pauseStartTime_ = clock_.now();
    pauseAllTimers();
}

void RKReactionTimer::onResume()
{
    // Added to the earlier pauses of the run, so that onStop can move the goal later by all of
    // them.
    pausedTime_ += clock_.now() - pauseStartTime_;
    resumeAllTimers();
}

void RKReactionTimer::onReset()
{
    startTime_ = stopTime_ = reactionTime_ = pausedTime_ = 0;
    stopAllTimers();
}

void RKReactionTimer::announce(ReactionTimerPhase phase)
{
    runtime_.custom<ReactionTimerEvent>().emit({phase, this, startTime_, stopTime_, reactionTime_});
}

} // namespace rk
