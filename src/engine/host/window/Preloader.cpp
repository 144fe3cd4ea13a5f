#include "engine/host/window/Preloader.hpp"

namespace engine {
namespace {

constexpr int kWorkers = 3;
constexpr double kKeptBytes = 96.0 * 1024 * 1024;

} // namespace

Preloader::Preloader(Textures& textures)
    : workers_(kWorkers), listening_(textures.created.subscribe([this](const auto& texture) { add(texture); }))
{}

void Preloader::add(const std::shared_ptr<const Texture>& texture)
{
    workers_.add(texture->prepare());

    latest_.push_back(texture);
    for (latestBytes_ += texture->memorySize(); latestBytes_ > kKeptBytes; latest_.pop_front())
        latestBytes_ -= latest_.front()->memorySize();
}

} // namespace engine
