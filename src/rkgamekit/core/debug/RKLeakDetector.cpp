/*
 * Runs a repeating timer that prints the tracked objects which the weak table still finds. start
 * and stop work on one named timer and a flag, so new options take effect only after a stop. A
 * report opens and closes with the same stamp.
 */
#include "rkgamekit/core/debug/RKLeakDetector.hpp"

#include <fmt/format.h>

#include <cmath>
#include <typeinfo>
#include <utility>

namespace rk {
namespace {

constexpr const char* kLeakDetector = "kLeakDetector";

std::string describe(const engine::Tracked& object)
{
    // The cast to void gives the address of the complete object, whichever base class the
    // reference came through.
    return fmt::format("{}: {}", typeid(object).name(), dynamic_cast<const void*>(&object));
}

} // namespace

void RKLeakDetector::start(LeakDetectorOptions options)
{
    if (std::exchange(isStarted_, true))
        return;
    // The options are copied into the callback, because the rounds go on after this call has
    // returned.
    const auto round = [this, options] { report(options); };
    startTimer(kLeakDetector, options.delay, round, engine::kForever);
}

void RKLeakDetector::stop()
{
    isStarted_ = false;
    stopTimer(kLeakDetector);
}

void RKLeakDetector::report(const LeakDetectorOptions& options) const
{
    const std::string stamp = fmt::format("{} {:.0f}", describe(*this), std::floor(clock_.wallTime()));
    console_.print("= RKLeakDetector START = : " + stamp);
    for (const auto& object : tracked_.keys()) {
        if (object && options.print)
            options.print(*object);
        else if (object)
            console_.print(describe(*object));
    }
    console_.print("= RKLeakDetector  END  = : " + stamp);
}

} // namespace rk
