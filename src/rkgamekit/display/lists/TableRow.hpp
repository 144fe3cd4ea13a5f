// One row of a table view: an optional colour behind everything, a released and a pressed background picture, and the
// content that the list's callback made, always the last child. A recycled row keeps all but its content.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rk {

/// Answers a tap on a row; what it returns tells whether the touch is consumed.
using TableRowRelease = std::function<bool(const engine::TouchEvent& event)>;

/// How every row of a list looks and answers.
struct TableRowLook {
    /// The files of the released and the pressed background; empty for none.
    std::string defaultImage;
    std::string over;
    /// The size at which those pictures are shown; their own when absent.
    std::optional<double> bgWidth;
    std::optional<double> bgHeight;
    /// The left edge of the background pictures, in the row.
    double offsetX = 0;
    /// Of a rectangle as wide as the content area and as high as a row, behind all the rest.
    std::optional<engine::Color> backgroundColor;
    TableRowRelease onRelease;
    /// Those of the list.
    double top = 0;
    double bottom = 0;
};

class TableRow : public engine::Group {
public:
    /// Makes the backgrounds. The content comes with `showContent`.
    TableRow(engine::Engine& engine, const TableRowLook& look, double rowSize, int id);

    /// Puts the content in place of the present one.
    void showContent(std::unique_ptr<engine::DisplayObject> content);
    /// Shows the pressed picture, or the released one. A row without a pressed picture stays as it is.
    void showOver(bool isOver);
    bool hasOver() const { return over != nullptr; }
    /// A row that shows a category's header hides its backgrounds and takes no taps.
    void showAsHeader(bool isHeader);
    bool isHeader() const { return isHeader_; }

    /// The number of the entry that the row shows, from 1.
    int id;
    TableRowRelease onRelease;
    double top;
    double bottom;
    double offsetX;
    /// True while the row holds the touch.
    bool isFocus = false;
    /// The backgrounds, or null.
    engine::DisplayObject* defaultImage = nullptr;
    engine::DisplayObject* over = nullptr;
    engine::DisplayObject* colorRect = nullptr;
    /// The list's listener of the row's touches.
    engine::Connection touchHandling;

private:
    void showBackgrounds();

    bool isOver_ = false;
    bool isHeader_ = false;
};

} // namespace rk
