#include "rkgamekit/core/time/RKPausableTimer.hpp"

#include "rkgamekit/core/time/RKTimer.hpp"

#include <algorithm>

namespace rk {

RKPausableTimer::RKPausableTimer(RKTimer& service, double duration, Callback callback, int count, TimerOptions options)
    : count_(count < 0 ? 1 : count), isRegistered_(options.isRegistered), service_(service),
      callback_(std::move(callback)), duration_(duration), remainingTime_(duration)
{
    owner = std::move(options.owner);
    if (!options.name.empty() || options.onEnd)
        extras_ = std::make_unique<Extras>(Extras{std::move(options.name), std::move(options.onEnd)});
}

void RKPausableTimer::pause()
{
    if (isPaused_ || !isLive())
        return;
    isPaused_ = true;
    connected = false;
    remainingTime_ = std::max(0.0, remainingTime_ - (service_.clock.now() - intervalStartTime_) / speed_);
}

void RKPausableTimer::resume()
{
    if (!isPaused_ || !isLive())
        return;
    isPaused_ = false;
    isFinishingAnInterval_ = true;
    schedule(remainingTime_, 1);
}

void RKPausableTimer::cancel()
{
    isOver_ = true;
    connected = false;
}

void RKPausableTimer::schedule(double delay, int iterations)
{
    speed_ = service_.speed;
    intervalStartTime_ = service_.clock.now();
    // The engine names its timers through their base, which only this class may reach.
    service_.timers_.schedule(std::shared_ptr<Timer>(self_.lock(), this), delay * speed_, iterations);
}

void RKPausableTimer::fire()
{
    // The engine's timers hold this one while it fires, so that its callbacks may end it. The next interval is laid
    // out first, so that the callback may pause, resume or cancel like anybody else.
    const bool isLast = ++counter_ == count_;
    intervalStartTime_ = service_.clock.now();
    // Only the rest of an interval that a pause cut short leaves the time that was left, and a schedule for that rest
    // alone, to be set right. Most firings so spare their timer the stores.
    if (isFinishingAnInterval_) {
        isFinishingAnInterval_ = false;
        remainingTime_ = duration_;
        if (!isLast)
            schedule(duration_, engine::kForever);
    }
    if (isLast)
        cancel();

    if (const auto* plain = std::get_if<std::function<void()>>(&callback_)) {
        if (*plain)
            (*plain)();
    } else if (const auto& callback = std::get<TimerCallback>(callback_)) {
        callback(event());
    }
    if (isLast && extras_ && extras_->onEnd && !owner.hasEnded())
        extras_->onEnd(event());
}

const std::string& RKPausableTimer::name() const
{
    static const std::string kNoName;
    return extras_ ? extras_->name : kNoName;
}

TimerEvent RKPausableTimer::event() const
{
    return {service_.clock.now(), counter_, name()};
}

} // namespace rk
