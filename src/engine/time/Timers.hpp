// Delayed calls. A timer fires at most once a frame, and never in the frame or the call that made it.
#pragma once

#include "engine/base/CallbackList.hpp"
#include "engine/base/ErrorBoundary.hpp"
#include "engine/base/Signal.hpp"
#include "engine/time/Clock.hpp"

#include <functional>

namespace engine {

/// A number of iterations: without end.
inline constexpr int kForever = 0;

class Timers {
public:
    Timers(const Clock& clock, ErrorBoundary& errors) : clock_(clock), errors_(errors) {}

    /// Calls back every `delay` ms, until the iterations are done, the owner ends or the connection is cut.
    Connection performWithDelay(Lifetime owner, double delay, std::function<void()> callback, int iterations = 1);

    /// Fires what is due, earliest first.
    void update();

private:
    struct Timer : Connection::Link {
        std::function<void()> callback;
        double delay = 0;
        double due = 0;
        int firingsLeft = 0;
    };

    void fire(Timer& timer);

    const Clock& clock_;
    ErrorBoundary& errors_;
    CallbackList<Timer> timers_;
};

} // namespace engine
