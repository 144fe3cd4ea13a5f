/*
 * Divides a value by the scale, looks for its step on a rising ladder, and multiplies that step by
 * the scale again.
 */
#include "rkgamekit/core/util/RKNormalizer.hpp"

#include "engine/base/Error.hpp"

#include <algorithm>
#include <string>

namespace rk {
namespace {

void requireSteps(std::span<const double> ladder, const char* operation)
{
    if (ladder.empty())
        throw engine::Error(std::string("ERROR : RKNormalizer : ") + operation + " - the ladder has no steps");
}

} // namespace

double normalizeCeil(double value, double scale, std::span<const double> ladder)
{
    requireSteps(ladder, "normalizeCeil");
    const double x = value / scale;
    // The first match is the lowest one only because the ladder climbs. With a scale of 10, 215
    // becomes 21.5, meets 25 and gives 250.
    const auto step = std::ranges::find_if(ladder, [x](double rung) { return x <= rung; });
    return (step == ladder.end() ? ladder.back() : *step) * scale;
}

double normalizeFloor(double value, double scale, std::span<const double> ladder)
{
    requireSteps(ladder, "normalizeFloor");
    const double x = value / scale;
    if (x < ladder.front())
        return 0;
    for (std::size_t i = 1; i < ladder.size(); ++i)
        if (ladder[i - 1] <= x && x < ladder[i])
            return ladder[i - 1] * scale;
    // A value at or above the top step fits between no two steps and ends here: 1500 gives 1000 on
    // the default ladder.
    return ladder.back() * scale;
}

} // namespace rk
