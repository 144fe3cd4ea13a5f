/*
 * Reads and writes the channels of an object whose abilities are found out at run time. The
 * constructor looks for a display object, a velocity and a target point, and each channel then
 * goes to the part that has it. Plain fields, sizes and velocities are written at once, while
 * target coordinates wait for `commit`. The pointers kept here are raw, so the object has to be
 * alive whenever a channel is used.
 */
#include "rkgamekit/core/tweens/TweenSubject.hpp"

#include "engine/display/DisplayObject.hpp"

#include <utility>

namespace rk {
namespace {

using enum TweenChannel;

/// The point with the channel's coordinate replaced.
engine::Point with(engine::Point point, TweenChannel channel, double value)
{
    (channel == vx || channel == targetX ? point.x : point.y) = value;
    return point;
}

} // namespace

TweenSubject::TweenSubject(engine::Tracked& object)
    : lifetime_(object.lifetime()), display_(dynamic_cast<engine::DisplayObject*>(&object))
{
    auto* const body = dynamic_cast<VelocityAccessors*>(&object);
    auto* const aim = dynamic_cast<TargetAccessors*>(&object);
    // Made only for objects that have a velocity or a target, so the rest do without the
    // allocation.
    if (body || aim)
        others_ = std::make_unique<Others>(Others{body, aim, std::nullopt});
}

std::optional<double> TweenSubject::read(TweenChannel channel) const
{
    if (const double* field = fieldOf(channel))
        return *field;
    if (display_ && (channel == width || channel == height))
        return channel == width ? display_->width() : display_->height();
    VelocityAccessors* const body = others_ ? others_->body : nullptr;
    TargetAccessors* const aim = others_ ? others_->aim : nullptr;
    if (body && (channel == vx || channel == vy))
        return channel == vx ? body->getLinearVelocity().x : body->getLinearVelocity().y;
    if (aim && (channel == targetX || channel == targetY))
        return channel == targetX ? aim->getTarget().x : aim->getTarget().y;
    // An empty result makes the tween leave the channel out.
    return std::nullopt;
}

// A channel that the object lacks is ignored. Velocity (3, 4) with `vx` 10 is sent as (10, 4). For
// a target at (5, 5), `targetX` 8 and then `targetY` 9 build up (8, 9), which `commit` sends in
// one call.
void TweenSubject::write(TweenChannel channel, double value)
{
    if (double* field = fieldOf(channel))
        *field = value;
    else if (display_ && channel == width)
        display_->setWidth(value);
    else if (display_ && channel == height)
        display_->setHeight(value);
    else if (!others_)
        return;
    else if (others_->body && (channel == vx || channel == vy))
        others_->body->setLinearVelocity(with(others_->body->getLinearVelocity(), channel, value));
    else if (others_->aim && (channel == targetX || channel == targetY))
        others_->nextTarget = with(others_->nextTarget.value_or(others_->aim->getTarget()), channel, value);
}

void TweenSubject::commit()
{
    // Asked before it is written, since most tweens have no target point.
    if (others_ && others_->nextTarget)
        others_->aim->setTarget(*std::exchange(others_->nextTarget, std::nullopt));
}

double* TweenSubject::fieldOf(TweenChannel channel) const
{
    if (!display_)
        return nullptr;
    // Looked up on each call, so when a mask is taken away in mid-tween, writes to its channels
    // have no effect.
    auto& mask = display_->mask;
    switch (channel) {
    case x: return &display_->x;
    case y: return &display_->y;
    case xScale: return &display_->xScale;
    case yScale: return &display_->yScale;
    case alpha: return &display_->alpha;
    case rotation: return &display_->rotation;
    case maskX: return mask ? &mask->x : nullptr;
    case maskY: return mask ? &mask->y : nullptr;
    case maskScaleX: return mask ? &mask->xScale : nullptr;
    case maskScaleY: return mask ? &mask->yScale : nullptr;
    case maskRotation: return mask ? &mask->rotation : nullptr;
    default: return nullptr;
    }
}

} // namespace rk
