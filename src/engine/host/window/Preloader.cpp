#include "engine/host/window/Preloader.hpp"

#include "engine/Engine.hpp"
#include "engine/host/Memory.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr int kWorkers = 3;
/// How much is kept that nothing uses. In square content units, so that the same pictures fit at any sharpness: at two
/// pixels to the unit it comes to 6 MB.
constexpr double kUnusedArea = 600 * 600;
/// Nor more than the pictures in use leave of this, 19 MB at two pixels to the unit. A screen that needs much, as a
/// level does while it starts under its cards, keeps nothing else.
constexpr double kKeptArea = 1100 * 1100;

bool isUnused(const std::shared_ptr<const Texture>& texture)
{
    return texture.use_count() == 1;
}

double areaOf(const Texture& texture)
{
    return texture.size().width * texture.size().height;
}

} // namespace

Preloader::Preloader(Engine& engine)
    : workers_(kWorkers), listening_(engine.textures.created.subscribe([this](const auto& texture) { add(texture); })),
      watchingFrames_(engine.runtime.enterFrame.subscribe([this](const FrameEvent&) { dropLongestUnused(); }))
{
    returnLargeBlocksWhenFreed();
}

void Preloader::add(const std::shared_ptr<const Texture>& texture)
{
    dropLongestUnused();
    workers_.add(texture->prepare());
    kept_.push_back(texture);
}

void Preloader::dropLongestUnused()
{
    std::ranges::stable_partition(kept_, isUnused);

    double usedArea = 0;
    double unusedArea = 0;
    for (const auto& texture : kept_)
        (isUnused(texture) ? unusedArea : usedArea) += areaOf(*texture);
    const double allowed = std::clamp(kKeptArea - usedArea, 0.0, kUnusedArea);
    if (unusedArea <= allowed)
        return;
    for (; unusedArea > allowed && !kept_.empty() && isUnused(kept_.front()); kept_.pop_front())
        unusedArea -= areaOf(*kept_.front());
    returnFreeMemory();
}

} // namespace engine
