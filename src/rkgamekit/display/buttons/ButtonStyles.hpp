// The record and the options of styled buttons, state buttons and state images.
#pragma once

#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/display/buttons/ButtonWidgetOptions.hpp"
#include "rkgamekit/display/buttons/StateKey.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/display/style/Style.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rk {

struct ButtonStyle {
    SpriteSheet sheet;
    /// The frames of the released and the pressed look. The button takes the size of the first.
    std::string defaultImage;
    std::string overImage;
    ButtonLabelStyle labelStyle;

    /// In place of the two frames: nine, stretched to the width and the height.
    NineSlice<std::string> sliceImages;
    NineSlice<std::string> sliceOverImages;
    std::optional<double> width;
    std::optional<double> height;

    // As in ButtonWidgetOptions.
    std::string defaultFile;
    std::string overFile;
    engine::Directory baseDir = engine::Directory::resources;
    bool textOnly = false;
    bool isEnabled = true;

    // Read only by the first version of the styles, whose buttons without frames are drawn shapes, and whose label
    // may be placed by a reference point.
    std::optional<engine::Color> defaultColor;
    std::optional<engine::Color> overColor;
    std::optional<engine::Color> strokeColor;
    std::optional<ReferencePoint> labelReferencePoint;
};

struct ButtonParams {
    std::string id = "bt";
    Style<ButtonStyle> style;
    StyleSheetSource styleSheet;
    std::string label;
    double x = 0;
    double y = 0;
    /// The style's when absent.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<ExtraContent> extraContent;
    // As in ButtonWidgetOptions.
    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onDrag;
    ButtonCallback onEvent;
};

/// One state of a state button. It has the size of its style.
struct ButtonStateParams {
    std::optional<StateKey> state;
    std::string id = "bt";
    Style<ButtonStyle> style;
    StyleSheetSource styleSheet;
    std::string label;
    /// Count only where the style has none.
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    std::optional<engine::TextAlign> labelAlign;
    std::optional<ExtraContent> extraContent;
    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onDrag;
    ButtonCallback onEvent;
};

struct StateButtonParams {
    std::vector<ButtonStateParams> states;
    StateChoice initialState = 1;
    double x = 0;
    double y = 0;
};

struct StateImageParams {
    SpriteSheet sheet;
    /// The name of each state's frame.
    std::map<StateKey, std::string> states;
    std::optional<StateKey> initialState;
};

} // namespace rk
