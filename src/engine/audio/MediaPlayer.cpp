#include "engine/audio/MediaPlayer.hpp"

namespace engine {

void MediaPlayer::playEventSound(const std::shared_ptr<Sound>& sound)
{
    // The slots are used in a ring: the 33rd sound has count 32, lands in slot 0 and stops the
    // first if it still plays.
    replace(eventSounds_[eventCount_++ % kMaxEventSounds], sound, 1);
}

void MediaPlayer::playSound(std::string_view file)
{
    replace(single_, audio_.loadStream(file), singleVolume_);
}

void MediaPlayer::stopSound()
{
    audio_.sources_.change(single_, &Playback::stop);
}

void MediaPlayer::setSoundVolume(double volume)
{
    singleVolume_ = volume;
    audio_.sources_.change(single_, [volume](Playback& playback) { playback.setVolume(volume); });
}

void MediaPlayer::replace(AudioSource& source, const std::shared_ptr<Sound>& sound, double volume)
{
    // The old sound stops even if the new one is null or damaged; `source` then becomes `none`.
    audio_.sources_.change(source, &Playback::stop);
    source = audio_.sources_.start(sound, {.volume = volume});
}

} // namespace engine
