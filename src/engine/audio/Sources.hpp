// The game's account of all that is playing, under the channels and the older players. It runs on the engine's clock
// alone, so sounds end at the same moments whether or not anything mixes them, and without a mixer it decodes nothing.
#pragma once

#include "engine/audio/PlayOptions.hpp"
#include "engine/audio/Playback.hpp"
#include "engine/base/Signal.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class ErrorBoundary;
class Mixer;
class Sound;

class Sources {
public:
    Sources(const Clock& clock, ErrorBoundary& errors) : clock_(clock), errors_(errors) {}

    /// Raised with the name of the file, without its folder.
    Signal<void(std::string_view), Sources> began;

    /// Gives no source for a damaged sound. The channel is only noted.
    AudioSource start(const std::shared_ptr<Sound>& sound, PlayOptions options);
    /// False when the source has ended.
    bool change(AudioSource source, const std::function<void(Playback&)>& change);
    /// Null when the source has ended. Good until the next call.
    const Playback* find(AudioSource source);

    double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double volume);
    /// Holds what is playing. What starts during a suspend runs unheard, so that it does not all come at once later.
    void setSuspended(bool isSuspended);

    Mixer* mixer() const { return mixer_; }
    /// What is playing goes on in the new mixer from where it is.
    void setMixer(Mixer* mixer);

    /// Calls the callbacks of what has ended.
    void update();

private:
    struct Entry {
        AudioSource source;
        std::shared_ptr<Sound> sound;
        Playback playback;
        Channel channel;
        int loops;
        /// Milliseconds into the sound, through all its loops.
        double position;
        AudioCallback onComplete;

        bool isAtEnd() const;
    };

    void catchUp();
    void retireEnded();
    void sendToMixer(const Entry& entry);
    void sendMasterVolume();

    const Clock& clock_;
    ErrorBoundary& errors_;
    Mixer* mixer_ = nullptr;
    std::vector<Entry> playing_;
    std::vector<std::pair<AudioCallback, AudioEvent>> ended_;
    unsigned long long startCount_ = 0;
    double caughtUpAt_ = 0;
    double masterVolume_ = 1;
    bool isSuspended_ = false;
};

} // namespace engine
