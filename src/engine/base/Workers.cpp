#include "engine/base/Workers.hpp"

namespace engine {

Workers::Workers(int count)
{
    for (int thread = 0; thread < count; ++thread)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::work(const std::stop_token& stop)
{
    // A stop is heeded only when nothing waits, so no job is left with a promise that nobody keeps.
    std::unique_lock lock(mutex_);
    while (hasWork_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        auto job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace engine
