// Lists, again and again, those of the tracked objects that are still alive: what should have ended shows up.
#pragma once

#include "engine/base/Console.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/core/util/WeakTables.hpp"

#include <functional>
#include <variant>

namespace rk {

struct LeakDetectorOptions {
    /// Milliseconds between two lists.
    double delay = 500;
    /// By default an object's type and address go to the console.
    std::function<void(const engine::Tracked&)> print;
};

class RKLeakDetector : public TimerControls {
public:
    RKLeakDetector(RKTimer& timer, const engine::Console& console)
        : TimerControls(timer), clock_(timer.clock), console_(console)
    {}

    /// Does nothing while the detector runs.
    void start(LeakDetectorOptions options = {});
    void stop();

    void track(const engine::Tracked& object) { tracked_.set(object, {}); }
    void untrack(const engine::Tracked& object) { tracked_.erase(object); }
    void untrackAll() { tracked_ = {}; }

private:
    void report(const LeakDetectorOptions& options) const;

    const engine::Clock& clock_;
    const engine::Console& console_;
    WeakDictionary<const engine::Tracked, std::monostate> tracked_;
    bool isStarted_ = false;
};

} // namespace rk
