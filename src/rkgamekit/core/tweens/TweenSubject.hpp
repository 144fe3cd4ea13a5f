// The object of a tween, seen as a set of numbered channels. A display object has most of them; the two interfaces here
// add the rest, to a display object or to anything else.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/fwd.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace rk {

/// Something with a physics body.
class VelocityAccessors : public virtual engine::Tracked {
public:
    virtual engine::Point getLinearVelocity() const = 0;
    virtual void setLinearVelocity(engine::Point velocity) = 0;
};

/// Something that aims at a point, as a camera or a joint does.
class TargetAccessors : public virtual engine::Tracked {
public:
    virtual engine::Point getTarget() const = 0;
    virtual void setTarget(engine::Point target) = 0;
};

// clang-format off
enum class TweenChannel : std::uint8_t {
    x, y, width, height, xScale, yScale, alpha, rotation,
    maskX, maskY, maskScaleX, maskScaleY, maskRotation,
    vx, vy, targetX, targetY,
};
// clang-format on

class TweenSubject {
public:
    explicit TweenSubject(engine::Tracked& object);

    /// Nothing else may be called once this is false.
    bool exists() const { return !lifetime_.hasEnded(); }

    /// Nothing when the object lacks the channel.
    std::optional<double> read(TweenChannel channel) const;
    /// The target's coordinates wait for `commit`, so that the object never sees half a move.
    void write(TweenChannel channel, double value);
    void commit();

private:
    /// Null unless the channel is a plain number of the display object or of its mask.
    double* fieldOf(TweenChannel channel) const;

    /// What only a body or an aim has, apart, so that a display object's tween stays small.
    struct Others {
        VelocityAccessors* body;
        TargetAccessors* aim;
        std::optional<engine::Point> nextTarget;
    };

    engine::Lifetime lifetime_;
    engine::DisplayObject* display_;
    /// Null when the object has neither a body nor an aim.
    std::unique_ptr<Others> others_;
};

} // namespace rk
