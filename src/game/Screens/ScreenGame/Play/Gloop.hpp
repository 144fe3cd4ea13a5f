// One creature of a wave: a skeleton of one shape and one colour, under a generous touch area.
#pragma once

#include "engine/display/Rect.hpp"
#include "game/Configs/Goal.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/display/skeleton/RKSkeleton.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class Gloop;

/// Answers true to consume the touch.
using GloopListener = std::function<bool(Gloop&, const engine::TouchEvent&)>;

struct GloopConfig {
    GloopColor color = GloopColor::red;
    GloopShape shape = GloopShape::tri;
    GloopListener touchCallback;
};

/// Keeps every shape's skeleton and pictures loaded, so that no wave waits for a file.
class GloopArt {
public:
    explicit GloopArt(rk::RKLibrary& lib);

private:
    std::vector<std::shared_ptr<const engine::SkeletonData>> skeletons_;
    std::vector<rk::LoadedSheet> sheets_;
};

class Gloop : public engine::Group, public rk::RKGameObject {
public:
    /// From the gloop's position to the middle of its head.
    static constexpr engine::Point kHeadOffset{0, -24};

    Gloop(rk::RKLibrary& lib, GloopConfig config);

    GloopColor color() const { return config_.color; }
    GloopShape shape() const { return config_.shape; }
    bool isCorrect(const Goal& goal) const { return goal.fits(config_.color, config_.shape); }

    /// Whether it answers touches.
    bool isActive() const { return static_cast<bool>(touchListener_); }
    const engine::DisplayObject& touchArea() const { return touchArea_; }
    void deactivate() { touchListener_.reset(); }
    void finish();

    // These two do nothing once the gloop is deactivated.
    void animate();
    void complain();

    /// The hint that a wrong tap earns.
    void glow();
    void stopGlowing();
    bool isGlowing() const { return static_cast<bool>(glowImage_); }

private:
    void onStart() override;
    void onStop() override;

    rk::RKLibrary& lib_;
    GloopConfig config_;
    rk::RKSkeleton& skeleton_;
    engine::Rect& touchArea_;
    engine::Weak<engine::DisplayObject> glowImage_;
    engine::Subscription touchListener_;
};

} // namespace game
