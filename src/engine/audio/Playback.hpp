// The controls of one playing sound, and how time moves them. There are two copies of each: the game's follows the
// engine's clock and decides what is reported; the mixer's follows the samples and decides what is heard.
#pragma once

#include "engine/audio/PlayOptions.hpp"

#include <algorithm>
#include <optional>

namespace engine {

/// From 0 to 1, whatever comes in.
inline double toVolume(double volume)
{
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

class Playback {
public:
    static constexpr double kMinPitch = 0.125;
    static constexpr double kMaxPitch = 8;

    explicit Playback(const PlayOptions& options);

    bool isPaused = false;
    /// Paused by a suspend of the app.
    bool isHeld = false;

    bool isRunning() const { return !isPaused && !isHeld && !isStopped_; }
    bool isStopped() const { return isStopped_; }
    void stop() { isStopped_ = true; }

    double volume() const { return volume_; }
    /// The volume, capped by the maximum.
    double gain() const { return std::min(volume_, maxVolume_); }
    double pitch() const { return pitch_; }

    /// Ends a fade.
    void setVolume(double volume);
    void setMaxVolume(double volume) { maxVolume_ = toVolume(volume); }
    void setPitch(double pitch);
    void fadeTo(double volume, double time);
    /// Fades to silence and stops there.
    void fadeOut(double time);

    /// Moves on by that many ms, and tells for how many of them the sound was running.
    double advance(double time);

private:
    struct Fade {
        double target;
        double timeLeft;
        bool stopsAtEnd = false;
    };

    double volume_ = 0;
    double maxVolume_ = 1;
    double pitch_ = 1;
    std::optional<Fade> fade_;
    std::optional<double> durationLeft_;
    bool isStopped_ = false;
};

} // namespace engine
