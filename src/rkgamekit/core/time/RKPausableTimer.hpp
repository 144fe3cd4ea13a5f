// A delayed call that can stop in the middle of an interval, and later go on with exactly the time that was left.
#pragma once

#include "engine/time/Timers.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace rk {

struct TimerEvent {
    /// The engine's clock, in ms.
    double time = 0;
    /// 1 for the first firing.
    int count = 0;
    std::string name;
};

using TimerCallback = std::function<void(const TimerEvent&)>;

struct TimerOptions {
    std::string name;
    /// Runs after the last firing, even when that firing has cancelled the timer.
    TimerCallback onEnd;
    /// The timer ends with it.
    engine::Lifetime owner;
    /// Whether `cancelAll` reaches the timer.
    bool isRegistered = true;
};

/// Made by RKTimer, whose list keeps every live timer, running or paused, until it is over or cancelled. It is itself
/// what the engine's timers fire, and they hold it while it is scheduled.
class RKPausableTimer : private engine::Timers::Timer {
public:
    /// The short form's callback is kept as it is, which spares each firing a call and an object on the heap.
    using Callback = std::variant<TimerCallback, std::function<void()>>;

    RKPausableTimer(RKTimer& service, double duration, Callback callback, int count, TimerOptions options);

    void pause();
    void resume();
    void cancel();

    bool isPaused() const { return isPaused_; }
    const std::string& name() const;
    /// The interval in ms, before the speed factor.
    double duration() const { return duration_; }
    /// How many times it fires in all; 0, which is engine::kForever, for no end.
    int count() const { return count_; }
    bool isInfinite() const { return count_ == 0; }
    /// How many times it has fired.
    int counter() const { return counter_; }
    /// What was left of the interval, in ms before the speed factor, when it was last paused. After a firing it is the
    /// whole interval again.
    double remainingTime() const { return remainingTime_; }
    /// Running or paused: neither cancelled nor done.
    bool isLive() const { return !isOver_ && !owner.hasEnded(); }
    bool isRegistered() const { return isRegistered_; }

private:
    friend class RKTimer;

    /// Scheduled in the engine's timers while it runs, and out of them while it is paused or over.
    void schedule(double delay, int iterations);
    void fire() override;
    TimerEvent event() const;

    /// A name and an end: few timers have either, and the others are spared the room.
    struct Extras {
        std::string name;
        TimerCallback onEnd;
    };

    // What a firing reads lies in the first 112 bytes: the engine's fields and then what a firing writes, which so
    // share a cache line, and then what it only reads. The rest is for a pause or an end. Lining timers up on cache
    // lines would read fewer lines a firing, but the room that it costs makes every frame slower.
    int counter_ = 0;
    int count_;
    bool isFinishingAnInterval_ = false;
    bool isPaused_ = false;
    bool isOver_ = false;
    bool isRegistered_;
    double intervalStartTime_ = 0;

    RKTimer& service_;
    Callback callback_;
    double duration_;
    double remainingTime_;

    double speed_ = 1;
    std::unique_ptr<Extras> extras_;
    /// What the engine's timers are given to hold, set by the service that made it.
    std::weak_ptr<RKPausableTimer> self_;
};

} // namespace rk
