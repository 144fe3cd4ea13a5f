// How a sound is to be played, and what is told of its end.
#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Counts from 1.
using Channel = int;
inline constexpr Channel kNoChannel = 0;
inline constexpr int kEndlessLoops = -1;

/// Names one playing of a sound. It is never used again, so it is harmless once that has ended.
enum class AudioSource : unsigned long long { none };

struct AudioEvent {
    Channel channel = kNoChannel;
    /// False when the sound was stopped, faded out or cut off by its duration.
    bool completed = false;
};

using AudioCallback = std::function<void(const AudioEvent&)>;

/// Times are milliseconds. The levels are here, and not only set afterwards, so that they hold from the first sample.
struct PlayOptions {
    /// Any free one, unless one is named.
    Channel channel = kNoChannel;
    /// Repetitions after the first time.
    int loops = 0;
    std::optional<double> duration;
    double volume = 1;
    double maxVolume = 1;
    double pitch = 1;
    /// From silence to `volume`.
    double fadeIn = 0;
    /// Called in a later frame, however the sound ended.
    AudioCallback onComplete;
};

struct PlayResult {
    /// kNoChannel when the sound could not be played.
    Channel channel = kNoChannel;
    AudioSource source = AudioSource::none;
};

} // namespace engine
