// The records and options of paged lists, page markers, scroll views and cells.
#pragma once

#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/display/lists/Axis.hpp"
#include "rkgamekit/display/lists/ScrollListOptions.hpp"
#include "rkgamekit/display/lists/ScrollView.hpp"
#include "rkgamekit/display/style/Style.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rk {

/// What is not explained here is in ScrollListOptions.
struct TableViewStyle {
    ListOrientation orientation = ListOrientation::horizontal;
    /// A picture that masks the list, and where its centre lies; by default on the list's.
    std::string mask;
    std::optional<double> maskX;
    std::optional<double> maskY;
    double xOffset = 0;
    double yOffset = 0;
    bool disableFocus = false;
    std::optional<double> leftBorder;
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
};

struct TableViewParams {
    Style<TableViewStyle> style;
    StyleSheetSource styleSheet;
    int numItems = 0;
    ItemBuilder itemCallback;
    int initialFocus = 1;
    /// Where the focused item is centred; on the screen when absent.
    std::optional<double> x;
    std::optional<double> y;
    /// The style may disable it too.
    bool disableFocus = false;
    bool disableLazy = false;
    /// The style's when absent.
    std::optional<double> leftBorder;
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;
    SectionHeaderBuilder sectionHeaderCallback;
    SectionSize sectionSizeCallback;
};

struct PageMarkerStyle {
    /// The dot of any page, and that of the current one.
    ImageDescriptor defaultImage;
    ImageDescriptor overImage;
};

struct PageMarkerParams {
    Style<PageMarkerStyle> style;
    StyleSheetSource styleSheet;
    int pageNumber = 0;
    /// The row's centre; in the middle of the screen's bottom edge when absent.
    std::optional<double> x;
    std::optional<double> y;
    /// The step from one dot to the next.
    double xOffset = 10;
    double yOffset = 0;
};

/// These replace the style's own. The window is the screen's when absent.
struct ScrollViewParams {
    Style<ScrollViewStyle> style;
    StyleSheetSource styleSheet;
    std::optional<double> top;
    std::optional<double> left;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scrollWidth;
    std::optional<double> scrollHeight;
};

/// The library only keeps cell styles. Whoever draws cells derives a record of their own from this one.
struct CellRecord {
    virtual ~CellRecord() = default;
};

using CellStyle = std::shared_ptr<const CellRecord>;

} // namespace rk
