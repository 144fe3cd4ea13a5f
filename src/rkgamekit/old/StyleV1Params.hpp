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

/// One state of a state button.
struct ButtonStateV1Params {
    std::optional<StateKey> state;
    std::string id = "bt";
    Style<ButtonStyle> style;
    StyleSheetSource styleSheet;
    std::string label;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onDrag;
    ButtonCallback onEvent;
};

struct StateButtonV1Params {
    std::vector<ButtonStateV1Params> states;
    StateChoice initialState = 1;
    double x = 0;
    double y = 0;
};

/// Handed to the widget library with the style's background and mask. The window is the screen's when absent.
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

/// The borders and the spacing are always the style's.
struct TableViewV1Params {
    Style<TableViewStyle> style;
    StyleSheetSource styleSheet;
    int numItems = 0;
    ItemBuilder itemCallback;
    int initialFocus = 1;
    bool disableFocus = false;
    /// The screen's centre when absent.
    std::optional<double> x;
    std::optional<double> y;
    bool disableLazy = false;
    SectionHeaderBuilder sectionHeaderCallback;
    SectionSize sectionSizeCallback;
};

} // namespace rk
