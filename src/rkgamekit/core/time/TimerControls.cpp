#include "rkgamekit/core/time/TimerControls.hpp"

namespace rk {

void TimerControls::startTimer(const std::string& name, double delay, std::function<void()> listener, int iterations)
{
    if (!name.empty())
        stopTimer(name);
    timers_.add(name, service_.performWithDelay(*this, delay, std::move(listener), iterations));
}

void TimerControls::startTimer(double delay, std::function<void()> listener, int iterations)
{
    startTimer({}, delay, std::move(listener), iterations);
}

void TimerControls::pauseTimer(const std::string& name)
{
    if (const auto timer = timers_.find(name))
        (*timer)->pause();
}

void TimerControls::resumeTimer(const std::string& name)
{
    if (const auto timer = timers_.find(name))
        (*timer)->resume();
}

void TimerControls::stopTimer(const std::string& name)
{
    if (const auto timer = timers_.take(name))
        (*timer)->cancel();
}

void TimerControls::pauseAllTimers()
{
    for (const auto& timer : timers_.all())
        timer->pause();
}

void TimerControls::resumeAllTimers()
{
    for (const auto& timer : timers_.all())
        timer->resume();
}

void TimerControls::stopAllTimers()
{
    for (const auto& timer : timers_.all())
        timer->cancel();
}

} // namespace rk
