#include "engine/audio/Playback.hpp"

#include "engine/time/Clock.hpp"

namespace engine {

Playback::Playback(const PlayOptions& options)
{
    setMaxVolume(options.maxVolume);
    setPitch(options.pitch);
    fadeTo(options.volume, options.fadeIn);
    if (options.duration >= 0)
        durationLeft_ = options.duration;
}

void Playback::setVolume(double volume)
{
    volume_ = toVolume(volume);
    fade_.reset();
}

void Playback::setPitch(double pitch)
{
    pitch_ = pitch > kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch;
}

void Playback::fadeTo(double volume, double time)
{
    if (time > 0)
        fade_ = {.target = toVolume(volume), .timeLeft = time};
    else
        setVolume(volume);
}

void Playback::fadeOut(double time)
{
    // A paused sound is silent already, and would hold its channel until someone resumed it.
    if (isPaused || !(time > 0))
        return stop();

    volume_ = gain(); // From what is heard: above the cap, the first part of the fade would do nothing.
    fade_ = {.target = 0, .timeLeft = time, .stopsAtEnd = true};
}

double Playback::advance(double time)
{
    if (!isRunning())
        return 0;

    if (durationLeft_)
        time = std::min(time, *durationLeft_);
    if (fade_ && fade_->stopsAtEnd)
        time = std::min(time, fade_->timeLeft);

    if (durationLeft_ && (*durationLeft_ -= time) < kTimeTolerance)
        stop();
    if (fade_ && fade_->timeLeft - time < kTimeTolerance) {
        isStopped_ |= fade_->stopsAtEnd;
        setVolume(fade_->target);
    } else if (fade_) {
        volume_ += (fade_->target - volume_) * time / fade_->timeLeft;
        fade_->timeLeft -= time;
    }
    return time;
}

} // namespace engine
