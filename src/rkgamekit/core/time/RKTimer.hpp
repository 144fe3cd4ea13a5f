// Makes the app's pausable timers, and reaches all of them at once.
#pragma once

#include "engine/base/Pool.hpp"
#include "engine/time/Timers.hpp"
#include "rkgamekit/core/time/Pausables.hpp"
#include "rkgamekit/core/time/RKPausableTimer.hpp"

#include <functional>
#include <memory>

namespace rk {

class RKTimer {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    RKTimer(engine::Timers& timers, const engine::Clock& engineClock) : clock(engineClock), timers_(timers) {}

    const engine::Clock& clock;
    /// Multiplies every delay that is scheduled from now on.
    double speed = NORMAL;

    /// Fires `count` times, `duration` ms apart; engine::kForever is without end.
    std::shared_ptr<RKPausableTimer> newTimer(double duration, TimerCallback callback, int count = 1,
                                              TimerOptions options = {});
    /// The short form.
    std::shared_ptr<RKPausableTimer> performWithDelay(const engine::Tracked& owner, double delay,
                                                      std::function<void()> callback, int iterations = 1,
                                                      bool isRegistered = true);

    /// Cancels the registered timers; the others go on.
    void cancelAll();
    // Every live timer, newest first.
    void pauseAllTimers() { all_.pauseAll(); }
    void resumeAllTimers() { all_.resumeAll(); }
    void cancelAllTimers() { all_.cancelAll(); }

private:
    friend class RKPausableTimer;

    std::shared_ptr<RKPausableTimer> start(double duration, RKPausableTimer::Callback callback, int count,
                                           TimerOptions options);

    engine::Timers& timers_;
    engine::Pool<RKPausableTimer> pool_;
    PausableList<RKPausableTimer> all_;
};

} // namespace rk
