/*
 * Plays, pauses and stops catalogue sounds on the engine's channels, or on Android's older players
 * for effects that ask for them. loaded_ maps a record's address to its handle, and owners_ maps a
 * channel to the record last started on it; pauses, stops and volume changes find their channels
 * through owners_. A play passes mayPlay(), loads the record if needed and ends in
 * playOnChannel(), which enters the owner. A list first goes through pickFrom(). A video pauses
 * what is playing without touching the stored switches.
 */
#include "rkgamekit/core/audio/RKAudio.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/audio/VideoNotifications.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace rk {

using engine::Channel;
using engine::PlayResult;

RKAudio::RKAudio(engine::Engine& engine, const Platform& platform, RKSettingsFile& settings,
                 RKNotification& notifications)
    : audio_(engine.audio), media_(engine.media), console_(engine.console), random_(engine.random), platform_(platform),
      settings_(settings)
{
    // This has to precede the two init calls, which read wasOtherAudioPlaying_. Off iOS it stays
    // false, so there the stored switches alone decide.
    if (platform.ios) {
        audio_.mixMode = engine::Audio::MixMode::ambient;
        wasOtherAudioPlaying_ = engine.config.device.isOtherAudioPlaying;
    }
    initEnableBgm();
    initEnableSfx();
    notifications.registerListener(kRKAdsWillStartVideo, *this, [this] { onVideoStart(); });
    notifications.registerListener(kRKAdsDidStopVideo, *this, [this] { onVideoStop(); });
    audio_.setMasterVolume(1);
}

// Loading

std::shared_ptr<engine::Sound> RKAudio::loadSound(const SoundInfo& sound)
{
    if (soundIsLoaded(sound))
        return nullptr;
    if (sound.file.empty())
        throw engine::Error("ERROR : RKAudio : loadSound - sound.file not found!");

    std::shared_ptr<engine::Sound> handle;
    if (const auto player = olderPlayerOf(sound)) {
        console_.print("RKAudio : loading sound with old media api : " + sound.file);
        // For a singleSound the handle stays null: its player is given the file name at play time,
        // so there is nothing to keep in loaded_.
        if (player == MediaAPIType::sfx)
            handle = media_.newEventSound(sound.file);
    } else {
        handle = sound.isBackground ? audio_.loadStream(sound.file) : audio_.loadSound(sound.file);
    }
    if (handle)
        loaded_[&sound] = handle;
    return handle;
}

void RKAudio::loadSoundGroup(const SoundGroup& group)
{
    for (const SoundInfo& sound : group.members)
        loadSound(sound);
}

std::shared_ptr<engine::Sound> RKAudio::handleOf(const SoundInfo& sound) const
{
    const auto found = loaded_.find(&sound);
    return found == loaded_.end() ? nullptr : found->second;
}

std::optional<MediaAPIType> RKAudio::olderPlayerOf(const SoundInfo& sound) const
{
    return platform_.android && !sound.isBackground ? sound.mediaAPIType : std::nullopt;
}

// Playing

std::optional<PlayResult> RKAudio::playSound(const SoundInfo& sound, double volume, double pitch,
                                             engine::AudioCallback onComplete)
{
    if (!mayPlay(sound))
        return std::nullopt;
    if (!soundIsLoaded(sound)) {
        console_.print(fmt::format(
            "WARNING : RKAudio : playSound - playing sound was not loaded (will load sound file: '{}')", sound.file));
        loadSound(sound);
    }

    // The older players are not given the loops, the pitch or onComplete, so a caller gets no
    // callback from a sound that goes this way.
    if (const auto player = olderPlayerOf(sound)) {
        if (player == MediaAPIType::sfx) {
            media_.playEventSound(handleOf(sound));
        } else {
            media_.setSoundVolume(volume);
            media_.playSound(sound.file);
        }
        return std::nullopt;
    }

    // A fade heads for full volume, and the maximum ends it at the one that was asked for.
    return playOnChannel(sound, {.loops = sound.loops,
                                 .duration = sound.duration,
                                 .volume = sound.fadein ? 1 : volume,
                                 .maxVolume = volume,
                                 .pitch = pitch,
                                 .fadeIn = sound.fadein.value_or(0),
                                 .onComplete = std::move(onComplete)});
}

std::optional<PlayResult> RKAudio::playSound(const SoundList& list, double volume, double pitch,
                                             engine::AudioCallback onComplete)
{
    // The pick is made before mayPlay() is asked, so even a refused play can move the list on.
    return playSound(pickFrom(list), volume, pitch, std::move(onComplete));
}

bool RKAudio::mayPlay(const SoundInfo& sound) const
{
    const auto holdsIt = [&](const SoundGroup* group) {
        // Records are compared by address, and one muted group that holds the record is enough to
        // refuse it.
        return std::ranges::any_of(group->members, [&](const SoundInfo& member) { return &member == &sound; });
    };
    return (sound.isBackground ? getEnableBgm() : getEnableSfx()) && std::ranges::none_of(mutedGroups, holdsIt);
}

const SoundInfo& RKAudio::pickFrom(const SoundList& list)
{
    const int count = static_cast<int>(list.variants.size());
    if (count == 0)
        throw engine::Error("ERROR : RKAudio : playSound - the list has no variants!");

    // The entry tells stopSound() which variant to stop, and its absence marks the first play
    // since the list was last stopped.
    const auto [entry, isFirst] = lastPicks_.try_emplace(&list, 0);
    int& pick = entry->second;
    const SoundInfo& last = list.variants[pick];
    if (count == 1 || (!isFirst && last.isBackground && last.loops < 0))
        return last;

    // A later random pick moves on by 1 to count - 1 places and so cannot land on itself: with 3
    // variants and pick 2, a draw of 2 gives (2 + 2) % 3 = 1. A sequential list starts at 0 and
    // wraps after the last variant.
    if (list.mode == SoundList::Mode::sequentialLoop)
        pick = isFirst ? 0 : (pick + 1) % count;
    else if (isFirst)
        pick = random_.between(0, count - 1);
    else
        pick = (pick + random_.between(1, count - 1)) % count;
    return list.variants[pick];
}

PlayResult RKAudio::playOnChannel(const SoundInfo& sound, engine::PlayOptions options)
{
    for (const Channel channel : sound.channel.empty() ? Channels{engine::kNoChannel} : sound.channel) {
        options.channel = channel;
        if (const PlayResult result = audio_.play(handleOf(sound), options); result.channel != engine::kNoChannel) {
            // This replaces an earlier owner, so stopping that earlier record no longer touches
            // the channel.
            owners_[result.channel] = &sound;
            return result;
        }
    }
    console_.print(fmt::format("WARNING: RKAudio : playSound - the engine's play call failed for '{}'", sound.file));
    // Unlike the nullopt of playSound(), an empty result means that the play was allowed but no
    // channel took the sound.
    return {};
}

void RKAudio::setSoundVolume(const SoundInfo& sound, double volume)
{
    for (const Channel channel : channelsOf(sound))
        audio_.setVolume(channel, volume);
}

// Stopping

ChannelReport RKAudio::stopSound(const SoundInfo& sound, bool dispose)
{
    // owners_ knows nothing of the older players, so the count is a fixed 1 whether or not the
    // effect is still sounding.
    if (const auto player = olderPlayerOf(sound)) {
        if (player == MediaAPIType::singleSound)
            media_.stopSound();
        return {.count = 1};
    }
    if (sound.fadeout)
        return stopWithFadeOut(sound, *sound.fadeout, dispose);

    const ChannelReport report = stopChannels(channelsOf(sound));
    // A handle that stays loaded is rewound, so that the next play begins at the start.
    if (dispose)
        loaded_.erase(&sound);
    else if (const auto handle = handleOf(sound))
        audio_.rewind(*handle);
    return report;
}

ChannelReport RKAudio::stopSound(const SoundList& list, bool dispose)
{
    // extract() forgets the pick as well: the next play of the list counts as a first one, and a
    // second stop in a row reports success as false.
    const auto pick = lastPicks_.extract(&list);
    return pick ? stopSound(list.variants[pick.mapped()], dispose) : ChannelReport{.success = false};
}

ChannelReport RKAudio::stopWithFadeOut(const SoundInfo& sound, double time, bool dispose)
{
    if (const auto player = olderPlayerOf(sound)) {
        if (player == MediaAPIType::singleSound)
            media_.stopSound();
        return {};
    }

    const Channels channels = channelsOf(sound);
    // A fading channel loses its owner at once, so a later pause or volume change for the record,
    // or the pause for a video, leaves the fade alone.
    for (const Channel channel : channels) {
        audio_.fadeOut(channel, time);
        owners_.erase(channel);
    }
    // If a channel was found above, the handle stays loaded, because the fade may still be playing
    // from it.
    if (dispose && channels.empty())
        loaded_.erase(&sound);
    return {};
}

ChannelReport RKAudio::stopBgm(bool dispose)
{
    return stopLoaded([](const SoundInfo& sound) { return sound.isBackground; }, dispose);
}

ChannelReport RKAudio::stopSfx(bool dispose)
{
    return stopLoaded([](const SoundInfo& sound) { return !sound.isBackground; }, dispose);
}

ChannelReport RKAudio::stopAll(bool dispose)
{
    return stopLoaded([](const SoundInfo&) { return true; }, dispose);
}

ChannelReport RKAudio::stopLoaded(bool (*isChosen)(const SoundInfo&), bool dispose)
{
    // Sounds that fade out add 0, so a total of 0 does not prove that nothing was playing.
    ChannelReport total;
    // Over a copy, since a stop may unload.
    for (const auto& [sound, handle] : decltype(loaded_)(loaded_))
        if (isChosen(*sound))
            total.count += stopSound(*sound, dispose).count;
    return total;
}

// Groups

void RKAudio::pauseGroup(const SoundGroup& group)
{
    for (const SoundInfo& sound : group.members)
        pauseSound(sound);
}

void RKAudio::resumeGroup(const SoundGroup& group)
{
    for (const SoundInfo& sound : group.members)
        resumeSound(sound);
}

void RKAudio::stopGroup(const SoundGroup& group, bool dispose)
{
    for (const SoundInfo& sound : group.members)
        stopSound(sound, dispose);
}

void RKAudio::muteGroup(const SoundGroup& group, bool keepPlaying)
{
    if (!keepPlaying)
        stopGroup(group);
    mutedGroups.insert(&group);
}

// Channels

ChannelReport RKAudio::stopChannels(const Channels& channels)
{
    // Erased before the stop, so that an entry written while stop() runs is kept.
    for (const Channel channel : channels)
        owners_.erase(channel);
    return onEach(channels, &engine::Audio::stop);
}

ChannelReport RKAudio::pauseChannels(const Channels& channels)
{
    // The owners stay in place, so that resumeSound() can find the paused channels again.
    return onEach(channels, &engine::Audio::pause);
}

ChannelReport RKAudio::resumeChannels(const Channels& channels)
{
    return onEach(channels, &engine::Audio::resume);
}

ChannelReport RKAudio::onEach(const Channels& channels, bool (engine::Audio::*operation)(Channel))
{
    ChannelReport report;
    // Three channels of which one returns false give a count of 2, and success stays true.
    for (const Channel channel : channels)
        if ((audio_.*operation)(channel))
            ++report.count;
    return report;
}

RKAudio::Channels RKAudio::channelsOf(const SoundInfo& sound) const
{
    Channels channels = ownedChannels();
    // at() cannot throw, since the channels are the keys of owners_. A record started twice may
    // own two channels, and both are returned.
    std::erase_if(channels, [&](Channel channel) { return owners_.at(channel) != &sound; });
    return channels;
}

RKAudio::Channels RKAudio::ownedChannels() const
{
    Channels channels;
    for (const auto& [channel, owner] : owners_)
        channels.push_back(channel);
    return channels;
}

// The switches

bool RKAudio::initEnableBgm()
{
    // Other audio turns the switch off in memory only: with true stored, this run reads false, and
    // a later start without other audio reads true again.
    return isBgmEnabled_ = settings_.readBool(kBgmKey, true) && !wasOtherAudioPlaying_;
}

bool RKAudio::initEnableSfx()
{
    return isSfxEnabled_ = settings_.readBool(kSfxKey, true) && !wasOtherAudioPlaying_;
}

void RKAudio::setEnableBgm(bool isEnabled, bool force)
{
    // exchange() compares with the value in memory, not the stored one. If other audio made the
    // switch read false while true is stored, setting false stores nothing unless force is given.
    if (std::exchange(isBgmEnabled_, isEnabled) == isEnabled && !force)
        return;
    settings_.write(kBgmKey, isEnabled);
    if (!isEnabled)
        stopBgm();
}

void RKAudio::setEnableSfx(bool isEnabled, bool force)
{
    // The bare switch is compared, not getEnableSfx(), so a running video does not count as a
    // change.
    if (std::exchange(isSfxEnabled_, isEnabled) == isEnabled && !force)
        return;
    settings_.write(kSfxKey, isEnabled);
    if (!isEnabled)
        stopSfx();
}

void RKAudio::onVideoStart()
{
    // A second start keeps the first list, which names the channels that have to be resumed.
    if (video_)
        return;

    // The stored switch is left alone, so that a kill during the video cannot lose the player's choice.
    video_ = Video{.paused = ownedChannels()};
    // Channels that do not report playing are dropped, so the end of the video does not resume
    // them.
    std::erase_if(video_->paused, [this](Channel channel) { return !audio_.isChannelPlaying(channel); });
    pauseChannels(video_->paused);
    // video_ is set by now, so getEnableSfx() is false and an effect requested while these stop is
    // refused.
    stopSfx();
}

void RKAudio::onVideoStop()
{
    // video_ is emptied before the resume, which lets effects play again. A stop without a start
    // does nothing.
    if (const auto video = std::exchange(video_, std::nullopt))
        resumeChannels(video->paused);
}

} // namespace rk
