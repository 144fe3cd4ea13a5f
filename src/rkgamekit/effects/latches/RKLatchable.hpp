// An object that a finger drags through a touch joint and that, let go, is pulled onto the nearest free target that
// it accepts, or back onto the one it came from, and held there. Its sensor body finds the targets that it overlaps.
//
//     auto& piece = board.insert(std::make_unique<rk::RKLatchable>(services, rk::LatchableOptions{
//         .width = 40, .height = 40, .latchesTo = {"slot"}}));
//     piece.start(true);
//
// The object is a game object: it stops and pauses with its owner, and its travel checks run on its own timer.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "engine/physics/World.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/effects/latches/LatchTargets.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rk {

class RKLatchable;

struct LatchableOptions {
    /// The touch area, centred at the offset within the object.
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
    std::set<std::string, std::less<>> latchesTo;
    /// The outline of the default body; the touch area's without it.
    std::optional<std::vector<engine::Point>> shape;
    std::optional<engine::physics::CollisionFilter> collisionFilter;
    /// Unset: the default body. A function: it gives the object its body. An empty function: no body, which the
    /// owner gives before turning the controls on.
    std::optional<std::function<void(RKLatchable&)>> customBuilder;
    /// Tunes every touch joint that the object makes; the default one holds firmly.
    std::function<void(engine::physics::TouchJoint&)> jointConfigurer;
    GameObjectConfig gameObject;
    // Each is called first, before the object handles what it tells.
    std::function<void(RKLatchable&, const engine::TouchEvent&)> onTouch;
    std::function<void(RKLatchable&, const engine::physics::CollisionEvent&)> onCollision;
    /// For an overlap with any body that has a latch type, accepted or not.
    std::function<void(RKLatchable&, engine::DisplayObject& other, const engine::physics::CollisionEvent&)>
        onHoverLatch;
    std::function<void(RKLatchable&, engine::DisplayObject& other, const engine::physics::CollisionEvent&)>
        onUnhoverLatch;
    /// The target may be none.
    std::function<void(RKLatchable&, engine::DisplayObject* target)> onLatch;
    std::function<void(RKLatchable&, engine::DisplayObject* target)> onDidLatch;
};

struct LatchableServices {
    const GameObjectServices& objects;
    engine::physics::World& physics;
    const LatchTargets& targets;
};

class RKLatchable : public engine::Group, public RKGameObject {
public:
    static constexpr const char* kLatchTravel = "kLatchTravel";

    RKLatchable(LatchableServices services, LatchableOptions options);
    ~RKLatchable() override;

    const LatchableOptions& config() const { return config_; }
    engine::Rect& baseRect() const { return baseRect_; }
    bool latchControlsActive() const { return latchControlsActive_; }
    engine::DisplayObject* currentLatch() const { return currentLatch_.get(); }
    /// The candidates that still live.
    std::vector<engine::DisplayObject*> latches() const;
    engine::physics::TouchJoint* dragJoint() const { return dragJoint_.get(); }
    engine::physics::TouchJoint* latchJoint() const { return latchJoint_.get(); }
    std::optional<engine::TouchId> isFocused() const { return isFocused_; }
    /// The centre of the touch area in the parent's coordinates.
    engine::Point referencePoint() const;

    /// Starts the object; its controls are live at once only when `activate` is true.
    void start(bool activate);
    void setLatchControlsActive(bool active);
    void finishTouch();
    /// The nearest free candidate, else the current latch, full or not.
    engine::DisplayObject* getPreferredLatch() const;
    void setCurrentLatch(engine::DisplayObject& target);
    /// Ignored while the controls are off or while a finger drags the object.
    void latchTo(engine::DisplayObject* target);
    /// Forgets the candidates that are full, have no latch type or one that is not accepted.
    void cleanLatches();

protected:
    void onStart() override;
    void onStop() override;

private:
    bool onTouchEvent(const engine::TouchEvent& event);
    void onCollisionEvent(const engine::physics::CollisionEvent& event);
    std::shared_ptr<engine::physics::TouchJoint> newJoint(engine::Point anchor);
    void removeJoint(std::shared_ptr<engine::physics::TouchJoint>& joint);
    void listenToTouches(bool listening);
    /// Each check is counted; the last finishes the latch whatever the speed.
    void checkTravel(int check, const engine::Weak<engine::DisplayObject>& target, const std::function<void()>& finish);
    bool hasPosition(const engine::DisplayObject* target) const;
    engine::physics::Body* body() const;

    engine::physics::World& physics_;
    const LatchTargets& targets_;
    LatchableOptions config_;
    engine::Rect& baseRect_;
    bool activateOnStart_ = false;
    bool latchControlsActive_ = false;
    engine::Weak<engine::DisplayObject> currentLatch_;
    std::vector<engine::Weak<engine::DisplayObject>> latches_;
    std::shared_ptr<engine::physics::TouchJoint> dragJoint_;
    std::shared_ptr<engine::physics::TouchJoint> latchJoint_;
    std::optional<engine::TouchId> isFocused_;
    engine::Subscription touchListener_;
    engine::Subscription collisionListener_;
};

} // namespace rk
