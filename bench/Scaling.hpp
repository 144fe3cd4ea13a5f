// Benchmarks that show how a cost grows. Each runs at two sizes, and gloop-bench ends with the ratio of the two times.
//
//     BENCHMARK(timers)->Apply(bench::atBothSizes);
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

inline constexpr int kFew = 1'000;
inline constexpr int kMany = 10'000;
/// Ten times the work may cost this many times as much.
inline constexpr double kMaxRatio = 12;

/// The size is `state.range(0)`.
inline void atBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMicrosecond);
}

} // namespace bench
