// The first version of the widget library, reached by the name "widget-v1", which the first version of the styles
// makes its buttons and scroll views with. Its buttons take the first version's parameters: two frames of a sheet by
// their indexes, or, without a sheet, a drawn shape in two colours with an outline; and a callback for a touch that
// ends away from the button. It hands over to the current widget library, so that its buttons look, sound and answer
// touches as every other button does.
#pragma once

#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/display/buttons/ButtonWidget.hpp"
#include "rkgamekit/display/lists/ScrollView.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rk {

struct ButtonV1Options {
    std::string id = "button";
    std::string label;
    /// The frames of the released and the pressed look; the pressed one is the released one when absent.
    std::shared_ptr<const engine::ImageSheet> sheet;
    std::optional<int> defaultIndex;
    std::optional<int> overIndex;
    /// The size of the drawn shape.
    std::optional<double> width;
    std::optional<double> height;
    /// The shape's fill, released and pressed, and its outline.
    std::optional<engine::Color> defaultColor;
    std::optional<engine::Color> overColor;
    std::optional<engine::Color> strokeColor;

    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<LabelColor> labelColor;
    /// Read by the styles, which set it on the label once the button is made.
    std::optional<ReferencePoint> labelReferencePoint;
    /// From the middle of the button to the label.
    double xOffset = 0;
    double yOffset = 0;
    bool emboss = false;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;

    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onReleaseOutside;
    ButtonCallback onDrag;
    ButtonCallback onEvent;
};

class WidgetLibraryV1 {
public:
    static constexpr const char* kModulePath = "rkgamekit.old.widget-v1";
    static constexpr double kShapeWidth = 124;
    static constexpr double kShapeHeight = 42;

    WidgetLibraryV1(engine::Engine& engine, const WidgetLibrary& widget) : engine_(engine), widget_(widget) {}

    /// Its top left corner at (0, 0) until it is placed.
    std::unique_ptr<ButtonWidget> newButton(const ButtonV1Options& options) const;
    /// The options of the current widget library that make the same button.
    ButtonWidgetOptions currentOptions(const ButtonV1Options& options) const;
    std::unique_ptr<ScrollView> newScrollView(const ScrollViewStyle& options) const;

private:
    engine::Engine& engine_;
    const WidgetLibrary& widget_;
};

} // namespace rk
