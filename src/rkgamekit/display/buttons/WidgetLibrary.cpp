/*
 * Turns a caller's options into a button widget in three steps: gaps are filled from the theme and
 * the defaults, a view is chosen, and both are handed to the widget. The theme is read anew for
 * each button, so changing it does not redo the filling for earlier ones. The module registered
 * with the loader points back to this object, which must therefore stay at its address.
 */
#include "rkgamekit/display/buttons/WidgetLibrary.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/display/buttons/ButtonViews.hpp"

#include <algorithm>

namespace rk {
namespace {

constexpr double kFontSize = 14;
constexpr double kIos7FontSize = 17;
constexpr const char* kIos7Font = "HelveticaNeue-Light";
constexpr LabelColor kLabelColor{engine::kBlack, engine::kWhite};

// `T` is deduced from `option` alone, so that the fallback may be a plain value or itself an
// optional. An empty fallback leaves the option absent.
template <class T>
void fillIn(std::optional<T>& option, const std::type_identity_t<std::optional<T>>& fallback)
{
    if (!option)
        option = fallback;
}

void expect(bool isThere, const std::string& what)
{
    if (!isThere)
        throw engine::Error("ERROR: widget.newButton: " + what + " expected, got nil");
}

// True only when all eighteen slice frames are there and no other look is given. One default
// frame, one file name or one missing slice is enough to rule it out.
bool asksForNineSlices(const ButtonWidgetOptions& options)
{
    const auto isWhole = [](const auto& frames) { return std::ranges::count(frames, std::optional<int>()) == 0; };
    return !options.defaultFrame && !options.overFrame && options.defaultFile.empty() && options.overFile.empty() &&
           !options.textOnly && isWhole(options.sliceFrames) && isWhole(options.sliceOverFrames);
}

} // namespace

WidgetLibrary::WidgetLibrary(engine::Engine& engine, RKRequire& loader, Sheets& sheets, const std::string& libPath)
    : engine_(engine), sheets_(sheets)
{
    // The pointer owns nothing: this library lives as long as the loader is in use.
    loader.define(libPath + "widgets.widget",
                  [this] { return Module(std::shared_ptr<WidgetLibrary>(std::shared_ptr<void>(), this)); });
}

std::unique_ptr<ButtonWidget> WidgetLibrary::newButton(ButtonWidgetOptions options) const
{
    // Both steps must come before the view is made: the choice below and `makeView` itself see the
    // completed options.
    completeLabel(options.labelStyle);
    completeFrames(options);
    // The caller's own view goes before the built-in looks and skips their checks. This stays a
    // statement of its own, since the options are moved away in the next one.
    auto view = options.makeView             ? options.makeView(options)
                : asksForNineSlices(options) ? newNineSliceView(options)
                                             : newPlainView(options);
    return std::make_unique<ButtonWidget>(engine_, std::move(options), std::move(view), theme.isIos7);
}

void WidgetLibrary::completeLabel(ButtonLabelStyle& label) const
{
    // The caller's value wins, then the theme's, then the built-in one. A size that neither gives
    // becomes 17 in the iOS 7 theme and 14 otherwise.
    fillIn(label.font, theme.button.font.value_or(theme.isIos7 ? kIos7Font : engine::kSystemFont));
    fillIn(label.fontSize, theme.button.fontSize.value_or(theme.isIos7 ? kIos7FontSize : kFontSize));
    fillIn(label.labelColor, theme.isIos7 ? theme.button.labelColor.value_or(kLabelColor) : kLabelColor);
    fillIn(label.labelAlign, engine::TextAlign::center);
}

void WidgetLibrary::completeFrames(ButtonWidgetOptions& options) const
{
    const ButtonTheme& names = theme.button;
    // A theme without a table path adds no frames, and the options stay as the caller gave them.
    const auto table = names.data.empty() ? nullptr : sheets_.scaledImageSheet(names.data);
    if (!table)
        return;
    // A name that the table lacks gives an empty index, so the option stays absent and nothing is
    // thrown here.
    fillIn(options.defaultFrame, table->getFrameIndex(names.defaultFrame));
    fillIn(options.overFrame, table->getFrameIndex(names.overFrame));
    for (std::size_t piece = 0; piece < names.sliceFrames.size(); ++piece) {
        fillIn(options.sliceFrames[piece], table->getFrameIndex(names.sliceFrames[piece]));
        fillIn(options.sliceOverFrames[piece], table->getFrameIndex(names.sliceOverFrames[piece]));
    }
}

// Takes a copy, so the size and sheet filled in from the theme reach the view but not the options
// that `newButton` gives to the widget.
std::unique_ptr<ButtonView> WidgetLibrary::newNineSliceView(ButtonWidgetOptions options) const
{
    fillIn(options.width, theme.button.width);
    fillIn(options.height, theme.button.height);
    expect(options.width.has_value(), "width");
    expect(options.height.has_value(), "height");
    // Checked before the sheet is made, because without the caller's sheet the theme's texture
    // name is needed to make one.
    expect(options.sheet || !theme.button.sheet.empty(), "9 piece frame or default/over frame definition");
    if (!options.sheet)
        options.sheet = sheets_.newImageSheet(theme.button.sheet, theme.button.data).imageSheet;
    return std::make_unique<NineSliceView>(options);
}

// A default frame goes before files. The checks run before `textOnly` is considered, so a
// text-only button with a default frame still needs a sheet.
std::unique_ptr<ButtonView> WidgetLibrary::newPlainView(const ButtonWidgetOptions& options) const
{
    if (options.defaultFrame) {
        expect(options.sheet != nullptr, "sheet definition");
        return options.textOnly ? nullptr : std::make_unique<FramesView>(options);
    }
    // No default frame is set at this point, so a pressed frame would stand alone. The next check
    // does the same for files; a released picture without a pressed one is allowed.
    expect(!options.overFrame, "defaultFrame definition");
    expect(options.overFile.empty() || !options.defaultFile.empty(), "defaultFile definition");
    if (options.textOnly || options.defaultFile.empty())
        return nullptr;
    return std::make_unique<FilesView>(engine_.textures, options);
}

} // namespace rk
