// Delayed calls. A timer fires at most once a frame, and never in the frame or the call that made it.
#pragma once

#include "engine/base/ErrorBoundary.hpp"
#include "engine/base/Pool.hpp"
#include "engine/base/Signal.hpp"
#include "engine/time/Clock.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A number of iterations: without end.
inline constexpr int kForever = 0;

class Timers {
public:
    Timers(const Clock& clock, ErrorBoundary& errors) : clock_(clock), errors_(errors) {}

    /// Calls back every `delay` ms, until the iterations are done, the owner ends or the connection is cut.
    Connection performWithDelay(Lifetime owner, double delay, std::function<void()> callback, int iterations = 1);

    /// Fires what is due, earliest first, and among timers due at one moment the oldest first.
    void update();

private:
    struct Timer : Connection::Link {
        std::function<void()> callback;
        double delay = 0;
        int firingsLeft = 0;
    };

    /// The moments at which the timers fire lie side by side, so that finding those that are due reads no timer.
    struct Entry {
        double due;
        std::shared_ptr<Timer> timer;
    };

    void fire(std::size_t place);
    /// Looks at a few timers that are not due, so that one cancelled long before its time lets go of its callback.
    void checkSome();
    /// Drops the timers that have ended. Never while an update runs, since it holds places in `entries_`.
    void sweep();

    const Clock& clock_;
    ErrorBoundary& errors_;
    Pool<Timer> pool_;
    /// In the order of arrival.
    std::vector<Entry> entries_;
    /// The places that one update finds due lend their storage to the next.
    std::vector<std::size_t> dueStorage_;
    std::size_t nextChecked_ = 0;
    int updatesRunning_ = 0;
    /// An update has met a timer that has ended.
    bool hasEnded_ = false;
};

} // namespace engine
