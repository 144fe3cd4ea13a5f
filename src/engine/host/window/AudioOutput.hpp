// The sound card. It pulls the mix on a thread of its own, in buffers so short that a note follows its tap at once.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Audio;
class Console;
class Mixer;

class AudioOutput {
public:
    /// Without a device it warns, and the app runs on in silence.
    AudioOutput(Audio& audio, Console& console);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

private:
    /// Throws the reason when it cannot.
    void open();
    static void pull(void* self, std::uint8_t* bytes, int size);

    Audio& audio_;
    std::unique_ptr<Mixer> mixer_;
    bool isSubsystemRunning_ = false;
    std::uint32_t device_ = 0;
};

} // namespace engine
