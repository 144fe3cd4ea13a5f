// The first version's buttons and state buttons, made by the first version of the widget library.
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/old/RKStyleV1.hpp"
#include "rkgamekit/old/ReferencePoints.hpp"

namespace rk {
namespace {

/// What a plain button and a state both take from their caller.
template <class Params>
void addCallerFields(ButtonV1Options& button, const Params& params)
{
    // Fits any record with these field names. `onReleaseOutside` is left out because only
    // `newButton` copies it; a state's options never receive it here.
    button.id = params.id;
    button.label = params.label;
    button.labelWidth = params.labelWidth;
    button.labelHeight = params.labelHeight;
    button.onPress = params.onPress;
    button.onRelease = params.onRelease;
    button.onDrag = params.onDrag;
    button.onEvent = params.onEvent;
}

} // namespace

// Turns a style into button options, for `newButton` and for each state of `newStateButton`. It
// fills only what the style knows; the id, the label text and the callbacks are added afterwards
// by `addCallerFields`.
ButtonV1Options RKStyleV1::getButtonParamsForStyle(const Style<ButtonStyle>& style,
                                                   const StyleSheetSource& styleSheet) const
{
    const auto record = resolve(style, styleSheet, sections::kButtons, "getButtonParamsForStyle");
    const ButtonLabelStyle& label = record.labelStyle;
    ButtonV1Options button{.width = record.width,
                           .height = record.height,
                           .defaultColor = record.defaultColor,
                           .overColor = record.overColor,
                           .strokeColor = record.strokeColor,
                           .font = label.font,
                           .fontSize = label.fontSize,
                           .labelColor = label.labelColor,
                           .labelReferencePoint = record.labelReferencePoint,
                           .xOffset = label.labelXOffset,
                           .yOffset = label.labelYOffset,
                           .emboss = label.emboss};
    // Without a complete sheet the button keeps the style's size and colours and has no frames.
    if (record.sheet.isComplete()) {
        const LoadedSheet sheet = sheets_.newImageSheet(record.sheet.imageSheet, record.sheet.sheetInfo);
        button.sheet = sheet.imageSheet;
        // A missing frame is not reported here: the button then has no picture.
        button.defaultIndex = sheet.sheetInfo->getFrameIndex(record.defaultImage);
        button.overIndex = sheet.sheetInfo->getFrameIndex(record.overImage);
        // The default frame's size replaces the style's: a style of 100 by 40 with a frame of 64
        // by 64 gives a 64 by 64 button. When that frame is missing, the style's size stands. The
        // over frame has no say in the size.
        if (button.defaultIndex) {
            const engine::Size size = sheets_.imageFromImageSheetSize(record.sheet.sheetInfo, record.defaultImage);
            button.width = size.width;
            button.height = size.height;
        }
    }
    return button;
}

std::unique_ptr<ButtonWidget> RKStyleV1::newButton(const ButtonV1Params& options) const
{
    ButtonV1Options params = getButtonParamsForStyle(options.style, options.styleSheet);
    addCallerFields(params, options);
    params.onReleaseOutside = options.onReleaseOutside;

    auto button = widget_->newButton(params);
    // Each axis falls back by itself: an `x` of 10 without a `y` gives 10 and the screen's
    // vertical centre.
    button->setPosition({options.x.value_or(screen_.centerX), options.y.value_or(screen_.centerY)});
    if (engine::Text* label = button->labelText(); label && params.labelReferencePoint) {
        // Read before the reference point changes and set again after it, so that the label keeps
        // its coordinates while another point of its bounds comes to lie there.
        const engine::Point place = label->position();
        setReferencePoint(*label, *params.labelReferencePoint);
        label->setPosition(place);
    }
    return button;
}

std::unique_ptr<RKStateButton> RKStyleV1::newStateButton(const StateButtonV1Params& options) const
{
    std::vector<RKStateButton::State> states;
    for (const ButtonStateV1Params& state : options.states) {
        // Each state resolves its own style from its own sheet, so the states of one button may
        // draw on different sheets.
        ButtonV1Options params = getButtonParamsForStyle(state.style, state.styleSheet);
        addCallerFields(params, state);
        // `RKStateButton` builds its buttons through the current widget library, so this version's
        // options are converted to that library's form first.
        states.push_back({state.state, widget_->currentOptions(params)});
    }
    auto button = std::make_unique<RKStateButton>(currentWidget_, std::move(states), options.initialState);
    // There is no fall back on the screen's centre here, unlike in `newButton`.
    button->setPosition({options.x, options.y});
    return button;
}

} // namespace rk
