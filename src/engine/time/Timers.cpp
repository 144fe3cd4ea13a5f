#include "engine/time/Timers.hpp"

#include <algorithm>
#include <vector>

namespace engine {

Connection Timers::performWithDelay(Lifetime owner, double delay, std::function<void()> callback, int iterations)
{
    const auto timer = std::make_shared<Timer>();
    timer->owner = std::move(owner);
    timer->callback = std::move(callback);
    timer->delay = std::max(delay, 0.0);
    timer->due = clock_.now() + timer->delay;
    timer->firingsLeft = iterations < 0 ? 1 : iterations;
    timers_.add(timer);
    return Connection(timer);
}

void Timers::update()
{
    const CallbackList<Timer>::Walk walk(timers_);
    std::vector<Timer*> due;
    timers_.forEach([&](Timer& timer) {
        if (timer.due <= clock_.now() + kTimeTolerance)
            due.push_back(&timer);
    });
    if (!std::ranges::is_sorted(due, {}, &Timer::due))
        std::ranges::stable_sort(due, {}, &Timer::due);

    for (Timer* timer : due)
        if (timer->isLive())
            fire(*timer);
}

void Timers::fire(Timer& timer)
{
    if (timer.firingsLeft != kForever && --timer.firingsLeft == 0)
        timer.connected = false;

    // Keep the beat, but do not catch up on beats that a long gap between frames has swallowed.
    timer.due += timer.delay;
    if (timer.due <= clock_.now())
        timer.due = clock_.now() + timer.delay;

    errors_.run(timer.callback);
}

} // namespace engine
