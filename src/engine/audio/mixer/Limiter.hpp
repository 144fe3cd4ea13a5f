// Turns the mix down, smoothly, for as long as it would otherwise clip. A mix that fits passes unchanged and undelayed.
#pragma once

#include "engine/audio/files/SoundFile.hpp"

#include <span>
#include <vector>

namespace engine {

class Limiter {
public:
    /// No sample leaves louder than this.
    static constexpr float kCeiling = 0.97F;

    explicit Limiter(int rate);

    void process(std::span<StereoFrame> block);

private:
    /// The most by which the gain moves from one frame to the next.
    float attackStep_;
    float releaseStep_;
    float gain_ = 1;
    std::vector<float> limits_;
};

} // namespace engine
