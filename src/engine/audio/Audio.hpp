// Sounds and streams on 32 channels. Times are milliseconds, and volumes run from 0 to 1.
//
// Volume, maximum and pitch belong to one playing of a sound: the next one on the channel brings its own. A call on a
// channel where nothing plays changes nothing and answers false.
#pragma once

#include "engine/audio/PlayOptions.hpp"
#include "engine/audio/Sources.hpp"
#include "engine/audio/files/Sound.hpp"

#include <array>
#include <memory>
#include <string_view>

namespace engine {

class Console;
class Files;
class MediaPlayer;

class Audio {
public:
    static constexpr int kChannelCount = 32;

    /// Whether the app's sound shuts other apps' sound out, or mixes with it.
    enum class MixMode { solo, ambient };

    Audio(const Files& files, const Clock& clock, Console& console, ErrorBoundary& errors);

    /// A file of the resources, kept decoded. Null, with a warning, when it is missing. To dispose of a sound, let go
    /// of it; it lives on for as long as it plays.
    std::shared_ptr<Sound> loadSound(std::string_view file);
    /// The same, decoded as it plays. A stream that was stopped goes on from there next time.
    std::shared_ptr<Sound> loadStream(std::string_view file);
    void rewind(Sound& sound) { sound.resumePosition = 0; }

    /// Fails when the channel, or every channel, is busy, and when the sound is null or damaged.
    PlayResult play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});
    bool stop(Channel channel);
    /// False as well when the channel is already in that state.
    bool pause(Channel channel) { return setPaused(channel, true); }
    bool resume(Channel channel) { return setPaused(channel, false); }

    bool setVolume(Channel channel, double volume);
    /// Caps what is heard, whatever the volume or a fade says.
    bool setMaxVolume(Channel channel, double volume);
    bool fade(Channel channel, double volume, double time);
    /// Fades to silence and stops.
    bool fadeOut(Channel channel, double time);
    /// 2 is an octave up, and twice as fast.
    bool setPitch(AudioSource source, double pitch);

    /// Playing or paused.
    bool isChannelActive(Channel channel) { return playbackOn(channel) != nullptr; }
    bool isChannelPlaying(Channel channel);

    double masterVolume() const { return sources_.masterVolume(); }
    void setMasterVolume(double volume) { sources_.setMasterVolume(volume); }
    /// A wish that a host honours where its platform has such a thing. A desktop always mixes.
    MixMode mixMode = MixMode::solo;

    /// Raised with the name, without its folder, of each file that begins to play.
    SignalView<void(std::string_view)>& began() { return sources_.began; }

    // The host's side.

    /// Sends the sound to a mixer from now on, or with null to none.
    void setMixer(Mixer* mixer) { sources_.setMixer(mixer); }
    void setSuspended(bool isSuspended) { sources_.setSuspended(isSuspended); }
    void update() { sources_.update(); }

private:
    friend class MediaPlayer;

    std::shared_ptr<Sound> load(std::string_view file, Sound::Kind kind);
    AudioSource sourceOn(Channel channel) const;
    const Playback* playbackOn(Channel channel) { return sources_.find(sourceOn(channel)); }
    /// The wanted channel or, without a wish, the first that is free.
    Channel freeChannel(Channel wanted);
    bool setPaused(Channel channel, bool isPaused);

    const Files& files_;
    Console& console_;
    Sources sources_;
    /// What was last started on each.
    std::array<AudioSource, kChannelCount> channels_{};
};

} // namespace engine
