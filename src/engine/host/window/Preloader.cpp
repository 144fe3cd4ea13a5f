#include "engine/host/window/Preloader.hpp"

namespace engine {
namespace {

constexpr int kWorkers = 3;
constexpr double kKeptBytes = 96.0 * 1024 * 1024;

} // namespace

Preloader::Preloader(Textures& textures)
    : listening_(textures.created.subscribe([this](const auto& texture) { add(texture); }))
{
    for (int worker = 0; worker < kWorkers; ++worker)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Preloader::add(const std::shared_ptr<const Texture>& texture)
{
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(texture->prepare());
    }
    hasWork_.notify_one();

    latest_.push_back(texture);
    for (latestBytes_ += texture->memorySize(); latestBytes_ > kKeptBytes; latest_.pop_front())
        latestBytes_ -= latest_.front()->memorySize();
}

void Preloader::work(const std::stop_token& stop)
{
    // A stop is heeded only when nothing waits, so no texture is left with a promise that nobody keeps.
    std::unique_lock lock(mutex_);
    while (hasWork_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        auto decode = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        decode();
        lock.lock();
    }
}

} // namespace engine
