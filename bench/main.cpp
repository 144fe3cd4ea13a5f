// Runs the benchmarks. Figures count only in the release preset; on a busy machine, add
//
//     --benchmark_repetitions=20 --benchmark_min_time=0.05 --benchmark_enable_random_interleaving=true
#include "Scaling.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

/// Sizes are numbers.
struct BySize {
    bool operator()(const std::string& a, const std::string& b) const { return std::stol(a) < std::stol(b); }
};

/// The usual table, followed by the ratios of the benchmarks that ran at sizes ten times apart. A ratio over the aim is
/// said so, and the exit status stays 0: timings move with whatever else the machine runs, so a miss is for a person to
/// look into, on a quiet machine, and not for a script to fail on.
class ScalingReporter : public benchmark::ConsoleReporter {
public:
    ScalingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            // Other programs can only slow a run down, so the best of the repetitions is the truest.
            const double time = run.GetAdjustedCPUTime();
            double& best = times_[run.run_name.function_name].try_emplace(run.run_name.args, time).first->second;
            best = std::min(best, time);
        }
    }

    void Finalize() override
    {
        for (const auto& [name, bySize] : times_) {
            // Each two sizes in a row, the larger ten times the smaller.
            for (auto few = bySize.begin(), many = std::next(few); few != bySize.end() && many != bySize.end();
                 few = many++) {
                if (std::stol(many->first) != 10 * std::stol(few->first))
                    continue;
                const double ratio = many->second / few->second;
                const bool within = ratio <= bench::kMaxRatio;
                GetOutputStream() << fmt::format(
                    "{:<24} {:>6} cost {:5.1f} times as much as {:>5}: {} the aim of {}, {}\n", name, many->first,
                    ratio, few->first, within ? "within" : "MISSES", bench::kMaxRatio,
                    within ? "where 10 is in step with the count" : "so the cost grows faster than the count");
            }
        }
    }

private:
    /// By benchmark, then by size, smallest first.
    std::map<std::string, std::map<std::string, double, BySize>> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ScalingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
