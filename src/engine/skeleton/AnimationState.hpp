// Plays animations on numbered tracks, one at a time on each, and lays them on a skeleton, the higher track over the
// lower. Times are seconds.
//
// An animation that does not loop leaves its track when it ends, after laying on its last values. So those stay where
// nothing else writes, and whatever plays beneath it shows again.
#pragma once

#include "engine/skeleton/SkeletonData.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// How long the animations of one kind of skeleton take to give way to each other.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : skeletonData(std::move(data)) {}

    const std::shared_ptr<const SkeletonData> skeletonData;

    /// False when one of the two does not exist.
    bool setMix(std::string_view from, std::string_view to, double duration);
    /// 0 unless it was set.
    double mix(const Animation& from, const Animation& to) const;

private:
    std::map<std::pair<const Animation*, const Animation*>, double> mixes_;
};

struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    /// Since its start, through all its loops.
    double time = 0;
};

/// They run once the change that they tell of is done, so they may set, add and clear.
struct AnimationCallbacks {
    std::function<void(const TrackEntry&, int track)> onStart;
    /// The animation has ended, or was replaced or cleared.
    std::function<void(const TrackEntry&, int track)> onEnd;
    /// It has reached its end for the `count`th time.
    std::function<void(const TrackEntry&, int track, int count)> onComplete;
    std::function<void(const TrackEntry&, int track, const AnimationEvent&)> onEvent;
};

class AnimationState {
    // The private part comes first, so that what every frame reads opens the object.
    struct Queued {
        TrackEntry entry;
        /// In the time of the one before it.
        double startsAt;
    };

    struct Track {
        int index;
        std::optional<TrackEntry> current;
        bool hasAdvanced = false;
        /// What is giving way to the current one, or has just ended and is laid on for the last time.
        std::optional<TrackEntry> previous;
        double mixDuration = 0;
        std::vector<Queued> queue;
        /// Where each timeline's key search ended, of the current and the previous animation. Laying a pose on
        /// changes nothing that shows, so they change in `apply` too.
        mutable std::vector<KeyPlace> keyPlaces;
        mutable std::vector<KeyPlace> previousKeyPlaces;
    };

    struct Notice {
        enum class Kind { start, end, complete, event };

        Kind kind;
        TrackEntry entry;
        int track;
        int count = 0;
        const AnimationEvent* event = nullptr;
    };

    /// Makes the track when there is none yet.
    Track& trackAt(int index);
    void begin(Track& track, const TrackEntry& entry);
    void end(Track& track);
    void updateTrack(Track& track, double elapsed);
    void advance(Track& track, double time);
    void deliverNotices();

    // What every frame reads comes first and together: the tracks lie in one block, by their numbers.
    std::vector<Track> tracks_;
    std::vector<Notice> notices_;
    std::size_t delivered_ = 0;
    const AnimationStateData& data_;

public:
    /// The data must outlive the state.
    explicit AnimationState(const AnimationStateData& data) : data_(data) {}

    AnimationCallbacks callbacks;

    // Both answer false, and change nothing, when there is no such animation.

    /// Replaces what runs and what waits on the track.
    bool setAnimationByName(int track, std::string_view name, bool loop);
    /// Starts when the one before it ends, or ends its loop, less their mix. On an empty track it starts now.
    bool addAnimationByName(int track, std::string_view name, bool loop);
    void clearTracks();

    /// Null when nothing runs on the track. It holds until a track is set, added to or cleared.
    const TrackEntry* getCurrent(int track) const;

    void update(double elapsed);
    /// The pose must be one of the data's skeleton.
    void apply(Pose& pose) const;
};

} // namespace engine
