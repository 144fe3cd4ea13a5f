#include "engine/audio/mixer/Voice.hpp"

#include <AL/alext.h>

#include <utility>

namespace engine {

Voice::Voice(SoundReader reader, const Playback& controls) : playback(controls), reader_(std::move(reader))
{
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    idleBuffers_.assign(buffers_.begin(), buffers_.end());

    // Left stays left and right stays right, and the last of the resamplers is the best.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

Voice::~Voice()
{
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

bool Voice::prepare(double time, double masterVolume)
{
    playback.advance(time);
    const bool isRunning = playback.isRunning();

    // OpenAL glides to a new gain within a block, so one more block at gain 0 lets a stop or a pause end with no click.
    if (!std::exchange(wasRunning_, isRunning) && !isRunning) {
        alSourcePause(source_);
        return !playback.isStopped();
    }

    refill();
    if (query(AL_BUFFERS_QUEUED) == 0)
        return false;

    alSourcef(source_, AL_GAIN, isRunning ? static_cast<float>(playback.gain() * masterVolume) : 0);
    alSourcef(source_, AL_PITCH, static_cast<float>(playback.pitch()));
    if (query(AL_SOURCE_STATE) != AL_PLAYING)
        alSourcePlay(source_);
    return true;
}

void Voice::refill()
{
    for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());

    for (; !idleBuffers_.empty(); idleBuffers_.pop_back()) {
        std::array<StereoFrame, kBufferFrames> frames;
        const std::size_t count = reader_.read(frames);
        if (count == 0)
            return;
        alBufferData(idleBuffers_.back(), AL_FORMAT_STEREO_FLOAT32, frames.data(),
                     static_cast<ALsizei>(count * sizeof(StereoFrame)), reader_.rate());
        alSourceQueueBuffers(source_, 1, &idleBuffers_.back());
    }
}

ALint Voice::query(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

} // namespace engine
