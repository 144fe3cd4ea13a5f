/*
 * Keeps an object's timers in a table by name, makes new ones through the shared timer service
 * with this object as their owner, and forwards pausing, resuming and stopping to that table.
 */
#include "rkgamekit/core/time/TimerControls.hpp"

namespace rk {

void TimerControls::startTimer(const std::string& name, double delay, std::function<void()> listener, int iterations)
{
    // The listener is moved out inside the lambda, so the table may call it no more than once.
    timers_.start(name, [&] { return service_.performWithDelay(*this, delay, std::move(listener), iterations); });
}

void TimerControls::startTimer(double delay, std::function<void()> listener, int iterations)
{
    startTimer({}, delay, std::move(listener), iterations);
}

void TimerControls::pauseTimer(const std::string& name)
{
    timers_.pause(name);
}

void TimerControls::resumeTimer(const std::string& name)
{
    timers_.resume(name);
}

void TimerControls::stopTimer(const std::string& name)
{
    timers_.cancel(name);
}

void TimerControls::pauseAllTimers()
{
    timers_.pauseAll();
}

void TimerControls::resumeAllTimers()
{
    timers_.resumeAll();
}

void TimerControls::stopAllTimers()
{
    timers_.cancelAll();
}

} // namespace rk
