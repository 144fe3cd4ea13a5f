#include "engine/audio/mixer/Loopback.hpp"

#include "engine/base/Error.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

/// At its first call OpenAL would load and try every sound system of the machine, though it is to use none of them.
/// Only the environment can tell it not to, and that is safe to change only before there are threads.
[[maybe_unused]] const int kNoSoundSystems = setenv("ALSOFT_DRIVERS", "null", 0);

} // namespace

Loopback::Use::Use(Loopback& loopback)
{
    alcSetThreadContext(loopback.context_.get());
}

Loopback::Use::~Use()
{
    alcSetThreadContext(nullptr);
}

Loopback::Loopback(int rate) : device_(alcLoopbackOpenDeviceSOFT(nullptr))
{
    // OpenAL's own limiter delays the mix, and differs from one version to the next. The mix has no effects, so that
    // its voices need no room for sends to them, which spares most of a megabyte.
    // clang-format off
    const ALCint attributes[] = {ALC_FREQUENCY, rate,
                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS, 0,
                                 0};
    // clang-format on
    if (device_)
        context_.reset(alcCreateContext(device_.get(), attributes));
    if (!context_)
        throw Error(fmt::format("cannot mix sound at {} Hz", rate));
}

void Loopback::render(std::span<StereoFrame> block)
{
    alcRenderSamplesSOFT(device_.get(), block.data(), static_cast<ALCsizei>(block.size()));
}

} // namespace engine
