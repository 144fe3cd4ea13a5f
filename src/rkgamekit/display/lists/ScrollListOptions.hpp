// What a scroll list is made from.
#pragma once

#include "rkgamekit/display/lists/ScrollListItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rk {

using ItemBuilder = std::function<std::unique_ptr<ScrollListItem>(int index, int section)>;
using SectionHeaderBuilder = std::function<std::unique_ptr<engine::DisplayObject>(int section)>;
using SectionSize = std::function<int(int section)>;

struct ScrollListOptions {
    /// With sections, the number of sections.
    int numItems = 0;
    ItemBuilder itemCallback;
    /// The point of the list on which the focused item is centred.
    double centerX = 0;
    double centerY = 0;
    int initialFocus = 1;
    /// A picture that masks the whole list, around its centre; empty for none.
    std::string scrollMaskFile;
    /// Scrolls freely, with momentum, instead of snapping to an item.
    bool disableFocus = false;
    /// Makes all items at once, instead of each as it nears the screen.
    bool disableLazy = false;
    /// The gap before each item. Only the one along the list counts.
    double xOffset = 0;
    double yOffset = 0;

    // Positions on the screen that the content's edges may not come inside of.
    std::optional<double> leftBorder;
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;

    // A list has sections when it has both callbacks and `disableLazy`.
    SectionHeaderBuilder sectionHeaderCallback;
    SectionSize sectionSizeCallback;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
};

} // namespace rk
