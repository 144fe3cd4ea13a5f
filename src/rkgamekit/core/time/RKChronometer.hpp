// A stopwatch or a countdown, in seconds of the engine's clock. Ticks only decide when the time is brought up to date.
// Every change is announced on `runtime.custom<ChronometerEvent>()`.
#pragma once

#include "engine/Runtime.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"

#include <limits>
#include <optional>

namespace rk {

class RKChronometer;

struct ChronometerParams {
    /// Milliseconds between ticks.
    double tick = 1000;
    bool countdown = false;
    double initialTime = 0;
    double minTime = 0;
    double maxTime = std::numeric_limits<double>::infinity();
};

/// `timeUp` stops nothing: it comes again with every tick until somebody calls `stop`.
enum class ChronometerPhase { timeChanged, timeUp };

struct ChronometerEvent {
    ChronometerPhase phase = ChronometerPhase::timeChanged;
    RKChronometer* target = nullptr;
    double tick = 0;
    int tickCount = 0;
    double time = 0;
    /// Absent when the time is up.
    std::optional<double> elapsedTime;
};

class RKChronometer : public TimerControls {
public:
    /// Reset, which announces the initial time, but not started.
    RKChronometer(RKTimer& timer, engine::Runtime& runtime, ChronometerParams params = {});

    double time() const { return time_; }
    int tickCount() const { return tickCount_; }
    /// The seconds moved since the last reset, in either direction and also beyond the bounds.
    double elapsedTime() const { return elapsedTime_; }
    bool isPaused() const { return isPaused_; }
    bool isStopped() const { return isStopped_; }

    void setTime(double seconds);
    void incrementTime(double seconds);
    void increaseTime(double seconds) { incrementTime(seconds); }
    void decreaseTime(double seconds) { incrementTime(-seconds); }

    /// The first tick also counts the time since the last reset or update, so reset right before.
    void start();
    void stop();
    void pause();
    void resume();
    void reset();
    /// Brings the time up to date.
    void update();
    void tickEvent();

private:
    double clockSeconds() const { return clock_.now() / 1000; }

    const engine::Clock& clock_;
    engine::Runtime& runtime_;
    ChronometerParams params_;
    double time_ = 0;
    double elapsedTime_ = 0;
    double referenceTime_ = 0;
    int tickCount_ = 0;
    bool isPaused_ = false;
    bool isStopped_ = false;
};

} // namespace rk
