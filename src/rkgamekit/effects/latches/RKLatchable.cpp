/*
 * Runs a drag-and-latch cycle on one physics body, with one joint for the finger and another for
 * the pull to a target. Collisions keep the list of candidates, and the end of a touch picks one
 * of them and hands it to latchTo(). That call shuts touches off, sets the latch joint's target
 * and lets checkTravel() poll the body on a timer until it rests. The finishing step then turns
 * touches on again and reports the latch, while the joint stays to hold the object. Almost all of
 * this depends on `latchControlsActive_`.
 */
#include "rkgamekit/effects/latches/RKLatchable.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rk {
namespace {

using engine::Point;

/// The default joint holds the object firmly wherever it is pulled.
constexpr double kJointMaxForce = 1000000;
constexpr double kJointFrequency = 10000;
constexpr double kJointDampingRatio = 1;
/// A body that drags no heavier than this slows down soon after it is let go.
constexpr double kLinearDamping = 22;

// The checks of a latch's travel.
constexpr double kFirstCheck = 30;
// Checks are numbered from 1, so the eleventh is the last.
constexpr int kMostChecks = 11;
/// The sum of the speeds along both axes below which the object is at rest.
constexpr double kAtRest = 1;
/// Along the axis with the furthest to go: faster than this, the next check waits for the time that is left.
constexpr double kFastAlongAxis = 100;
constexpr double kWaitPerTimeLeft = 450;

void holdFirmly(engine::physics::TouchJoint& joint)
{
    joint.setMaxForce(kJointMaxForce);
    joint.setFrequency(kJointFrequency);
    joint.setDampingRatio(kJointDampingRatio);
}

} // namespace

// Only the pause and resume callbacks go to the base; onStart() and onStop() call the other two
// themselves, at the point where they fit. `config_` must be declared before `baseRect_`, which is
// built from it.
RKLatchable::RKLatchable(LatchableServices services, LatchableOptions options)
    : RKGameObject(
          services.objects, options.gameObject.notifications,
          {.onPause = options.gameObject.callbacks.onPause, .onResume = options.gameObject.callbacks.onResume}),
      physics_(services.physics), targets_(services.targets), config_(std::move(options)),
      baseRect_(add<engine::Rect>(engine::Size{config_.width, config_.height}, Point{config_.offsetX, config_.offsetY}))
{
    if (!config_.jointConfigurer)
        config_.jointConfigurer = holdFirmly;
    baseRect_.isVisible = false;
    // The rectangle is not drawn, so it has to be made hit-testable explicitly to catch touches.
    baseRect_.isHitTestable = true;

    if (config_.customBuilder) {
        if (*config_.customBuilder)
            (*config_.customBuilder)(*this);
        return;
    }
    // The corners of the touch area, which is all that the new group holds (and invisible, so counted apart).
    const engine::Bounds box = engine::Bounds::around({config_.offsetX, config_.offsetY}, baseRect_.size());
    // A 40 by 40 area without offset gives (-20, -20), (20, -20), (20, 20) and (-20, 20).
    const std::vector<Point> corners{
        {box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
    // As a sensor the body reports overlaps without being pushed away by what it meets, so it can
    // lie on top of a target.
    auto made =
        physics_.addBody(*this, {.type = engine::physics::BodyType::dynamic,
                                 .shape = config_.shape.value_or(corners),
                                 .isSensor = true,
                                 .filter = config_.collisionFilter.value_or(engine::physics::CollisionFilter{})});
    made->setGravityScale(0);
    made->setFixedRotation(true);
    made->setLinearDamping(kLinearDamping);
}

RKLatchable::~RKLatchable() = default;

// Looked up on each call and not kept, so a body that the owner adds later is found too. Null
// while there is none.
engine::physics::Body* RKLatchable::body() const
{
    return physics_.bodyOf(*this);
}

// The offset is added as it is, without the object's own rotation or scale.
Point RKLatchable::referencePoint() const
{
    return {x + baseRect_.x, y + baseRect_.y};
}

std::vector<engine::DisplayObject*> RKLatchable::latches() const
{
    std::vector<engine::DisplayObject*> live;
    for (const auto& latch : latches_)
        if (latch)
            live.push_back(latch.get());
    return live;
}

void RKLatchable::start(bool activate)
{
    // Stored before the start, because onStart() reads it.
    activateOnStart_ = activate;
    gameObject_start();
}

void RKLatchable::onStart()
{
    listenToTouches(true);
    // The body must exist by now for its collisions to be heard, as this is the only place that
    // subscribes to them.
    if (engine::physics::Body* own = body())
        collisionListener_ =
            own->collision.subscribe([this](const engine::physics::CollisionEvent& event) { onCollisionEvent(event); });
    setLatchControlsActive(activateOnStart_);
    if (config_.gameObject.callbacks.onStart)
        config_.gameObject.callbacks.onStart();
}

void RKLatchable::onStop()
{
    // The game's callback comes first, while the joints and the focus are still as they were.
    if (config_.gameObject.callbacks.onStop)
        config_.gameObject.callbacks.onStop();
    setLatchControlsActive(false);
    collisionListener_.reset();
    finishTouch();
    listenToTouches(false);
}

void RKLatchable::setLatchControlsActive(bool active)
{
    // Switching off lets go of the finger and both joints but keeps the candidates and the current
    // latch. Switching on makes no joint, so the object is not pulled back by itself. Overlaps
    // that begin or end while the controls are off are not recorded.
    latchControlsActive_ = active;
    if (!active) {
        finishTouch();
        removeJoint(latchJoint_);
    }
}

void RKLatchable::finishTouch()
{
    // Focus is given back only if a finger holds it, so repeated calls do no harm to another
    // object's focus.
    if (isFocused_) {
        releaseFocus(*isFocused_);
        isFocused_.reset();
    }
    removeJoint(dragJoint_);
}

void RKLatchable::listenToTouches(bool listening)
{
    if (!listening) {
        touchListener_.reset();
        return;
    }
    if (!touchListener_)
        touchListener_ = touch.subscribe([this](const engine::TouchEvent& event) { return onTouchEvent(event); });
}

// Null without a body, so callers check the result before they use it.
std::shared_ptr<engine::physics::TouchJoint> RKLatchable::newJoint(Point anchor)
{
    engine::physics::Body* own = body();
    if (!own)
        return nullptr;
    auto joint = physics_.newTouchJoint(*own, anchor);
    config_.jointConfigurer(*joint);
    return joint;
}

// Takes the member itself so as to clear it. A joint that has already ended is only let go, not
// removed from the world a second time.
void RKLatchable::removeJoint(std::shared_ptr<engine::physics::TouchJoint>& joint)
{
    if (!joint)
        return;
    if (joint->isAlive())
        physics_.removeJoint(*joint);
    joint.reset();
}

bool RKLatchable::onTouchEvent(const engine::TouchEvent& event)
{
    // False leaves the touch unhandled while the controls are off.
    if (!latchControlsActive_)
        return false;
    if (config_.onTouch)
        config_.onTouch(*this, event);
    // Joint targets, `referencePoint()` and the candidates' positions are all compared in the
    // parent's coordinates, so the touch is brought there first.
    const Point point = parent() ? parent()->contentToLocal(event.position()) : event.position();
    using engine::TouchPhase;
    if (event.phase == TouchPhase::began) {
        // A second finger takes the drag over.
        if (isFocused_)
            releaseFocus(*isFocused_);
        removeJoint(dragJoint_);
        // The old latch would otherwise pull against the finger.
        removeJoint(latchJoint_);
        takeFocus(event.id);
        isFocused_ = event.id;
        dragJoint_ = newJoint(point);
    } else if (isFocused_ == event.id) {
        if (event.phase == TouchPhase::moved) {
            if (dragJoint_ && dragJoint_->isAlive())
                dragJoint_->setTarget(point);
        } else {
            // Any phase other than began or moved ends the drag. The focus must be gone before
            // latchTo(), which does nothing while it is held.
            finishTouch();
            if (engine::DisplayObject* target = getPreferredLatch())
                latchTo(target);
        }
    }
    return true;
}

void RKLatchable::onCollisionEvent(const engine::physics::CollisionEvent& event)
{
    if (!latchControlsActive_)
        return;
    if (config_.onCollision)
        config_.onCollision(*this, event);
    if (!event.other)
        return;
    engine::DisplayObject& other = event.other->object();
    const auto target = targets_.of(other);
    if (!target || &other == this)
        return;
    if (event.phase == engine::physics::CollisionPhase::began) {
        // setCurrentLatch() adds to the same list, so the target may be there before its overlap
        // is reported.
        const bool known = std::ranges::any_of(latches_, [&](const auto& latch) { return latch.get() == &other; });
        if (config_.latchesTo.contains(target->latchType) && !known)
            latches_.emplace_back(other);
        if (config_.onHoverLatch)
            config_.onHoverLatch(*this, other, event);
    } else {
        // This drops even the current latch from the candidates; `currentLatch_` still remembers
        // it, so the object can return there.
        std::erase_if(latches_, [&](const auto& latch) { return latch.get() == &other; });
        if (config_.onUnhoverLatch)
            config_.onUnhoverLatch(*this, other, event);
    }
}

bool RKLatchable::hasPosition(const engine::DisplayObject* target) const
{
    return target && !target->hasEnded() && target->parent();
}

// Distance is the sum of both axes: from (100, 100), a target at (130, 110) is 40 away and one at
// (100, 135) is 35, so the second wins. On a tie the earlier candidate stays. The current latch is
// skipped in the search and serves only as the fallback.
engine::DisplayObject* RKLatchable::getPreferredLatch() const
{
    const Point from = referencePoint();
    engine::DisplayObject* best = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& latch : latches_) {
        engine::DisplayObject* candidate = latch.get();
        if (!hasPosition(candidate) || candidate == currentLatch_.get() || candidate == this)
            continue;
        const auto target = targets_.of(*candidate);
        if (target && target->latchFull)
            continue;
        const double distance = std::abs(candidate->x - from.x) + std::abs(candidate->y - from.y);
        if (distance < nearest) {
            nearest = distance;
            best = candidate;
        }
    }
    return best ? best : currentLatch_.get();
}

// Neither type nor fullness is checked here, and the target is not marked full: that is left to
// the game, as `targets_` is read-only.
void RKLatchable::setCurrentLatch(engine::DisplayObject& target)
{
    if (!latchControlsActive_ || !hasPosition(&target) || &target == currentLatch_.get() || &target == this)
        return;
    currentLatch_ = target;
    if (std::ranges::none_of(latches_, [&](const auto& latch) { return latch.get() == &target; }))
        latches_.emplace_back(target);
}

void RKLatchable::cleanLatches()
{
    std::erase_if(latches_, [this](const auto& latch) {
        if (!latch)
            return true;
        // The current latch stays even when full, which it may well be because of this very
        // object.
        if (latch.get() == currentLatch_.get())
            return false;
        const auto target = targets_.of(*latch);
        return !target || target->latchFull || !config_.latchesTo.contains(target->latchType);
    });
}

void RKLatchable::latchTo(engine::DisplayObject* target)
{
    if (!latchControlsActive_ || isFocused_)
        return;
    if (target)
        setCurrentLatch(*target);
    removeJoint(latchJoint_);
    finishTouch();
    // No touches while it travels.
    listenToTouches(false);

    // Held weakly, because the target may end during the travel; `onDidLatch` then gets null.
    engine::Weak<engine::DisplayObject> bound(target);
    const auto finish = [this, bound] {
        listenToTouches(true);
        if (config_.onDidLatch)
            config_.onDidLatch(*this, bound.get());
    };
    // With nowhere to go there is no joint, but both callbacks still come and touches are turned
    // on again.
    if (!hasPosition(target)) {
        if (config_.onLatch)
            config_.onLatch(*this, target);
        startTimer(kLatchTravel, 0, finish);
        return;
    }
    const Point destination = target->position();
    latchJoint_ = newJoint(referencePoint());
    if (latchJoint_)
        latchJoint_->setTarget(destination);
    if (config_.onLatch)
        config_.onLatch(*this, target);
    if (referencePoint() == destination)
        startTimer(kLatchTravel, 0, finish);
    else
        startTimer(kLatchTravel, kFirstCheck, [this, bound, finish] { checkTravel(1, bound, finish); });
}

void RKLatchable::checkTravel(int check, const engine::Weak<engine::DisplayObject>& target,
                              const std::function<void()>& finish)
{
    engine::physics::Body* own = body();
    // Losing the target or the body also has to finish, or the object would stay deaf to touches.
    if (!hasPosition(target.get()) || !own) {
        finish();
        return;
    }
    const Point velocity = own->linearVelocity();
    if (std::abs(velocity.x) + std::abs(velocity.y) < kAtRest || check == kMostChecks) {
        finish();
        return;
    }
    const Point from = referencePoint();
    const double ax = std::abs(target->x - from.x);
    const double ay = std::abs(target->y - from.y);
    const auto waitFor = [](double distance, double speed) {
        return std::abs(speed) > kFastAlongAxis ? kWaitPerTimeLeft * distance / std::abs(speed) : 0;
    };
    // The longer axis decides the wait: with 200 to go at speed 300 it is 450 * 200 / 300 = 300.
    // At a speed of 100 or less the next check has no delay.
    const double delay = ay <= ax ? waitFor(ax, velocity.x) : waitFor(ay, velocity.y);
    startTimer(kLatchTravel, delay, [this, target, finish, check] { checkTravel(check + 1, target, finish); });
}

} // namespace rk
