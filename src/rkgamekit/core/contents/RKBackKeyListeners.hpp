// What the back key does: one action at a time, a blocker that swallows the key, and quitting the app.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"

#include <functional>

namespace rk {

class RKBackKeyListeners {
public:
    RKBackKeyListeners(engine::Runtime& runtime, engine::Console& console) : runtime_(runtime), console_(console) {}

    /// Runs the action whenever the key goes up, until it is removed or replaced, or its owner ends.
    void addBackKeyListener(std::function<void()> action, engine::Lifetime owner = {});
    void removeBackKeyListener() { action_.reset(); }

    /// Keeps the platform from acting on the key.
    void addBackKeyBlocker();
    void removeBackKeyBlocker() { blocker_.reset(); }

    void addQuitAppEvent();
    void removeQuitAppEvent() { quit_.reset(); }

    /// For the first screen: the key quits while it is shown, and is swallowed after it has left.
    void addHomeBackKeyListener();
    void removeHomeBackKeyListener();

private:
    engine::Subscription onRelease(std::function<void()> action, engine::Lifetime owner = {});

    engine::Runtime& runtime_;
    engine::Console& console_;
    engine::Subscription action_;
    engine::Subscription blocker_;
    engine::Subscription quit_;
};

} // namespace rk
