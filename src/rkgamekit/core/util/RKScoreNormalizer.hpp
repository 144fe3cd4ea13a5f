// Buckets of scores and of play counts, for the labels of analytics and of the screen: a score rounds up onto the
// default ladder, a count down onto a shorter one whose top buckets read "20+" to "100+".
#pragma once

#include "rkgamekit/core/util/RKNormalizer.hpp"

#include <array>
#include <string>
#include <variant>

namespace rk {

/// 1 to 20 by 1, 25 to 50 by 5, and 100.
inline constexpr std::array<double, 27> kPlayCountLadder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                         15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 100};

struct RKScoreConfig {
    /// Stretches the score ladder, for a game whose scores run in tens or thousands.
    double scale = 1;
};

/// A count below 20 as it stands, or its bucket as a text such as "30+".
using PlayCountBucket = std::variant<double, std::string>;

class RKScoreNormalizer {
public:
    explicit RKScoreNormalizer(RKScoreConfig configRKScore = {}) : config_(configRKScore) {}

    double normalize(double score) const { return normalizeCeil(score, config_.scale, kDefaultLadder); }
    PlayCountBucket normalizePlayCount(double playCount) const;

private:
    RKScoreConfig config_;
};

} // namespace rk
