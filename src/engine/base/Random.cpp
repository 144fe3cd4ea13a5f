/*
 * Steps a 64-bit state once per draw and mixes it into a fraction, which the draw of whole numbers
 * scales to its interval.
 */
#include "engine/base/Random.hpp"

#include "engine/base/Error.hpp"

namespace engine {

double Random::uniform()
{
    // SplitMix64, of which the top 53 bits fill a double.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

int Random::between(int low, int high)
{
    if (high < low)
        throw Error("ERROR : Random : between - the interval is empty");
    // Counted as a double, since the full range of int has 2^32 values.
    const double count = static_cast<double>(high) - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(uniform() * count));
}

} // namespace engine
