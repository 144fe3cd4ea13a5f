/*
 * Keeps the list of playing sounds and moves it along with the clock. Calls that read or alter the
 * list first catch up with the time passed, so they act on current positions. Ended sounds leave
 * the list at once, but their callbacks wait in a queue for `update`. Starts and changes are
 * mirrored to the mixer when there is one.
 */
#include "engine/audio/Sources.hpp"

#include "engine/audio/mixer/Mixer.hpp"
#include "engine/base/ErrorBoundary.hpp"
#include "engine/time/Clock.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource Sources::start(const std::shared_ptr<Sound>& sound, PlayOptions options)
{
    if (!sound || !sound->format())
        return AudioSource::none;

    // Before the entry is added, or the new sound would be advanced by time that passed before it
    // began.
    catchUp();
    const AudioSource source{++startCount_};
    playing_.push_back({.source = source,
                        .sound = sound,
                        .playback = Playback(options),
                        .channel = options.channel,
                        .loops = options.loops,
                        .position = std::exchange(sound->resumePosition, 0),
                        .onComplete = std::move(options.onComplete)});
    sendToMixer(playing_.back());
    // After this call nothing refers into `playing_`, so a listener may start another sound and
    // make the list grow.
    began.emit(sound->path.filename().native());
    return source;
}

bool Sources::change(AudioSource source, const std::function<void(Playback&)>& change)
{
    catchUp();
    const auto entry = std::ranges::find(playing_, source, &Entry::source);
    if (entry == playing_.end())
        return false;

    change(entry->playback);
    if (mixer_)
        mixer_->change(source, change);
    // A stop thus frees its channel within this call, not in the next frame.
    retireEnded();
    return true;
}

const Playback* Sources::find(AudioSource source)
{
    catchUp();
    const auto entry = std::ranges::find(playing_, source, &Entry::source);
    return entry == playing_.end() ? nullptr : &entry->playback;
}

void Sources::setMasterVolume(double volume)
{
    masterVolume_ = toVolume(volume);
    sendMasterVolume();
}

void Sources::setSuspended(bool isSuspended)
{
    catchUp();
    isSuspended_ = isSuspended;
    // Neither holding nor releasing ends a sound, so the list stays as it is.
    for (const Entry& entry : playing_)
        change(entry.source, [isSuspended](Playback& playback) { playback.isHeld = isSuspended; });
    // Mutes what starts during the suspend, since such a sound is not held.
    sendMasterVolume();
}

void Sources::setMixer(Mixer* mixer)
{
    catchUp();
    mixer_ = mixer;
    sendMasterVolume();
    for (const Entry& entry : playing_)
        sendToMixer(entry);
}

void Sources::update()
{
    catchUp();
    // The queue is emptied first, so a callback that ends another sound adds to a fresh list,
    // served by a later `update`.
    for (const auto& ended : std::exchange(ended_, {}))
        errors_.run([&] { ended.first(ended.second); });
}

bool Sources::Entry::isAtEnd() const
{
    // With a length of 1000 ms and 2 loops the end is at 3000 ms. Negative loops never end. Adding
    // 1.0 makes the sum a double, so the largest int does not overflow.
    return loops >= 0 && position > sound->format()->length() * (loops + 1.0) - kTimeTolerance;
}

void Sources::catchUp()
{
    const double elapsed = clock_.now() - std::exchange(caughtUpAt_, clock_.now());
    if (elapsed <= 0)
        return;
    // At pitch 2, 500 ms of clock move the position by 1000 ms; if the duration has 200 ms left,
    // by 400.
    for (Entry& entry : playing_)
        entry.position += entry.playback.advance(elapsed) * entry.playback.pitch();
    retireEnded();
}

void Sources::retireEnded()
{
    // The mixer is not told: it reaches the same end by itself, a moment later, and so cuts off no tail.
    std::erase_if(playing_, [this](Entry& entry) {
        // Tested before the stop, so a sound that reaches its end just as its duration runs out
        // counts as completed.
        const bool completed = entry.isAtEnd();
        if (!completed && !entry.playback.isStopped())
            return false;

        // A stream of 1000 ms stopped at 2500, in its third round, goes on from 500.
        if (!completed && entry.sound->kind == Sound::Kind::stream)
            entry.sound->resumePosition = std::fmod(entry.position, entry.sound->format()->length());
        // Queued, not called: a callback that started a sound here would alter the list during the
        // erase.
        if (entry.onComplete)
            ended_.emplace_back(std::move(entry.onComplete), AudioEvent{entry.channel, completed});
        return true;
    });
}

void Sources::sendToMixer(const Entry& entry)
{
    if (mixer_)
        mixer_->start(entry.source, SoundReader(entry.sound, entry.loops, entry.position), entry.playback);
}

void Sources::sendMasterVolume()
{
    // `masterVolume_` itself is kept, so the level returns after the suspend.
    if (mixer_)
        mixer_->setMasterVolume(isSuspended_ ? 0 : masterVolume_);
}

} // namespace engine
