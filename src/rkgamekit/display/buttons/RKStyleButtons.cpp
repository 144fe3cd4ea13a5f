// RKStyle's buttons, state buttons and state images.
#include "engine/base/Error.hpp"
#include "rkgamekit/display/buttons/WidgetLibrary.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <fmt/format.h>

#include <string_view>

namespace rk {
namespace {

/// The middle, then clockwise from the top left. It decides which of several missing frames is reported.
constexpr NineSlice<std::size_t> kSliceLookupOrder{4, 0, 1, 2, 5, 8, 7, 6, 3};
/// The pieces as a style names their frames: "topLeftImage", "topLeftOverImage" and so on.
constexpr NineSlice<std::string_view> kSlicePieceNames{"topLeft",    "topMiddle",    "topRight",
                                                       "middleLeft", "middle",       "middleRight",
                                                       "bottomLeft", "bottomMiddle", "bottomRight"};

/// A frame that the style names, and where the style names it, for the message of one that the sheet lacks.
struct FrameLookup {
    // Both references are borrowed, so the lookup must not outlive the table and the style it was
    // made from.
    const SheetInfo& table;
    const Style<ButtonStyle>& style;

    int operator()(const std::string& name, std::string_view field) const
    {
        // An index that the table does not know is an error here, so a style's misspelt frame name
        // stops the making of the button.
        if (const auto number = table.getFrameIndex(name))
            return *number;
        // Only a style given by its id can be named in the message; a record has none to show.
        const std::string styleName = style.id() ? "button style " + StyleResolver::show(*style.id())
                                                 : std::string("a button style given as a record");
        throw engine::Error(fmt::format("ERROR : RKStyle : Cant find button image frame\n\"{}\" for the {} of {}", name,
                                        field, styleName));
    }
};

// Turns the frame names of the resolved `style` into indices. `given` is the style as the caller
// passed it, and serves only to name it in an error.
void lookUpFrames(ButtonWidgetOptions& button, const Style<ButtonStyle>& given, const ButtonStyle& style,
                  const LoadedSheet& sheet)
{
    const FrameLookup frameOf{*sheet.sheetInfo, given};
    button.sheet = sheet.imageSheet;

    // Two frames win over slices, but only when both are named. With just one of them, the style
    // is read as nine slices, and all eighteen slice names must be in the table.
    if (!style.defaultImage.empty() && !style.overImage.empty()) {
        button.defaultFrame = frameOf(style.defaultImage, "defaultImage");
        button.overFrame = frameOf(style.overImage, "overImage");
        // The released frame sets the size, in place of the record's own: a record width of 200
        // with a frame 120 wide before trimming gives 120. The pressed frame's size is not looked
        // at.
        const engine::Size size = sheet.imageSheet->frame(*button.defaultFrame).untrimmedSize();
        button.width = size.width;
        button.height = size.height;
        return;
    }
    // Only the order of the lookups changes; each result is stored at its row-by-row place. If the
    // pieces 3 and 8 are both missing, "bottomRightImage" is reported, since 8 comes before 3 in
    // the order.
    for (const std::size_t piece : kSliceLookupOrder) {
        const std::string_view field = kSlicePieceNames[piece];
        // Piece 4 is reported as "middleImage" here and as "middleOverImage" below. The released
        // frame is looked up first, so it is the one reported when both are missing.
        button.sliceFrames[piece] = frameOf(style.sliceImages[piece], fmt::format("{}Image", field));
        button.sliceOverFrames[piece] = frameOf(style.sliceOverImages[piece], fmt::format("{}OverImage", field));
    }
}

/// The style's options, with what a plain button and a state both take from their caller.
template <class Params>
ButtonWidgetOptions optionsOf(const RKStyle& style, const Params& params)
{
    // The style's values come first, and the assignments below then replace these fields without a
    // check, so an empty callback in `params` stays empty.
    ButtonWidgetOptions button = style.getButtonParamsForStyle(params.style, params.styleSheet);
    button.id = params.id;
    button.label = params.label;
    button.extraContent = params.extraContent;
    button.onPress = params.onPress;
    button.onRelease = params.onRelease;
    button.onDrag = params.onDrag;
    button.onEvent = params.onEvent;
    return button;
}

} // namespace

ButtonWidgetOptions RKStyle::getButtonParamsForStyle(const Style<ButtonStyle>& style,
                                                     const StyleSheetSource& styleSheet) const
{
    // The record is the style after resolving. `style` itself is still passed on below, for its
    // id.
    const auto record = styles_.resolveStyle(style, styleSheet, sections::kButtons, "getButtonParamsForStyle");
    ButtonWidgetOptions button{.width = record.width,
                               .height = record.height,
                               .textOnly = record.textOnly,
                               .defaultFile = record.defaultFile,
                               .overFile = record.overFile,
                               .baseDir = record.baseDir,
                               .labelStyle = record.labelStyle,
                               .isEnabled = record.isEnabled};
    // Frame names can be looked up only with both a texture and a table. This happens for a
    // text-only style too, so its frames must exist as well. A ready-made sheet without a table is
    // handed on with no frames chosen.
    if (record.sheet.isComplete())
        lookUpFrames(button, style, record, load(record.sheet));
    else if (const auto* made = std::get_if<std::shared_ptr<const engine::ImageSheet>>(&record.sheet.imageSheet))
        button.sheet = *made;
    return button;
}

std::unique_ptr<ButtonWidget> RKStyle::newButton(const ButtonParams& options) const
{
    ButtonWidgetOptions button = optionsOf(*this, options);
    button.x = options.x;
    button.y = options.y;
    // The caller's size has the last word, even over the size that `lookUpFrames` took from the
    // released frame: with 120 from the frame and 150 from the caller, the button gets 150.
    if (options.width)
        button.width = options.width;
    if (options.height)
        button.height = options.height;
    return widget_.newButton(std::move(button));
}

std::unique_ptr<RKStateButton> RKStyle::newStateButton(const StateButtonParams& options) const
{
    std::vector<RKStateButton::State> states;
    for (const ButtonStateParams& params : options.states) {
        // No centre is set for the single buttons; the position belongs to the group and is
        // applied below.
        states.push_back({params.state, optionsOf(*this, params)});
        // The reference holds only until the next `push_back`, so it is taken anew for each state.
        ButtonLabelStyle& label = states.back().button.labelStyle;
        // For the label's box and alignment the style comes first and the caller only fills the
        // gaps, the reverse of the width and height in `newButton`. An alignment that neither
        // gives is later filled in by the widget library.
        if (!label.labelWidth)
            label.labelWidth = params.labelWidth;
        if (!label.labelHeight)
            label.labelHeight = params.labelHeight;
        if (!label.labelAlign)
            label.labelAlign = params.labelAlign;
    }

    auto button = std::make_unique<RKStateButton>(widget_, std::move(states), options.initialState);
    button->setPosition({options.x, options.y});
    return button;
}

std::unique_ptr<StateImage> RKStyle::newStateImage(const StateImageParams& options) const
{
    auto image = std::make_unique<StateImage>(engine_, load(options.sheet), options.states);
    // Without an initial state, `imageState()` stays absent.
    if (options.initialState)
        image->setImageState(*options.initialState);
    return image;
}

} // namespace rk
