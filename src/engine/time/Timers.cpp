#include "engine/time/Timers.hpp"

#include "engine/base/Prefetch.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// With this many looked at in each update, a cancelled timer is dropped within a frame or two of a busy scene.
constexpr std::size_t kChecksPerUpdate = 64;
/// A firing reads the first lines of its timer, which is asked for this many entries ahead of its turn, so that many
/// timers come from memory at once rather than one after the other.
constexpr std::size_t kTimerFetchAhead = 16;
constexpr std::size_t kFiredBytes = 128;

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
    if (entries_.size() > 0 && !(entries_[entries_.size() - 1].due <= due))
        inOrder_ = false;
    entries_.add({due, std::move(timer), schedule});
}

void Timers::update()
{
    const auto walk = entries_.walk();
    const double reached = clock_.now() + kTimeTolerance;

    // A timer that is made while this runs lies beyond these places, and waits for the next update. Only a firing
    // moves an entry's moment, and only its own, so an entry that is due now was due when the update began.
    const std::size_t count = entries_.size();
    if (inOrder_ || dueInOrder(reached)) {
        walkInPlace(count, reached);
    } else {
        std::vector<std::size_t> due = std::exchange(dueStorage_, {});
        due.clear();
        for (std::size_t place = 0; place < count; ++place)
            if (entries_[place].due <= reached)
                due.push_back(place);
        std::ranges::stable_sort(due, {}, [this](std::size_t place) { return entries_[place].due; });
        for (const std::size_t place : due)
            visit(place);
        dueStorage_ = std::move(due);
        // The next update that walks them in place finds out whether they lie in order again.
        inOrder_ = false;
    }
    checkSome();
}

void Timers::walkInPlace(std::size_t count, double reached)
{
    // When all lie in the order of their moments, those that are due come first, and the walk ends at the first that
    // is not. Meanwhile it finds whether they still lie in order, for the next update.
    const bool dueFirst = inOrder_;
    bool inOrder = true;
    double previous = -std::numeric_limits<double>::infinity();
    const auto follow = [&](double due) {
        inOrder = inOrder && previous <= due;
        previous = due;
    };
    std::size_t place = 0;
    for (; place < count; ++place) {
        if (!(entries_[place].due <= reached)) {
            if (dueFirst)
                break;
            follow(entries_[place].due);
            continue;
        }
        if (place + kTimerFetchAhead < count && entries_[place + kTimerFetchAhead].due <= reached)
            prefetch(entries_[place + kTimerFetchAhead].timer.get(), kFiredBytes);
        visit(place);
        follow(entries_[place].due);
    }
    if (place < count) {
        // Those that were not reached lay in order, and nothing has moved them.
        follow(entries_[place].due);
        previous = entries_[count - 1].due;
    }
    for (std::size_t added = count; added < entries_.size(); ++added)
        follow(entries_[added].due);
    inOrder_ = inOrder;
}

bool Timers::dueInOrder(double reached) const
{
    double latest = -std::numeric_limits<double>::infinity();
    for (std::size_t place = 0, count = entries_.size(); place < count; ++place) {
        const double due = entries_[place].due;
        if (due <= reached) {
            if (due < latest)
                return false;
            latest = due;
        }
    }
    return true;
}

void Timers::visit(std::size_t place)
{
    // An earlier callback may have ended a later timer, so each is asked in its turn.
    if (isLive(entries_[place]))
        fire(place);
    letGoIfEnded(place);
}

void Timers::fire(std::size_t place)
{
    // The callback may add timers, which moves the entries, so that the timer is held by itself.
    Entry& entry = entries_[place];
    Timer& timer = *entry.timer;
    if (timer.firingsLeft_ != kForever && --timer.firingsLeft_ == 0)
        timer.connected = false;

    // Keep the beat, but do not catch up on beats that a long gap between frames has swallowed.
    const double now = clock_.now();
    const double next = entry.due + timer.delay_;
    entry.due = next <= now ? now + timer.delay_ : next;

    errors_.run([&timer] { timer.fire(); });
}

void Timers::letGoIfEnded(std::size_t place)
{
    if (isLive(entries_[place]))
        return;
    entries_.noteLiveness(false);
    // The timer may go with it, and whatever its callback held may add timers: nothing here is touched after this.
    const auto released = std::move(entries_[place].timer);
}

void Timers::checkSome()
{
    for (std::size_t checked = 0; checked < std::min(kChecksPerUpdate, entries_.size()); ++checked) {
        nextChecked_ = nextChecked_ + 1 < entries_.size() ? nextChecked_ + 1 : 0;
        letGoIfEnded(nextChecked_);
    }
}

} // namespace engine
