// The widget library: it keeps the current theme, and makes widgets from their options and that theme.
#pragma once

#include "rkgamekit/display/buttons/ButtonWidget.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rk {

/// What a button takes where its options are silent.
struct ButtonTheme {
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    /// Counts in the iOS 7 theme only.
    std::optional<LabelColor> labelColor;

    /// A texture, the module path of its table, and the names of frames in that table.
    std::string sheet;
    std::string data;
    std::string defaultFrame;
    std::string overFrame;
    NineSlice<std::string> sliceFrames;
    NineSlice<std::string> sliceOverFrames;
};

struct WidgetTheme {
    ButtonTheme button;
    /// Labels are light and larger, and fade while they are pressed.
    bool isIos7 = false;
};

class WidgetLibrary {
public:
    /// Becomes the loader's module "widgets.widget" under `libPath`.
    WidgetLibrary(engine::Engine& engine, RKRequire& loader, Sheets& sheets, const std::string& libPath);
    WidgetLibrary(const WidgetLibrary&) = delete;
    WidgetLibrary& operator=(const WidgetLibrary&) = delete;

    /// For the widgets that are made from now on. It starts without pictures.
    WidgetTheme theme;

    /// Throws when the options describe a look only in part.
    std::unique_ptr<ButtonWidget> newButton(ButtonWidgetOptions options) const;

private:
    void completeLabel(ButtonLabelStyle& label) const;
    void completeFrames(ButtonWidgetOptions& options) const;
    std::unique_ptr<ButtonView> newNineSliceView(ButtonWidgetOptions options) const;
    /// Null for a button that is only text, or that has no look at all.
    std::unique_ptr<ButtonView> newPlainView(const ButtonWidgetOptions& options) const;

    engine::Engine& engine_;
    Sheets& sheets_;
};

} // namespace rk
