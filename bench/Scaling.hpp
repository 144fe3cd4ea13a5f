// Benchmarks that show how a cost grows. Each runs at sizes ten times apart, and gloop-bench ends with the ratio of
// the times of each two sizes in a row.
//
//     BENCHMARK(timers)->Apply(bench::atBothSizes);
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

inline constexpr int kFew = 1'000;
inline constexpr int kMany = 10'000;
inline constexpr int kMost = 100'000;
/// Ten times the work may cost this many times as much: in step with the count, and a fifth more for the caches that
/// the larger size outgrows. A cost that grows with the square of the count reads about 100.
inline constexpr double kMaxRatio = 12;

/// The size is `state.range(0)`.
inline void atBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMicrosecond);
}

/// The same, and ten times more again.
inline void atThreeSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kFew)->Arg(kMany)->Arg(kMost)->Unit(benchmark::kMicrosecond);
}

} // namespace bench
