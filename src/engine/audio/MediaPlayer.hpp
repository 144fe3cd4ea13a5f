// The two older ways to make a sound, which take no channel. Apps use them on Android.
#pragma once

#include "engine/audio/Audio.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace engine {

class MediaPlayer {
public:
    /// One more than these takes the place of the oldest.
    static constexpr std::size_t kMaxEventSounds = 32;

    explicit MediaPlayer(Audio& audio) : audio_(audio) {}

    // Event sounds are short, may overlap, and cannot be stopped.
    std::shared_ptr<Sound> newEventSound(std::string_view file) { return audio_.loadSound(file); }
    void playEventSound(const std::shared_ptr<Sound>& sound);

    // The single sound: a file that is played takes the place of the one before.
    void playSound(std::string_view file);
    void stopSound();
    /// Holds for later files too.
    void setSoundVolume(double volume);

private:
    void replace(AudioSource& source, const std::shared_ptr<Sound>& sound, double volume);

    Audio& audio_;
    std::array<AudioSource, kMaxEventSounds> eventSounds_{};
    std::size_t eventCount_ = 0;
    AudioSource single_ = AudioSource::none;
    double singleVolume_ = 1;
};

} // namespace engine
