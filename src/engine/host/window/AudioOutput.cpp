/*
 * Plays the engine's mix through an SDL device whose callback asks the mixer for each buffer.
 * Opening settles the device's rate first, builds the mixer for that rate and only then starts
 * playback. Resting closes the device but keeps the mixer, so the sound goes on from where it
 * stopped. An empty mixer_ means silence, and resting then does nothing.
 */
#include "engine/host/window/AudioOutput.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/mixer/Mixer.hpp"
#include "engine/base/Console.hpp"
#include "engine/render/Sdl.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <utility>

namespace engine {
namespace {

/// Sound libraries print a line for each device that they fail to find. While this lives, nobody sees those.
class MutedStderr {
public:
    MutedStderr() : saved_(dup(STDERR_FILENO))
    {
        // If the copy failed, saved_ is -1 and stderr is left alone, since it could not be put
        // back.
        if (const int nowhere = saved_ < 0 ? -1 : ::open("/dev/null", O_WRONLY); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }

private:
    int saved_;
};

} // namespace

AudioOutput::AudioOutput(Audio& audio, Console& console) : audio_(audio), console_(console)
{
    try {
        open();
    } catch (const Error& error) {
        // What did start is left to the destructor: ending it takes a tenth of a second, which the launch cannot spare.
        warn(error.what());
    }
}

AudioOutput::~AudioOutput()
{
    // The device must close before the members are destroyed, because its callback reads mixer_.
    audio_.setMixer(nullptr);
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (isSubsystemRunning_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::setResting(bool isResting)
{
    // Only a change gets through: a second true in a row returns here.
    if (!mixer_ || std::exchange(isResting_, isResting) == isResting)
        return;

    // The mixer's rate is fixed by now, so reopening allows no changes and SDL converts where the
    // hardware differs.
    if (isResting) {
        SDL_CloseAudioDevice(std::exchange(device_, 0));
    } else if (openDevice(mixer_->rate(), 0)) {
        SDL_PauseAudioDevice(device_, SDL_FALSE);
    } else {
        // The failed open left device_ at 0, so no callback can be using the mixer as it goes.
        audio_.setMixer(nullptr);
        mixer_.reset();
        warn(SDL_GetError());
    }
}

void AudioOutput::warn(std::string_view reason) const
{
    console_.print(fmt::format("WARNING : Audio : playing without sound - {}", reason));
}

void AudioOutput::open()
{
    const MutedStderr quiet;
    isSubsystemRunning_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!isSubsystemRunning_)
        sdl::fail("no audio device");

    // At the device's own rate, so that nothing is resampled twice.
    const auto rate = openDevice(Mixer::kUsualRate, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!rate)
        sdl::fail("no audio device");

    // The device is still paused, so the callback cannot run before mixer_ exists.
    mixer_ = std::make_unique<Mixer>(*rate);
    audio_.setMixer(mixer_.get());
    SDL_PauseAudioDevice(device_, SDL_FALSE);
}

std::optional<int> AudioOutput::openDevice(int rate, int allowedChanges)
{
    const SDL_AudioSpec wanted{.freq = rate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = Mixer::kBlockFrames,
                               .callback = pull,
                               .userdata = this};
    SDL_AudioSpec granted{};
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, &granted, allowedChanges);
    return device_ != 0 ? std::optional(granted.freq) : std::nullopt;
}

void AudioOutput::pull(void* self, std::uint8_t* bytes, int size)
{
    // SDL counts bytes: two float channels make 8 a frame, so 4096 bytes hold 512 frames.
    static_cast<AudioOutput*>(self)->mixer_->mix({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
}

} // namespace engine
