// Delayed calls. A timer fires at most once a frame, and never in the frame or the call that made it.
#pragma once

#include "engine/base/ErrorBoundary.hpp"
#include "engine/base/Pool.hpp"
#include "engine/base/Signal.hpp"
#include "engine/base/SweptList.hpp"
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
    /// What is fired: a delayed call of `performWithDelay`, or an object that fires itself and is scheduled again and
    /// again (a pausable timer), which is so spared a second object beside it. It ends with `owner`, or when
    /// `connected` is cleared.
    class Timer : public Connection::Link {
    public:
        Timer() = default;
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        virtual ~Timer() = default;

    private:
        friend class Timers;

        virtual void fire() = 0;

        // Read on every firing, after the connection: they fill its padding, and a class that derives from this one
        // can lay what its own firing reads in the rest of the first cache line.
        /// Counts the times that it was scheduled, so that what was scheduled before reads as ended.
        unsigned schedules_ = 0;
        double delay_ = 0;
        int firingsLeft_ = 0;
    };

    Timers(const Clock& clock, ErrorBoundary& errors) : clock_(clock), errors_(errors) {}

    /// Calls back every `delay` ms, until the iterations are done, the owner ends or the connection is cut.
    Connection performWithDelay(Lifetime owner, double delay, std::function<void()> callback, int iterations = 1);
    /// Fires the timer every `delay` ms, in place of what it was scheduled for before, and connects it. The timers
    /// hold it until it has ended.
    void schedule(std::shared_ptr<Timer> timer, double delay, int iterations = 1);

    /// Fires what is due, earliest first, and among timers due at one moment the oldest first.
    void update();

private:
    struct Delayed final : Timer {
        void fire() override { callback(); }

        std::function<void()> callback;
    };

    /// The moments at which the timers fire lie side by side, so that finding those that are due reads no timer.
    struct Entry {
        double due;
        /// Let go of as soon as an update finds it ended, so that dropping the entry later reads no timer.
        std::shared_ptr<Timer> timer;
        unsigned schedule;
    };

    struct IsLive {
        bool operator()(const Entry& entry) const { return Timers::isLive(entry); }
    };

    static bool isLive(const Entry& entry)
    {
        return entry.timer && entry.schedule == entry.timer->schedules_ && entry.timer->isLive();
    }

    /// Whether the entries that are due at `reached` are due in the order in which they lie.
    bool dueInOrder(double reached) const;
    /// Visits the entries that are due, among the first `count`, where they lie.
    void walkInPlace(std::size_t count, double reached);
    /// Fires the entry if it is still live, and lets go of its timer if it has ended.
    void visit(std::size_t place);
    void fire(std::size_t place);
    void letGoIfEnded(std::size_t place);
    /// Looks at a few timers that are not due, so that one cancelled long before its time lets go of its callback.
    void checkSome();

    const Clock& clock_;
    ErrorBoundary& errors_;
    Pool<Delayed> pool_;
    /// In the order of arrival. An update walks it, since it holds places in it.
    SweptList<Entry, IsLive> entries_;
    /// The places that one update finds due, when they are not due in order, lend their storage to the next.
    std::vector<std::size_t> dueStorage_;
    std::size_t nextChecked_ = 0;
    /// Whether every entry is due no earlier than the one before it.
    bool inOrder_ = true;
};

} // namespace engine
