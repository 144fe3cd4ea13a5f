// A row, a column or a diagonal of markers, each empty or full, that shows a level as the number of full markers.
//
//     auto stars = newDiscreteIndicator(style, {.levels = {star, star, star}, .offset = {.x = 30}, .initialLevel = 2});
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace rk {

struct LevelMarker {
    ImageDescriptor emptyImage;
    ImageDescriptor fullImage;
};

struct IndicatorOffset {
    /// The step from one marker to the next.
    double x = 0;
    double y = 0;
    /// When given, the whole span over which the markers are spread, in place of the step.
    std::optional<double> width;
    std::optional<double> height;
};

struct DiscreteIndicatorOptions {
    std::vector<LevelMarker> levels;
    IndicatorOffset offset;
    int initialLevel = 1;
};

/// One marker: its empty picture, and its full one above.
class IndicatorMarker : public engine::Group {
public:
    IndicatorMarker(std::unique_ptr<engine::DisplayObject> emptyImage,
                    std::unique_ptr<engine::DisplayObject> fullImage);

    /// Shows the full picture, or the empty one.
    void setFull(bool isFull);
    bool isFull() const { return fullImage_ && fullImage_->isVisible; }

private:
    engine::DisplayObject* emptyImage_;
    engine::DisplayObject* fullImage_;
};

class DiscreteIndicator : public engine::Group {
public:
    explicit DiscreteIndicator(const RKStyle& style, const DiscreteIndicatorOptions& options);

    /// Fills that many markers from the first, and empties the rest. The level is held to the number of markers.
    void setLevel(int level);

    /// In their order.
    std::vector<IndicatorMarker*> markers;
};

std::unique_ptr<DiscreteIndicator> newDiscreteIndicator(const RKStyle& style, const DiscreteIndicatorOptions& options);

} // namespace rk
