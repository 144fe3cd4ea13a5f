#include "rkgamekit/core/time/RKPausableTimer.hpp"

#include "rkgamekit/core/time/RKTimer.hpp"

#include <algorithm>

namespace rk {

RKPausableTimer::RKPausableTimer(RKTimer& service, double duration, Callback callback, int count, TimerOptions options)
    : service_(service), callback_(std::move(callback)), duration_(duration), remainingTime_(duration),
      count_(count < 0 ? 1 : count), isRegistered_(options.isRegistered), owner_(std::move(options.owner))
{
    if (!options.name.empty() || options.onEnd)
        extras_ = std::make_unique<Extras>(Extras{std::move(options.name), std::move(options.onEnd)});
}

RKPausableTimer::~RKPausableTimer()
{
    // The engine's timer names this one by a plain pointer.
    scheduled_.disconnect();
}

void RKPausableTimer::pause()
{
    if (isPaused_ || !isLive())
        return;
    isPaused_ = true;
    scheduled_.disconnect();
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
    scheduled_.disconnect();
}

void RKPausableTimer::schedule(double delay, int iterations)
{
    speed_ = service_.speed;
    intervalStartTime_ = service_.clock.now();
    scheduled_ = service_.timers_.performWithDelay(
        owner_, delay * speed_, [this] { fire(); }, iterations);
}

void RKPausableTimer::fire()
{
    // The service's list keeps every live timer, and keeps this one too while its callbacks may end it. A plain
    // pointer in the engine's timer spares each interval an object on the heap and each firing a count of owners.
    const auto hold = service_.all_.hold();
    // The next interval is laid out first, so that the callback may pause, resume or cancel like anybody else.
    const bool isLast = ++counter_ == count_;
    remainingTime_ = duration_;
    intervalStartTime_ = service_.clock.now();
    if (isLast)
        cancel();
    else if (std::exchange(isFinishingAnInterval_, false))
        schedule(duration_, engine::kForever);

    if (const auto* plain = std::get_if<std::function<void()>>(&callback_)) {
        if (*plain)
            (*plain)();
    } else if (const auto& callback = std::get<TimerCallback>(callback_)) {
        callback(event());
    }
    if (isLast && extras_ && extras_->onEnd && !owner_.hasEnded())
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
