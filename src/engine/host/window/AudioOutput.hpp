// The sound card. It pulls the mix on a thread of its own, in buffers so short that a note follows its tap at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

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

    /// Lets go of the device, which even in silence asks for a buffer every few milliseconds, or takes it again.
    /// The mix stands still meanwhile.
    void setResting(bool isResting);

private:
    /// Throws the reason when it cannot.
    void open();
    /// Paused. Gives the frames per second that were granted, or nothing.
    std::optional<int> openDevice(int rate, int allowedChanges);
    void warn(std::string_view reason) const;
    static void pull(void* self, std::uint8_t* bytes, int size);

    Audio& audio_;
    Console& console_;
    std::unique_ptr<Mixer> mixer_;
    bool isSubsystemRunning_ = false;
    bool isResting_ = false;
    std::uint32_t device_ = 0;
};

} // namespace engine
