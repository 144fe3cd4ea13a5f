// An animated skeleton, drawn from sprite sheets. Its animations play on states, which are layers: a gloop swims on
// one, takes its colour on another and complains on a third, and where two key the same thing the stronger one shows.
#pragma once

#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/display/skeleton/SkeletonConfig.hpp"
#include "rkgamekit/display/skeleton/SkeletonServices.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

class RKSkeleton : public engine::Skeleton, public RKGameObject {
public:
    RKSkeleton(SkeletonServices& services, SkeletonConfig config);

    // These two throw for an animation that no state lists. On a started game object the animation shows at once.

    /// Replaces what runs on that track of the animation's state.
    void setAnimationByName(std::string_view name, bool loop, int track = 0);
    /// Queues it behind what runs there.
    void addAnimationByName(std::string_view name, bool loop, int track = 0);
    void stopAllAnimations();
    /// Also goes back to the setup pose.
    void changeSkin(std::string_view skin);

    /// Null when nothing runs there.
    const engine::TrackEntry* getCurrentAnimationData(std::string_view stateName, int track = 0) const;
    /// The names of the states, strongest first.
    std::vector<std::string> stateOrder() const;

    /// Moves every state on and shows the result. A game object does so by itself in each frame.
    void update(double seconds);

protected:
    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;

private:
    struct Layer {
        std::string name;
        engine::AnimationState state;
    };

    void addLayer(const std::string& name, const AnimationStateConfig& config);
    std::unique_ptr<engine::DisplayObject> newImage(const engine::Attachment& attachment) const;
    void play(bool (engine::AnimationState::*how)(int, std::string_view, bool), std::string_view name, bool loop,
              int track);
    void showPose();
    void listenToFrames();
    void onFrame(const engine::FrameEvent& event);
    void warnOfMissing(std::string_view operation, std::string_view name) const;

    SkeletonServices& services_;
    const SkeletonConfig config_;
    engine::AnimationStateData stateData_;
    /// Strongest first, in one block; none is added after the constructor, so the states stay where they are.
    std::vector<Layer> layers_;
    std::map<std::string, engine::AnimationState*, std::less<>> stateForAnimation_;
    /// From the start of a game object to its stop.
    bool drawsItself_ = false;
    engine::Subscription enterFrameListener_;
    /// Absent until the first frame after a start or a resume, so that a pause is not played back.
    std::optional<double> lastFrameTime_;
};

} // namespace rk
