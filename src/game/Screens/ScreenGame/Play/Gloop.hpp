// One creature of a wave: a skeleton of one shape and one colour, under a generous touch area.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/base/Signal.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "engine/fwd.hpp"
#include "game/Configs/Goal.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/fwd.hpp"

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

/// What a gloop stands on.
struct GloopServices {
    const rk::GameObjectServices& objects;
    rk::SkeletonServices& skeletons;
    const rk::RKStyle& style;
};

/// Keeps every shape's skeleton and pictures loaded, so that no wave waits for a file.
class GloopArt {
public:
    GloopArt(rk::SkeletonServices& skeletons, rk::Sheets& sheets);

private:
    std::vector<std::shared_ptr<const engine::SkeletonData>> skeletons_;
    std::vector<rk::LoadedSheet> sheets_;
};

class Gloop : public engine::Group, public rk::RKGameObject {
public:
    /// From the gloop's position to the middle of its head.
    static constexpr engine::Point kHeadOffset{0, -24};

    Gloop(const GloopServices& services, GloopConfig config);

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

    const rk::RKStyle& style_;
    GloopConfig config_;
    rk::RKSkeleton& skeleton_;
    engine::Rect& touchArea_;
    engine::Weak<engine::DisplayObject> glowImage_;
    engine::Subscription touchListener_;
};

} // namespace game
