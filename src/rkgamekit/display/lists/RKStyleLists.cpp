// The styled constructors of lists and of what goes with them.
#include "engine/display/Image.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <utility>
#include <vector>

namespace rk {

// A coordinate that the caller leaves out falls back on the screen's centre, not on the style; the
// orientation, mask file and offsets are the style's alone.
std::unique_ptr<RKScrollList> RKStyle::newTableView(const TableViewParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kTableView, "newTableView");
    // An optional counts as given by being set, so the caller's own border of 0 still beats the
    // styled one.
    const auto either = [](std::optional<double> own, std::optional<double> styled) { return own ? own : styled; };
    // Designated initializers must follow the order in which `ScrollListOptions` declares its
    // fields. The focus is disabled when either the caller or the style asks for it, so neither
    // can switch it back on for the other.
    ScrollListOptions listOptions{.numItems = options.numItems,
                                  .itemCallback = options.itemCallback,
                                  .centerX = options.x.value_or(screen_.centerX),
                                  .centerY = options.y.value_or(screen_.centerY),
                                  .initialFocus = options.initialFocus,
                                  .scrollMaskFile = style.mask,
                                  .disableFocus = options.disableFocus || style.disableFocus,
                                  .disableLazy = options.disableLazy,
                                  .xOffset = style.xOffset,
                                  .yOffset = style.yOffset,
                                  .leftBorder = either(options.leftBorder, style.leftBorder),
                                  .rightBorder = either(options.rightBorder, style.rightBorder),
                                  .topBorder = either(options.topBorder, style.topBorder),
                                  .bottomBorder = either(options.bottomBorder, style.bottomBorder),
                                  .sectionHeaderCallback = options.sectionHeaderCallback,
                                  .sectionSizeCallback = options.sectionSizeCallback,
                                  .headerPreviousOffSet = style.headerPreviousOffSet,
                                  .headerNextOffSet = style.headerNextOffSet};

    auto list = std::make_unique<RKScrollList>(engine_, screen_, style.orientation, std::move(listOptions));
    // The constructor has already put the mask at the list's centre. The style may move each
    // coordinate by itself; a list whose style names no mask file has none to move.
    if (list->mask) {
        list->mask->x = style.maskX.value_or(list->mask->x);
        list->mask->y = style.maskY.value_or(list->mask->y);
    }
    return list;
}

std::unique_ptr<PageMarker> RKStyle::newPageMarker(const PageMarkerParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kPageMarker, "newPageMarker");
    std::vector<PageMarker::Dot> dots;
    // With a page number below 1 there are no plain dots, and the marker consists of the current
    // dot alone.
    for (int page = 1; page <= options.pageNumber; ++page)
        dots.push_back(newImage(style.defaultImage));

    const engine::Point step{options.xOffset, options.yOffset};
    auto marker = std::make_unique<PageMarker>(std::move(dots), newImage(style.overImage), step);
    marker->setPosition({options.x.value_or(screen_.centerX), options.y.value_or(screen_.screenBottom)});
    return marker;
}

std::unique_ptr<ScrollView> RKStyle::newScrollView(const ScrollViewParams& options) const
{
    auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kScrollView, "newScrollView");
    // These fields are overwritten whatever the resolved style holds: left out by the caller, they
    // take the screen's edges and size. The scrolled size has no such fallback and comes from the
    // caller as it is.
    style.top = options.top.value_or(screen_.screenTop);
    style.left = options.left.value_or(screen_.screenLeft);
    style.width = options.width.value_or(screen_.screenWidth);
    style.height = options.height.value_or(screen_.screenHeight);
    style.scrollWidth = options.scrollWidth;
    style.scrollHeight = options.scrollHeight;
    return std::make_unique<ScrollView>(engine_, style);
}

CellStyle RKStyle::getCellStyle(const Style<CellStyle>& style, const StyleSheetSource& styleSheet) const
{
    // Only resolves: the caller gets plain values, and no display object is made.
    return styles_.resolveStyle(style, styleSheet, sections::kCell, "getCellStyle");
}

} // namespace rk
