#include "engine/host/window/AudioOutput.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/mixer/Mixer.hpp"
#include "engine/base/Console.hpp"
#include "engine/render/Sdl.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

/// Sound libraries print a line for each device that they fail to find. While this lives, nobody sees those.
class MutedStderr {
public:
    MutedStderr() : saved_(dup(STDERR_FILENO))
    {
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

AudioOutput::AudioOutput(Audio& audio, Console& console) : audio_(audio)
{
    try {
        open();
    } catch (const Error& error) {
        // What did start is left to the destructor: ending it takes a tenth of a second, which the launch cannot spare.
        console.print(fmt::format("WARNING : Audio : playing without sound - {}", error.what()));
    }
}

AudioOutput::~AudioOutput()
{
    audio_.setMixer(nullptr);
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (isSubsystemRunning_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::open()
{
    const MutedStderr quiet;
    isSubsystemRunning_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!isSubsystemRunning_)
        sdl::fail("no audio device");

    // At the device's own rate, so that nothing is resampled twice.
    const SDL_AudioSpec wanted{.freq = Mixer::kUsualRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = Mixer::kBlockFrames,
                               .callback = pull,
                               .userdata = this};
    SDL_AudioSpec granted{};
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, &granted, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0)
        sdl::fail("no audio device");

    mixer_ = std::make_unique<Mixer>(granted.freq);
    audio_.setMixer(mixer_.get());
    SDL_PauseAudioDevice(device_, SDL_FALSE);
}

void AudioOutput::pull(void* self, std::uint8_t* bytes, int size)
{
    static_cast<AudioOutput*>(self)->mixer_->mix({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
}

} // namespace engine
