/*
 * Maps channel numbers to playing sounds. A channel remembers the source last started on it, and
 * calls on the channel are passed to that source. Nothing clears a channel when its sound ends:
 * the old source is simply no longer found, which is what makes the channel free again.
 */
#include "engine/audio/Audio.hpp"

#include "engine/audio/mixer/Mixer.hpp"
#include "engine/base/Console.hpp"
#include "engine/files/Files.hpp"

#include <fmt/format.h>

#include <utility>

namespace engine {

Audio::Audio(const Files& files, const Clock& clock, Console& console, ErrorBoundary& errors)
    : files_(files), console_(console), sources_(clock, errors)
{}

std::shared_ptr<Sound> Audio::loadSound(std::string_view file)
{
    auto sound = load(file, Sound::Kind::sample);
    // Without a mixer nothing is preloaded, and the sound stays undecoded here.
    if (sound && sources_.mixer())
        sources_.mixer()->preload(sound);
    return sound;
}

std::shared_ptr<Sound> Audio::loadStream(std::string_view file)
{
    return load(file, Sound::Kind::stream);
}

PlayResult Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options)
{
    const Channel channel = freeChannel(options.channel);
    if (channel == kNoChannel)
        return {};

    // The channel that was picked goes back into the options, because the completion event reports
    // it from there.
    options.channel = channel;
    const AudioSource source = sources_.start(sound, std::move(options));
    // Stored even when the start failed: the channel was free, so no playing sound is lost from
    // it.
    channels_[channel - 1] = source;
    return {source == AudioSource::none ? kNoChannel : channel, source};
}

bool Audio::stop(Channel channel)
{
    // A channel out of range or never used gives `none`, which matches no entry since real sources
    // count from 1, so the answer is false.
    return sources_.change(sourceOn(channel), &Playback::stop);
}

bool Audio::setVolume(Channel channel, double volume)
{
    return sources_.change(sourceOn(channel), [volume](Playback& playback) { playback.setVolume(volume); });
}

bool Audio::setMaxVolume(Channel channel, double volume)
{
    return sources_.change(sourceOn(channel), [volume](Playback& playback) { playback.setMaxVolume(volume); });
}

bool Audio::fade(Channel channel, double volume, double time)
{
    return sources_.change(sourceOn(channel), [volume, time](Playback& playback) { playback.fadeTo(volume, time); });
}

bool Audio::fadeOut(Channel channel, double time)
{
    return sources_.change(sourceOn(channel), [time](Playback& playback) { playback.fadeOut(time); });
}

bool Audio::setPitch(AudioSource source, double pitch)
{
    return sources_.change(source, [pitch](Playback& playback) { playback.setPitch(pitch); });
}

bool Audio::isChannelPlaying(Channel channel)
{
    const Playback* playback = playbackOn(channel);
    // A sound held by a suspend still counts as playing; `isHeld` is not looked at.
    return playback && !playback->isPaused;
}

std::shared_ptr<Sound> Audio::load(std::string_view file, Sound::Kind kind)
{
    // Existence is all that is checked. A damaged file still gives a sound, which `play` later
    // refuses.
    if (files_.exists(file, Directory::resources))
        return std::make_shared<Sound>(files_.pathForFile(file, Directory::resources), kind);
    console_.print(fmt::format("WARNING : Audio : load - there is no sound file {}", file));
    return nullptr;
}

AudioSource Audio::sourceOn(Channel channel) const
{
    // Channel 1 is index 0 and channel 32 is index 31; 0 and 33 give `none`.
    return channel >= 1 && channel <= kChannelCount ? channels_[channel - 1] : AudioSource::none;
}

Channel Audio::freeChannel(Channel wanted)
{
    // A wish for 5 tests channel 5 alone, and a wish for 40 matches nothing. A paused sound keeps
    // its channel busy.
    for (Channel channel = 1; channel <= kChannelCount; ++channel)
        if ((wanted == kNoChannel || wanted == channel) && !isChannelActive(channel))
            return channel;
    return kNoChannel;
}

bool Audio::setPaused(Channel channel, bool isPaused)
{
    const Playback* current = playbackOn(channel);
    // `current` points into the list of playing sounds, so it is read before `change`, which may
    // move or remove entries.
    return current && current->isPaused != isPaused &&
           sources_.change(sourceOn(channel), [isPaused](Playback& playback) { playback.isPaused = isPaused; });
}

} // namespace engine
