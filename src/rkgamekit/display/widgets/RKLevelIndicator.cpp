/*
 * Spaces a run of markers evenly and shows a level by filling them from the first one on. The
 * constructor places the markers and then hands the initial level to setLevel, which later changes
 * go through too. Each marker only switches the visibility of its two pictures.
 */
#include "rkgamekit/display/widgets/RKLevelIndicator.hpp"

#include "engine/display/Image.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <algorithm>

namespace rk {

IndicatorMarker::IndicatorMarker(std::unique_ptr<engine::DisplayObject> emptyImage,
                                 std::unique_ptr<engine::DisplayObject> fullImage)
    : emptyImage_(emptyImage ? &insert(std::move(emptyImage)) : nullptr),
      fullImage_(fullImage ? &insert(std::move(fullImage)) : nullptr)
{}

void IndicatorMarker::setFull(bool isFull)
{
    // Either picture may be missing; the marker then shows nothing in that state.
    if (emptyImage_)
        emptyImage_->isVisible = !isFull;
    if (fullImage_)
        fullImage_->isVisible = isFull;
}

DiscreteIndicator::DiscreteIndicator(const RKStyle& style, const DiscreteIndicatorOptions& options)
{
    const int count = static_cast<int>(options.levels.size());
    // Four markers have three gaps, so a width of 120 gives steps of 40: 0, 40, 80, 120. A single
    // marker would give zero gaps, hence the floor of 1 before the division.
    const double gaps = std::max(1, count - 1);
    const double xStep = options.offset.width ? *options.offset.width / gaps : options.offset.x;
    const double yStep = options.offset.height ? *options.offset.height / gaps : options.offset.y;

    for (int i = 0; i < count; ++i) {
        const LevelMarker& level = options.levels[static_cast<std::size_t>(i)];
        auto& marker = add<IndicatorMarker>(style.newImage(level.emptyImage), style.newImage(level.fullImage));
        marker.setPosition({i * xStep, i * yStep});
        markers.push_back(&marker);
    }
    setLevel(options.initialLevel);
}

void DiscreteIndicator::setLevel(int level)
{
    const int full = std::clamp(level, 0, static_cast<int>(markers.size()));
    for (int i = 0; i < static_cast<int>(markers.size()); ++i)
        markers[static_cast<std::size_t>(i)]->setFull(i < full);
}

std::unique_ptr<DiscreteIndicator> newDiscreteIndicator(const RKStyle& style, const DiscreteIndicatorOptions& options)
{
    return std::make_unique<DiscreteIndicator>(style, options);
}

} // namespace rk
