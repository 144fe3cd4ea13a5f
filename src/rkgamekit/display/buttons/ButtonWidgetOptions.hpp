// All that a button widget is made from. What is absent comes from the theme, or else from the widget's own defaults.
#pragma once

#include "engine/display/Text.hpp"
#include "engine/files/Files.hpp"
#include "engine/graphics/ImageSheet.hpp"
#include "rkgamekit/display/buttons/ButtonCallback.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rk {

class ButtonView;
struct ButtonWidgetOptions;

enum class ButtonState { normal, over };

/// A value for the released button and, where it differs, one for the pressed button.
template <class T>
struct PerButtonState {
    T normal{};
    std::optional<T> over;

    const T& in(ButtonState state) const { return state == ButtonState::over && over ? *over : normal; }
};

struct Scale {
    double xScale = 1;
    double yScale = 1;
};

using LabelColor = PerButtonState<engine::Color>;
using LabelScale = PerButtonState<Scale>;

struct ButtonLabelStyle {
    std::optional<std::string> font;
    std::optional<double> fontSize;
    /// Black, and white while pressed, when absent.
    std::optional<LabelColor> labelColor;
    double labelXOffset = 0;
    double labelYOffset = 0;
    LabelScale labelScale;
    /// The label's box.
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    /// Centred when absent.
    std::optional<engine::TextAlign> labelAlign;
    bool emboss = false;
};

/// Something of the caller's that lies on the button, above its label.
struct ExtraLayer {
    /// Called once for each button, which takes the result in.
    std::function<std::unique_ptr<engine::DisplayObject>()> group;
    double xOffset = 0;
    double yOffset = 0;
};

using ExtraContent = PerButtonState<ExtraLayer>;

/// One value for each piece of a stretchable button, row by row from the top left.
template <class T>
using NineSlice = std::array<T, 9>;

/// The look is the first of these that is given: text only, two frames, two files, nine slices.
struct ButtonWidgetOptions {
    std::string id = "button";
    std::string label;
    /// The centre. An axis without one is placed by `left` or `top`.
    std::optional<double> x;
    std::optional<double> y;
    double left = 0;
    double top = 0;
    std::optional<double> width;
    std::optional<double> height;

    bool textOnly = false;
    std::shared_ptr<const engine::ImageSheet> sheet;
    std::optional<int> defaultFrame;
    std::optional<int> overFrame;
    std::string defaultFile;
    std::string overFile;
    engine::Directory baseDir = engine::Directory::resources;
    NineSlice<std::optional<int>> sliceFrames;
    NineSlice<std::optional<int>> sliceOverFrames;
    /// A look of the caller's own, in place of all the above.
    std::function<std::unique_ptr<ButtonView>(const ButtonWidgetOptions&)> makeView;

    ButtonLabelStyle labelStyle;
    std::optional<ExtraContent> extraContent;
    bool isEnabled = true;

    ButtonCallback onPress;
    /// When the touch ends on the button.
    ButtonCallback onRelease;
    /// When the touch ends away from the button.
    ButtonCallback onReleaseOutside;
    ButtonCallback onDrag;
    /// Gets every phase, in place of the three above; together with `onPress` or `onRelease`, nothing is called.
    ButtonCallback onEvent;
};

} // namespace rk
