// A mix-in that gives an object timers of its own. They pause, resume and stop together, and end with the object.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "rkgamekit/core/time/Pausables.hpp"
#include "rkgamekit/core/time/RKTimer.hpp"

#include <functional>
#include <memory>
#include <string>

namespace rk {

class TimerControls : public virtual engine::Tracked {
public:
    explicit TimerControls(RKTimer& service) : service_(service) {}

    /// Replaces the timer of that name, running or paused.
    void startTimer(const std::string& name, double delay, std::function<void()> listener, int iterations = 1);
    void startTimer(double delay, std::function<void()> listener, int iterations = 1);

    void pauseTimer(const std::string& name);
    void resumeTimer(const std::string& name);
    void stopTimer(const std::string& name);

    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

private:
    RKTimer& service_;
    PausableTable<std::shared_ptr<RKPausableTimer>, &RKPausableTimer::isLive> timers_;
};

} // namespace rk
