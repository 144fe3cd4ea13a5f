// The lock that a screen lays over its stack while something moves, so that no touch lands in the middle of it.
#pragma once

#include "engine/time/Transitions.hpp"
#include "rkgamekit/fwd.hpp"

namespace game {

/// Lays a lock over the stack, which the returned transition removes when it completes or is cancelled. Each lock is
/// its own, so that no screen can open another's, or leave one behind.
engine::TransitionParams lockingTouch(rk::RKContentStack& stack, engine::TransitionParams params);

} // namespace game
