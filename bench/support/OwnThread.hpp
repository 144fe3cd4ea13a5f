// An object that is made, used and destroyed on a thread of its own, one job at a time, while the caller waits. For
// what must not share a thread with the rest, such as a second OpenGL library's window.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace bench {

template <class Object>
class OwnThread {
public:
    template <class... Arguments>
    explicit OwnThread(Arguments... arguments)
        : thread_([this, arguments...] {
              std::optional<Object> object(std::in_place, arguments...);
              for (;;) {
                  std::unique_lock lock(mutex_);
                  changed_.wait(lock, [this] { return job_ || stopping_; });
                  if (!job_)
                      return;
                  (*job_)(*object);
                  job_.reset();
                  changed_.notify_all();
              }
          })
    {}
    ~OwnThread()
    {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
    }
    OwnThread(const OwnThread&) = delete;
    OwnThread& operator=(const OwnThread&) = delete;

    /// Runs the job on the object's thread and returns when it is done.
    void run(std::function<void(Object&)> job)
    {
        std::unique_lock lock(mutex_);
        job_ = std::move(job);
        changed_.notify_all();
        changed_.wait(lock, [this] { return !job_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::function<void(Object&)>> job_;
    bool stopping_ = false;
    // Last, so that it starts after the rest is made and is joined before the rest goes.
    std::jthread thread_;
};

} // namespace bench
