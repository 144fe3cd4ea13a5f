// The two clocks. The host sets them before each event and frame, so time stands still while one is handled.
#pragma once

namespace engine {

/// Frame times are sums of sixtieths, so a moment counts as reached when it is this many milliseconds away.
inline constexpr double kTimeTolerance = 1e-6;

class Clock {
public:
    explicit Clock(double wallTime = 0) : wallTime_(wallTime) {}

    /// Milliseconds since the app started.
    double now() const { return now_; }
    /// Seconds since 1970, with their fraction.
    double wallTime() const { return wallTime_; }

    void set(double now, double wallTime)
    {
        now_ = now;
        wallTime_ = wallTime;
    }

private:
    double now_ = 0;
    double wallTime_;
};

} // namespace engine
