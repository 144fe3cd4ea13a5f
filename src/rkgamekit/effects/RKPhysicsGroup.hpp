// A group for bodies: moving it moves each of its children instead of its own frame, so that every body's own
// position changes and the physics world sees the move. The group itself stays where it was made.
//
//     auto& level = stage.insert(rk::RKPhysicsGroup::newGroup());
//     level.setX(-120);   // scrolls every crate in it, and their bodies with them
#pragma once

#include "engine/display/Group.hpp"

#include <memory>
#include <optional>

namespace rk {

class RKPhysicsGroup : public engine::Group {
public:
    static std::unique_ptr<RKPhysicsGroup> newGroup() { return std::make_unique<RKPhysicsGroup>(); }

    /// Moves every child there is now by the change since the last value; its own children follow it.
    void setX(double value);
    void setY(double value);
    /// The last values given, 0 before the first.
    double getX() const { return x_.value_or(0); }
    double getY() const { return y_.value_or(0); }

private:
    void moveChildren(engine::Point distance);

    std::optional<double> x_;
    std::optional<double> y_;
};

} // namespace rk
