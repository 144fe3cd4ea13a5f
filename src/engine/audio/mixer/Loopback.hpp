// An OpenAL device that plays into memory. Private to the mixer.
#pragma once

#include "engine/audio/files/SoundFile.hpp"

#include <AL/alc.h>

#include <memory>
#include <span>

namespace engine {

class Loopback {
public:
    /// While it lives, this thread's OpenAL calls go to that device. Other threads and engines are not affected.
    class Use {
    public:
        explicit Use(Loopback& loopback);
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();
    };

    /// Throws when OpenAL cannot mix at that rate.
    explicit Loopback(int rate);

    void render(std::span<StereoFrame> block);

private:
    struct Deleter {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
        void operator()(ALCcontext* context) const { alcDestroyContext(context); }
    };

    std::unique_ptr<ALCdevice, Deleter> device_;
    std::unique_ptr<ALCcontext, Deleter> context_;
};

} // namespace engine
