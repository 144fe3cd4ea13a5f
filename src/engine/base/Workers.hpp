// Threads that take slow work, such as decoding, off the game's thread. They finish every job before they end.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class Workers {
public:
    explicit Workers(int count);

    /// Jobs begin in the order in which they came.
    template <class Job>
    void add(Job job)
    {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.emplace_back(std::move(job));
        }
        hasWork_.notify_one();
    }

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::packaged_task<void()>> waiting_;
    std::vector<std::jthread> threads_;
};

} // namespace engine
