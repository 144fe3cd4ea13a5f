// The library's one sound player. It loads each record of the catalogue once, plays it if the player's switches allow,
// and keeps quiet while an ad video runs.
#pragma once

#include "engine/audio/PlayOptions.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/audio/SoundInfo.hpp"
#include "rkgamekit/fwd.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace rk {

struct ChannelReport {
    /// How many channels the call reached.
    int count = 0;
    bool success = true;

    friend bool operator==(const ChannelReport&, const ChannelReport&) = default;
};

class RKAudio : public engine::Tracked {
public:
    static constexpr const char* kBgmKey = "kRKBgmEnabled";
    static constexpr const char* kSfxKey = "kRKSfxEnabled";

    using Channels = std::vector<engine::Channel>;

    RKAudio(engine::Engine& engine, const Platform& platform, RKSettingsFile& settings, RKNotification& notifications);

    /// The new handle; null when the record was loaded before, or has nothing to load.
    std::shared_ptr<engine::Sound> loadSound(const SoundInfo& sound);
    void loadSoundGroup(const SoundGroup& group);
    bool soundIsLoaded(const SoundInfo& sound) const { return loaded_.contains(&sound); }

    /// Nothing when the sound is switched off or muted, or went to one of Android's older players.
    std::optional<engine::PlayResult> playSound(const SoundInfo& sound, double volume = 1, double pitch = 1,
                                                engine::AudioCallback onComplete = {});
    /// Plays the next variant. Endless music, once picked, stays the pick until the list is stopped.
    std::optional<engine::PlayResult> playSound(const SoundList& list, double volume = 1, double pitch = 1,
                                                engine::AudioCallback onComplete = {});

    /// With `dispose` the record is unloaded, unless it is still fading out.
    ChannelReport stopSound(const SoundInfo& sound, bool dispose = false);
    /// Stops the last pick, and fails when there is none.
    ChannelReport stopSound(const SoundList& list, bool dispose = false);
    /// The count is always 0: nothing has stopped yet.
    ChannelReport stopWithFadeOut(const SoundInfo& sound, double time, bool dispose = false);
    void pauseSound(const SoundInfo& sound) { pauseChannels(channelsOf(sound)); }
    void resumeSound(const SoundInfo& sound) { resumeChannels(channelsOf(sound)); }
    void setSoundVolume(const SoundInfo& sound, double volume);

    void pauseGroup(const SoundGroup& group);
    void resumeGroup(const SoundGroup& group);
    void stopGroup(const SoundGroup& group, bool dispose = false);
    /// Keeps the members from being played from now on.
    void muteGroup(const SoundGroup& group, bool keepPlaying = false);
    void unmuteGroup(const SoundGroup& group) { mutedGroups.erase(&group); }
    std::set<const SoundGroup*> mutedGroups;

    ChannelReport stopBgm(bool dispose = false);
    ChannelReport stopSfx(bool dispose = false);
    ChannelReport stopAll(bool dispose = false);

    ChannelReport stopChannels(const Channels& channels);
    ChannelReport pauseChannels(const Channels& channels);
    ChannelReport resumeChannels(const Channels& channels);
    void pauseAllChannels() { pauseChannels(ownedChannels()); }
    void resumeAllChannels() { resumeChannels(ownedChannels()); }

    // The switches for music and effects. They read as off when another app's sound was playing at the start.
    bool initEnableBgm();
    bool initEnableSfx();
    bool getEnableBgm() const { return isBgmEnabled_; }
    bool getEnableSfx() const { return isSfxEnabled_ && !video_; }
    /// Stores the switch if it changes, or with `force`. Off stops what plays; on starts nothing.
    void setEnableBgm(bool isEnabled, bool force = false);
    void setEnableSfx(bool isEnabled, bool force = false);

private:
    struct Video {
        Channels paused;
    };

    std::optional<MediaAPIType> olderPlayerOf(const SoundInfo& sound) const;
    bool mayPlay(const SoundInfo& sound) const;
    const SoundInfo& pickFrom(const SoundList& list);
    engine::PlayResult playOnChannel(const SoundInfo& sound, engine::PlayOptions options);
    std::shared_ptr<engine::Sound> handleOf(const SoundInfo& sound) const;
    Channels channelsOf(const SoundInfo& sound) const;
    Channels ownedChannels() const;
    ChannelReport stopLoaded(bool (*isChosen)(const SoundInfo&), bool dispose);
    ChannelReport onEach(const Channels& channels, bool (engine::Audio::*operation)(engine::Channel));
    void onVideoStart();
    void onVideoStop();

    engine::Audio& audio_;
    engine::MediaPlayer& media_;
    engine::Console& console_;
    engine::Random& random_;
    const Platform& platform_;
    RKSettingsFile& settings_;

    std::map<const SoundInfo*, std::shared_ptr<engine::Sound>> loaded_;
    /// What was last started on each channel. It may have ended by itself since.
    std::map<engine::Channel, const SoundInfo*> owners_;
    std::map<const SoundList*, int> lastPicks_;
    bool wasOtherAudioPlaying_ = false;
    bool isBgmEnabled_ = true;
    bool isSfxEnabled_ = true;
    /// Present while an ad video runs.
    std::optional<Video> video_;
};

} // namespace rk
