/*
 * Builds a screen on its stack's object services and keeps a reference to that stack.
 */
#include "rkgamekit/core/contents/RKContent.hpp"

#include "rkgamekit/core/contents/RKContentStack.hpp"

namespace rk {

RKContent::RKContent(RKContentStack& stack, GameObjectNotifications notifications)
    : RKGameObject(stack.services().objects, notifications), stack_(stack)
{}

} // namespace rk
