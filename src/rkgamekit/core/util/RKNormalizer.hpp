// Rounds a number onto a ladder of round values, so that scores and counts fall into a few buckets. A scale stretches
// the ladder: with a scale of 10 its steps read 10, 20 ... 10000.
#pragma once

#include <array>
#include <span>

namespace rk {

/// 1 to 20 by 1, 25 to 50 by 5, 60 to 100 by 10, 120 to 200 by 20, 300 to 1000 by 100.
inline constexpr std::array<double, 44> kDefaultLadder{
    1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  25,  30,
    35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

// A ladder climbs, and has a step at least; one without steps is a programming error.

/// The lowest step at or above the value; the top step for a value above it.
double normalizeCeil(double value, double scale = 1, std::span<const double> ladder = kDefaultLadder);
/// The highest step at or below the value; 0 for a value below the first step.
double normalizeFloor(double value, double scale = 1, std::span<const double> ladder = kDefaultLadder);

} // namespace rk
