/*
 * Lays a touch lock on a stack and wraps both endings of a transition, so that whichever comes
 * removes the lock before the caller's own handler runs.
 */
#include "game/Screens/LockingTouch.hpp"

#include "rkgamekit/core/contents/RKContentStack.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

#include <functional>

namespace game {

engine::TransitionParams lockingTouch(rk::RKContentStack& stack, engine::TransitionParams params)
{
    const engine::Weak lock = stack.insert(rk::newGlobalLocker(stack.services().screen, rk::RKContentStack::kMargin));
    for (std::function<void()>* ending : {&params.onComplete, &params.onCancel}) {
        *ending = [lock, then = std::move(*ending)] {
            // The stack may have destroyed the lock by now, which leaves the weak handle empty.
            if (lock)
                lock->removeSelf();
            if (then)
                then();
        };
    }
    return params;
}

} // namespace game
