// What a skeleton object is made from.
#pragma once

#include "engine/fwd.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rk {

/// One layer of a skeleton. The callbacks are those of engine::AnimationCallbacks, with the skeleton in front.
struct AnimationStateConfig {
    /// The animations that play on this layer.
    std::vector<std::string> animations;
    std::function<void(RKSkeleton&, const engine::TrackEntry&, int track)> onStart;
    std::function<void(RKSkeleton&, const engine::TrackEntry&, int track)> onEnd;
    std::function<void(RKSkeleton&, const engine::TrackEntry&, int track, int count)> onComplete;
    std::function<void(RKSkeleton&, const engine::TrackEntry&, int track, const engine::AnimationEvent&)> onEvent;
};

/// Where an attachment's picture is found.
struct AttachmentNames {
    std::string imageName;
    std::string sheetName;
};

struct SkeletonConfig {
    /// The skeleton's file in the resources.
    std::string json;
    /// What stands before a sheet's name in the path of its texture, and in the module path of its table.
    std::string baseImageSheetFolder;
    std::string baseSheetInfoPath;
    /// Without it, "hero/arm" is the frame "arm" of the sheet "Hero-sheet".
    std::function<AttachmentNames(const std::string& attachment)> namesFromDataPath;
    std::map<std::string, AnimationStateConfig> animationStates;
    /// The states, strongest first. One that is not listed is stronger than all of these.
    std::vector<std::string> zIndex;
    /// The seconds that one animation takes to give way to another.
    std::map<std::string, std::map<std::string, double>> mixes;
    /// Makes the skeleton animate itself while it is alive. Otherwise its owner calls `update`.
    std::optional<GameObjectConfig> gameObject;
    /// Runs in each of those frames, before the states move.
    std::function<void(RKSkeleton&, const engine::FrameEvent&)> enterFrameCallback;
};

} // namespace rk
