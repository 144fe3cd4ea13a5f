// Keeps a change of screen from hitching: pictures are decoded on other threads from the moment they are asked for,
// and the latest ones are kept, so that what comes and goes (a sparkle, a card) is not decoded each time.
#pragma once

#include "engine/graphics/Textures.hpp"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Preloader {
public:
    explicit Preloader(Textures& textures);

private:
    void add(const std::shared_ptr<const Texture>& texture);
    void work(const std::stop_token& stop);

    std::deque<std::shared_ptr<const Texture>> latest_;
    double latestBytes_ = 0;

    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::packaged_task<Bitmap()>> waiting_;
    std::vector<std::jthread> workers_;
    Subscription listening_;
};

} // namespace engine
