/*
 * Holds three separate subscriptions to the runtime's key event, for an action, a blocker and
 * quitting. The action and the quit handler share onRelease, which waits for the back key to go
 * up, while the blocker consumes that key in every phase. The two home methods swap the blocker
 * for the quit handler and back.
 */
#include "rkgamekit/core/contents/RKBackKeyListeners.hpp"

namespace rk {

using engine::KeyEvent;

void RKBackKeyListeners::addBackKeyListener(std::function<void()> action, engine::Lifetime owner)
{
    if (action_)
        console_.print("WARNING :: RKBackkeyListener :: Already has a back button listener, removing old one first");
    action_ = onRelease(std::move(action), std::move(owner));
}

void RKBackKeyListeners::addBackKeyBlocker()
{
    blocker_ = runtime_.key.subscribe([](const KeyEvent& event) { return event.keyName == engine::kBackKey; });
}

void RKBackKeyListeners::addQuitAppEvent()
{
    quit_ = onRelease([this] { runtime_.requestExit(); });
}

void RKBackKeyListeners::addHomeBackKeyListener()
{
    removeBackKeyBlocker();
    addQuitAppEvent();
}

void RKBackKeyListeners::removeHomeBackKeyListener()
{
    removeQuitAppEvent();
    addBackKeyBlocker();
}

engine::Subscription RKBackKeyListeners::onRelease(std::function<void()> action, engine::Lifetime owner)
{
    return runtime_.key.connect(std::move(owner), [action = std::move(action)](const KeyEvent& event) {
        // The press returns false here, so only the release counts as handled.
        if (event.keyName != engine::kBackKey || event.phase != engine::KeyPhase::up)
            return false;
        action();
        return true;
    });
}

} // namespace rk
