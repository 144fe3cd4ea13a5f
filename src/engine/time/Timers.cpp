#include "engine/time/Timers.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// With this many looked at in each update, a cancelled timer is dropped within a frame or two of a busy scene.
constexpr std::size_t kChecksPerUpdate = 64;

} // namespace

Connection Timers::performWithDelay(Lifetime owner, double delay, std::function<void()> callback, int iterations)
{
    auto timer = pool_.make();
    timer->owner = std::move(owner);
    timer->callback = std::move(callback);
    Connection connection(timer);
    schedule(std::move(timer), delay, iterations);
    return connection;
}

void Timers::schedule(std::shared_ptr<Timer> timer, double delay, int iterations)
{
    timer->delay_ = std::max(delay, 0.0);
    timer->firingsLeft_ = iterations < 0 ? 1 : iterations;
    timer->connected = true;
    const unsigned schedule = ++timer->schedules_;
    const double due = clock_.now() + timer->delay_;
    entries_.add({due, std::move(timer), schedule});
}

void Timers::update()
{
    const auto walk = entries_.walk();

    // A timer that is made while this runs lies beyond these places, and waits for the next update.
    std::vector<std::size_t> due = std::exchange(dueStorage_, {});
    due.clear();
    for (std::size_t place = 0, count = entries_.size(); place < count; ++place)
        if (entries_[place].due <= clock_.now() + kTimeTolerance)
            due.push_back(place);
    const auto dueAt = [this](std::size_t place) { return entries_[place].due; };
    if (!std::ranges::is_sorted(due, {}, dueAt))
        std::ranges::stable_sort(due, {}, dueAt);

    // An earlier callback may have ended a later timer, so each is asked in its turn.
    for (const std::size_t place : due) {
        if (isLive(entries_[place]))
            fire(place);
        entries_.noteLiveness(isLive(entries_[place]));
    }
    dueStorage_ = std::move(due);
    checkSome();
}

void Timers::fire(std::size_t place)
{
    // The callback may add timers, which moves the entries, so that the timer is held by itself.
    Entry& entry = entries_[place];
    Timer& timer = *entry.timer;
    if (timer.firingsLeft_ != kForever && --timer.firingsLeft_ == 0)
        timer.connected = false;

    // Keep the beat, but do not catch up on beats that a long gap between frames has swallowed.
    entry.due += timer.delay_;
    if (entry.due <= clock_.now())
        entry.due = clock_.now() + timer.delay_;

    errors_.run([&timer] { timer.fire(); });
}

void Timers::checkSome()
{
    for (std::size_t checked = 0; checked < std::min(kChecksPerUpdate, entries_.size()); ++checked) {
        nextChecked_ = nextChecked_ + 1 < entries_.size() ? nextChecked_ + 1 : 0;
        entries_.noteLiveness(isLive(entries_[nextChecked_]));
    }
}

} // namespace engine
