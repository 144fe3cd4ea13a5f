#include "rkgamekit/core/util/RKScoreNormalizer.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

/// From this count on, a bucket holds all the counts up to the next one.
constexpr double kOpenBucketsFrom = 20;

} // namespace

PlayCountBucket RKScoreNormalizer::normalizePlayCount(double playCount) const
{
    const double step = normalizeFloor(playCount, 1, kPlayCountLadder);
    if (playCount >= kOpenBucketsFrom)
        return fmt::format("{}+", step);
    return step;
}

} // namespace rk
