#include "rkgamekit/core/time/RKChronometer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rk {
namespace {

constexpr const char* kChronometerTimer = "kChronometerTimer";

} // namespace

RKChronometer::RKChronometer(RKTimer& timer, engine::Runtime& runtime, ChronometerParams params)
    : TimerControls(timer), clock_(timer.clock), runtime_(runtime), params_(params)
{
    params_.tick = std::abs(params_.tick);
    reset();
}

void RKChronometer::setTime(double seconds)
{
    time_ = std::min(std::max(seconds, params_.minTime), params_.maxTime);

    ChronometerEvent event{.target = this, .tick = params_.tick, .tickCount = tickCount_, .time = time_};
    if (params_.countdown ? seconds <= params_.minTime : seconds >= params_.maxTime)
        event.phase = ChronometerPhase::timeUp;
    else
        event.elapsedTime = elapsedTime_;
    runtime_.custom<ChronometerEvent>().emit(event);
}

void RKChronometer::incrementTime(double seconds)
{
    elapsedTime_ += std::abs(seconds);
    setTime(time_ + seconds);
}

void RKChronometer::start()
{
    stop();
    isStopped_ = false;
    const auto tick = [this] { tickEvent(); };
    startTimer(kChronometerTimer, params_.tick, tick, engine::kForever);
}

void RKChronometer::stop()
{
    isPaused_ = false;
    isStopped_ = true;
    stopTimer(kChronometerTimer);
}

void RKChronometer::pause()
{
    if (isPaused_ || isStopped_)
        return;
    isPaused_ = true;
    pauseTimer(kChronometerTimer);
    update(); // Last, since a listener may stop, restart or destroy the chronometer.
}

void RKChronometer::resume()
{
    if (!isPaused_)
        return;
    isPaused_ = false;
    referenceTime_ = clockSeconds();
    resumeTimer(kChronometerTimer);
}

void RKChronometer::reset()
{
    tickCount_ = 0;
    elapsedTime_ = 0;
    referenceTime_ = clockSeconds();
    setTime(params_.initialTime);
}

void RKChronometer::update()
{
    const double passed = clockSeconds() - std::exchange(referenceTime_, clockSeconds());
    incrementTime(params_.countdown ? -passed : passed);
}

void RKChronometer::tickEvent()
{
    ++tickCount_;
    update();
}

} // namespace rk
