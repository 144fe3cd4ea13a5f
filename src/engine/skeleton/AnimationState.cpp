/*
 * Moves each track's entry on in time, starts queued entries when they are due, and lays the
 * results on a pose. Time enters through `update`; `apply` only reads where the entries stand. An
 * entry that leaves becomes its track's `previous`, which `apply` lays down at full weight beneath
 * the incoming one. Notices gather in `notices_` and go out once the tracks are done changing,
 * since callbacks may change `tracks_` themselves.
 */
#include "engine/skeleton/AnimationState.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Times are sums of frames, so a moment counts as reached when it is this close.
constexpr double kTolerance = 1e-9;
/// Before the first key of any animation.
constexpr double kBeforeStart = -1;

/// How often the entry has reached its end.
int completions(const TrackEntry& entry)
{
    const double duration = entry.animation->duration;
    if (!entry.loop || duration <= 0)
        return entry.time + kTolerance >= duration ? 1 : 0;
    // The cap comes before the cast, since casting a double beyond the range of int is undefined.
    // With a duration of 2, a time of 5 gives 2.
    return static_cast<int>(std::min<double>((entry.time + kTolerance) / duration, std::numeric_limits<int>::max()));
}

bool repeats(const TrackEntry& entry)
{
    return entry.loop && entry.animation->duration > 0;
}

/// Where the entry stands within its animation.
double timeInLoop(const TrackEntry& entry)
{
    const double duration = entry.animation->duration;
    return repeats(entry) ? std::fmod(entry.time + kTolerance, duration) : std::min(entry.time + kTolerance, duration);
}

/// When the entry next reaches its end.
double endOf(const TrackEntry& entry)
{
    return entry.animation->duration * (repeats(entry) ? completions(entry) + 1.0 : 1.0);
}

} // namespace

bool AnimationStateData::setMix(std::string_view from, std::string_view to, double duration)
{
    const std::pair pair{skeletonData->findAnimation(from), skeletonData->findAnimation(to)};
    if (!pair.first || !pair.second)
        return false;
    mixes_[pair] = std::max(0.0, duration);
    return true;
}

double AnimationStateData::mix(const Animation& from, const Animation& to) const
{
    const auto found = mixes_.find({&from, &to});
    return found == mixes_.end() ? 0 : found->second;
}

bool AnimationState::setAnimationByName(int index, std::string_view name, bool loop)
{
    const Animation* animation = data_.skeletonData->findAnimation(name);
    if (!animation)
        return false;

    Track& track = trackAt(index);
    // Asked before `begin` replaces the current entry. Without a mix the old one must not be laid
    // on once more, so `previous` goes as well.
    const bool cutsOff = track.current && data_.mix(*track.current->animation, *animation) == 0;
    track.queue.clear();
    begin(track, {animation, loop});
    if (cutsOff)
        track.previous.reset();
    deliverNotices();
    return true;
}

bool AnimationState::addAnimationByName(int index, std::string_view name, bool loop)
{
    const Animation* animation = data_.skeletonData->findAnimation(name);
    if (!animation || !getCurrent(index))
        return setAnimationByName(index, name, loop);

    Track& track = trackAt(index);
    const TrackEntry before = track.queue.empty() ? *track.current : track.queue.back().entry;
    // A loop of 2 seconds at time 3 ends next at 4, so a mix of 0.5 gives 3.5. At time 3.8 that
    // has passed, and 3.8 is taken instead.
    const double startsAt = endOf(before) - data_.mix(*before.animation, *animation);
    track.queue.push_back({.entry = {animation, loop}, .startsAt = std::max(startsAt, before.time)});
    return true;
}

void AnimationState::clearTracks()
{
    for (Track& track : tracks_)
        end(track);
    // The tracks go before the notices are delivered, so that a track set by `onEnd` is not swept
    // away.
    tracks_.clear();
    deliverNotices();
}

const TrackEntry* AnimationState::getCurrent(int index) const
{
    const auto track = std::ranges::lower_bound(tracks_, index, {}, &Track::index);
    return track != tracks_.end() && track->index == index && track->current ? &*track->current : nullptr;
}

void AnimationState::update(double elapsed)
{
    for (Track& track : tracks_)
        updateTrack(track, elapsed > 0 ? elapsed : 0);
    deliverNotices();
}

void AnimationState::apply(Pose& pose) const
{
    for (const Track& track : tracks_) {
        if (track.previous)
            track.previous->animation->apply(pose, timeInLoop(*track.previous), 1, track.previousKeyPlaces);
        if (const auto& entry = track.current) {
            // With a mix of 0.4 the weight is 0.25 at time 0.1. Without a mix the comparison
            // fails, so nothing is divided by zero.
            const double weight = entry->time < track.mixDuration ? entry->time / track.mixDuration : 1;
            entry->animation->apply(pose, timeInLoop(*entry), weight, track.keyPlaces);
        }
    }
}

AnimationState::Track& AnimationState::trackAt(int index)
{
    const auto track = std::ranges::lower_bound(tracks_, index, {}, &Track::index);
    // Inserting at the bound keeps the tracks sorted, as the binary searches need. It may move
    // other tracks, which ends references to them.
    return track != tracks_.end() && track->index == index ? *track : *tracks_.insert(track, {.index = index});
}

void AnimationState::begin(Track& track, const TrackEntry& entry)
{
    // The mix is read while the outgoing entry is still current; `end` empties it.
    track.mixDuration = track.current ? data_.mix(*track.current->animation, *entry.animation) : 0;
    end(track);
    track.current = entry;
    // Only after `end` has handed the old places to `previousKeyPlaces`.
    track.keyPlaces.assign(entry.animation->timelines.size(), 0);
    track.hasAdvanced = false;
    notices_.push_back({Notice::Kind::start, entry, track.index});
}

void AnimationState::end(Track& track)
{
    if (!track.current)
        return;
    notices_.push_back({Notice::Kind::end, *track.current, track.index});
    track.previous = std::exchange(track.current, std::nullopt);
    std::swap(track.previousKeyPlaces, track.keyPlaces);
}

void AnimationState::updateTrack(Track& track, double elapsed)
{
    // `previous` moves on without `advance`, so a fading animation reports no events or
    // completions. It is dropped when the mix is over, or in the update after its track ended.
    if (track.previous && track.current && track.current->time + elapsed < track.mixDuration)
        track.previous->time += elapsed;
    else
        track.previous.reset();
    if (!track.current)
        return;

    const double time = track.current->time + elapsed;
    if (!track.queue.empty() && time + kTolerance >= track.queue.front().startsAt) {
        // One change in a frame, so that even an animation without length gets to lay on its values.
        const Queued next = track.queue.front();
        track.queue.erase(track.queue.begin());
        const double overshoot = std::max(0.0, time - next.startsAt);
        // If the next one starts at 3.5 and the current one ends at 4, an update to 4.3 takes the
        // old one to 4 and the new one to 0.8.
        advance(track, std::min(time, endOf(*track.current)));
        begin(track, next.entry);
        advance(track, overshoot);
        return;
    }

    advance(track, time);
    // Asks for `loop` and not `repeats`, so a looping animation without length stays on its track.
    if (!track.current->loop && completions(*track.current) > 0)
        end(track);
}

void AnimationState::advance(Track& track, double time)
{
    TrackEntry& entry = *track.current;
    // The first step counts from before the start, so that events at time 0 are told and an
    // animation without length completes once.
    const bool isFirst = !std::exchange(track.hasAdvanced, true);
    const int countBefore = isFirst ? 0 : completions(entry);
    const double from = isFirst ? kBeforeStart : timeInLoop(entry);
    entry.time = time;

    const auto noteEvents = [&](double after, double upTo) {
        for (const AnimationEvent& event : entry.animation->events)
            if (event.time > after && event.time <= upTo)
                notices_.push_back({Notice::Kind::event, entry, track.index, 0, &event});
    };
    const int count = completions(entry);
    if (count == countBefore)
        return noteEvents(from, timeInLoop(entry));

    // In a loop of 2, a step from 1.5 to 2.5 tells the events up to 2, then the completion, then
    // the events up to 0.5. A step over several ends tells one completion, with the latest count.
    noteEvents(from, entry.animation->duration);
    notices_.push_back({Notice::Kind::complete, entry, track.index, count});
    if (repeats(entry))
        noteEvents(kBeforeStart, timeInLoop(entry));
}

void AnimationState::deliverNotices()
{
    // A callback may bring more, and deliver them itself; the shared count keeps them all in order.
    while (delivered_ < notices_.size()) {
        // A copy, since a callback may add notices and so move the vector's storage. The count
        // goes up before the call, so that a nested delivery goes on with the next notice.
        const Notice notice = notices_[delivered_++];
        if (notice.kind == Notice::Kind::start && callbacks.onStart)
            callbacks.onStart(notice.entry, notice.track);
        else if (notice.kind == Notice::Kind::end && callbacks.onEnd)
            callbacks.onEnd(notice.entry, notice.track);
        else if (notice.kind == Notice::Kind::complete && callbacks.onComplete)
            callbacks.onComplete(notice.entry, notice.track, notice.count);
        else if (notice.kind == Notice::Kind::event && callbacks.onEvent)
            callbacks.onEvent(notice.entry, notice.track, *notice.event);
    }
    notices_.clear();
    delivered_ = 0;
}

} // namespace engine
