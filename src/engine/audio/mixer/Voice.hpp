// One sound in the mix: an OpenAL source, and the short queue of buffers that feeds it. Private to the mixer, whose
// device must be in use for every call.
#pragma once

#include "engine/audio/Playback.hpp"
#include "engine/audio/files/SoundReader.hpp"

#include <AL/al.h>

#include <array>
#include <vector>

namespace engine {

class Voice {
public:
    Voice(SoundReader reader, const Playback& controls);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    Playback playback;

    /// Gets ready for the next block of the mix, `time` ms long. False when there is nothing more to hear.
    bool prepare(double time, double masterVolume);

private:
    /// Together the buffers outlast a block at the highest pitch.
    static constexpr int kBufferCount = 4;
    static constexpr std::size_t kBufferFrames = 2048;

    void refill();
    ALint query(ALenum property) const;

    SoundReader reader_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    std::vector<ALuint> idleBuffers_;
    bool wasRunning_ = false;
};

} // namespace engine
