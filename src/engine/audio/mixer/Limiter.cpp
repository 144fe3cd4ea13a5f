#include "engine/audio/mixer/Limiter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The seconds that the gain takes to cross its whole range. It recovers too slowly to follow single waves.
constexpr float kAttackTime = 0.004F;
constexpr float kReleaseTime = 0.5F;

} // namespace

Limiter::Limiter(int rate)
    : attackStep_(1 / (kAttackTime * static_cast<float>(rate))),
      releaseStep_(1 / (kReleaseTime * static_cast<float>(rate)))
{}

void Limiter::process(std::span<StereoFrame> block)
{
    // Backward first, so that the gain is on its way down before a peak arrives.
    limits_.resize(block.size());
    float limit = 1;
    for (std::size_t frame = block.size(); frame-- > 0;) {
        const float peak = std::max({kCeiling, std::abs(block[frame].left), std::abs(block[frame].right)});
        limit = std::min(limit + attackStep_, kCeiling / peak);
        limits_[frame] = limit;
    }

    for (std::size_t frame = 0; frame < block.size(); ++frame) {
        gain_ = std::min(gain_ + releaseStep_, limits_[frame]);
        block[frame].left *= gain_;
        block[frame].right *= gain_;
    }
}

} // namespace engine
