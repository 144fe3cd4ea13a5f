// The headless host's ear: it pulls the mix that a sound card would, but on the manual clock.
#pragma once

#include "engine/audio/mixer/Mixer.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

class Engine;

class AudioRecorder {
public:
    static constexpr int kRate = Mixer::kUsualRate;

    /// Records from now on, into a WAV file or, without one, into memory. Throws when the file cannot be made.
    AudioRecorder(Engine& engine, const std::filesystem::path& wavFile);
    ~AudioRecorder();

    /// Mixes up to that time of the engine's clock.
    void recordUntil(double time);
    /// What has been recorded into memory.
    const std::vector<StereoFrame>& frames() const { return frames_; }

private:
    Engine& engine_;
    Mixer mixer_{kRate};
    std::optional<SoundFile> file_;
    const bool keepsFrames_;
    std::vector<StereoFrame> frames_;
    /// The next frame to mix, counted from the start of the clock.
    std::int64_t nextFrame_;
};

} // namespace engine
