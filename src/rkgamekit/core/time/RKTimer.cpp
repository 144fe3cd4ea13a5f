/*
 * Takes pausable timers from a pool, schedules them in the engine and lists them so that cancelAll
 * can reach them.
 */
#include "rkgamekit/core/time/RKTimer.hpp"

namespace rk {

std::shared_ptr<RKPausableTimer> RKTimer::newTimer(double duration, TimerCallback callback, int count,
                                                   TimerOptions options)
{
    return start(duration, std::move(callback), count, std::move(options));
}

std::shared_ptr<RKPausableTimer> RKTimer::performWithDelay(const engine::Tracked& owner, double delay,
                                                           std::function<void()> callback, int iterations,
                                                           bool isRegistered)
{
    return start(delay, std::move(callback), iterations, {.owner = owner.lifetime(), .isRegistered = isRegistered});
}

std::shared_ptr<RKPausableTimer> RKTimer::start(double duration, RKPausableTimer::Callback callback, int count,
                                                TimerOptions options)
{
    auto timer = pool_.make(*this, duration, std::move(callback), count, std::move(options));
    // Must come before schedule, which locks self_ to give the engine a share in the timer.
    timer->self_ = timer;
    // Scheduled without end whatever the count, since the timer counts its own firings and cancels
    // itself at the last one.
    timer->schedule(duration, engine::kForever);
    all_.add(timer);
    return timer;
}

void RKTimer::cancelAll()
{
    all_.forEach([](RKPausableTimer& timer) {
        // Timers made with isRegistered false keep running.
        if (timer.isRegistered())
            timer.cancel();
    });
}

} // namespace rk
