// The first version's table views, page markers, scroll views and cells.
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/old/RKStyleV1.hpp"

namespace rk {

// Resolves the style here, overrides the fields that this version does not read, and leaves the
// building of the list to `current_`.
std::unique_ptr<RKScrollList> RKStyleV1::newTableView(const TableViewV1Params& options) const
{
    auto style = resolve(options.style, options.styleSheet, sections::kTableView, "newTableView");
    // Only the caller may disable the focus, and there are no section headers to offset.
    style.disableFocus = false;
    style.headerPreviousOffSet = style.headerNextOffSet = 0;
    // Takes over the caller's fields as the current params hold them; the assignments below then
    // replace some of them, so they must come after this copy.
    TableViewParams params = options;
    params.style = style;
    // The style is already a full record, so there is nothing left to look up in a sheet.
    params.styleSheet = {};
    // Without borders in the options, the list takes the style's.
    params.leftBorder = params.rightBorder = params.topBorder = params.bottomBorder = std::nullopt;
    return current_.newTableView(params);
}

std::unique_ptr<PageMarker> RKStyleV1::newPageMarker(const PageMarkerParams& options) const
{
    auto style = resolve(options.style, options.styleSheet, sections::kPageMarker, "newPageMarker");
    // Both pictures are cleared of rotation, so that a marker does not turn when it changes from
    // one to the other.
    style.defaultImage = unturned(style.defaultImage);
    style.overImage = unturned(style.overImage);
    PageMarkerParams params = options;
    // The resolved record replaces the caller's style, which might otherwise be looked up again,
    // without the changes made above.
    params.style = style;
    params.styleSheet = {};
    return current_.newPageMarker(params);
}

std::unique_ptr<ScrollView> RKStyleV1::newScrollView(const ScrollViewV1Params& options) const
{
    const auto style = resolve(options.style, options.styleSheet, sections::kScrollView, "newScrollView");
    // Made by the first widget library, not by `current_`. Each missing side or size is taken from
    // the screen by itself: with only a `top` of 50, the view starts at the screen's left edge and
    // has the full screen width and height. The style gives no more than the background colour,
    // its hiding and the mask.
    return widget_->newScrollView({.top = options.top.value_or(screen_.screenTop),
                                   .left = options.left.value_or(screen_.screenLeft),
                                   .width = options.width.value_or(screen_.screenWidth),
                                   .height = options.height.value_or(screen_.screenHeight),
                                   .scrollWidth = options.scrollWidth,
                                   .scrollHeight = options.scrollHeight,
                                   .horizontalScrollDisabled = options.horizontalScrollDisabled,
                                   .verticalScrollDisabled = options.verticalScrollDisabled,
                                   .friction = options.friction,
                                   .backgroundColor = style.backgroundColor,
                                   .hideBackground = style.hideBackground,
                                   .maskFile = style.maskFile});
}

// Only resolves the record and builds nothing; the default sheet is checked for the cell section
// as in the constructors.
CellStyle RKStyleV1::getCellStyle(const Style<CellStyle>& style, const StyleSheetSource& styleSheet) const
{
    return resolve(style, styleSheet, sections::kCell, "getCellStyle");
}

} // namespace rk
