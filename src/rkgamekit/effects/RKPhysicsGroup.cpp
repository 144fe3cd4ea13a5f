/*
 * Turns each new coordinate into a distance for the children: after setX(-120), setX(-100) shifts
 * them by 20.
 */
#include "rkgamekit/effects/RKPhysicsGroup.hpp"

namespace rk {

void RKPhysicsGroup::setX(double value)
{
    // Must come before the store, since getX() still has to give the old value.
    moveChildren({value - getX(), 0});
    x_ = value;
}

void RKPhysicsGroup::setY(double value)
{
    moveChildren({0, value - getY()});
    y_ = value;
}

void RKPhysicsGroup::moveChildren(engine::Point distance)
{
    if (distance == engine::Point{})
        return;
    for (const auto& child : children())
        child->translate(distance);
}

} // namespace rk
