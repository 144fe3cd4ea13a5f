// The options of the first version of the styles where they differ from the current ones: objects are placed by a
// reference point in place of an anchor, buttons take no size and have a callback for a release outside, and some
// defaults differ. Where the two agree, the first version takes the current options.
#pragma once

#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/display/buttons/ButtonStyles.hpp"
#include "rkgamekit/display/lists/ListStyles.hpp"
#include "rkgamekit/display/texts/TextStyles.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rk {

struct TextV1Params {
    Style<TextStyle> style;
    StyleSheetSource styleSheet;
    std::string label;
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
    ReferencePoint referencePoint = ReferencePoint::center;
    /// The style's when absent.
    std::optional<Style<TextStyle>> shadowStyle;
    ShadowOffsets shadowOffset;
    /// Only a text without a shadow from `newText` is aligned.
    engine::TextAlign align = engine::TextAlign::left;
};

struct UpdatableTextV1Params {
    Style<TextStyle> style;
    StyleSheetSource styleSheet;
    double value = 0;
    std::string stringFormat = "%d";
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
    ReferencePoint referencePoint = ReferencePoint::center;
    std::optional<Style<TextStyle>> shadowStyle;
    ShadowOffsets shadowOffset;
};

struct ButtonV1Params {
    std::string id = "bt";
    Style<ButtonStyle> style;
    StyleSheetSource styleSheet;
    std::string label;
    /// The screen's centre when absent.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onReleaseOutside;
    ButtonCallback onDrag;
    ButtonCallback onEvent;
};

/// One state of a state button: the current record, of which the label alignment and the extra content are not
/// passed to the button.
using ButtonStateV1Params = ButtonStateParams;
using StateButtonV1Params = StateButtonParams;

/// Handed to the widget library with the style's background and mask. The window is the screen's when absent. A
/// record of its own rather than one derived from ScrollViewParams, so that a caller can still name every field.
struct ScrollViewV1Params {
    Style<ScrollViewStyle> style;
    StyleSheetSource styleSheet;
    std::optional<double> top;
    std::optional<double> left;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scrollWidth;
    std::optional<double> scrollHeight;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    double friction = 0.95;
};

/// The current record, of which the borders are not read: they are always the style's, as is the spacing.
using TableViewV1Params = TableViewParams;

} // namespace rk
