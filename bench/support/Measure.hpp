// The instruments that the game's benchmarks and their helper programs share.
#pragma once

#include <time.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

/// The same for all processes of a machine.
inline constexpr clockid_t kRealTime = CLOCK_MONOTONIC;
/// Stands still while the thread waits, be it for the disk or for its turn.
inline constexpr clockid_t kThreadTime = CLOCK_THREAD_CPUTIME_ID;

inline double milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

template <class Work>
double timeOf(clockid_t clock, Work work)
{
    const double start = milliseconds(clock);
    work();
    return milliseconds(clock) - start;
}

/// 50 gives the median. There must be values.
inline double percentile(std::vector<double> values, std::size_t percent)
{
    std::ranges::sort(values);
    return values.at((values.size() * percent + 99) / 100 - 1);
}

/// The times of a sequence of steps that is run several times. Other programs can only slow a step down, so its best
/// time is the truest.
class BestTimes {
public:
    static constexpr int kRuns = 7;

    void add(double time)
    {
        if (step_ == times_.size())
            times_.push_back(time);
        times_[step_] = std::min(times_[step_], time);
        ++step_;
    }
    void nextRun() { step_ = 0; }

    const std::vector<double>& times() const { return times_; }

private:
    std::vector<double> times_;
    std::size_t step_ = 0;
};

/// The most memory that this process has held so far.
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

} // namespace bench
