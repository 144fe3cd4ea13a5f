/*
 * Translates the first version's button options into those of the current widget library, which
 * then makes the button. A sheet with a default index gives a button of frames; otherwise the
 * options carry a factory for a drawn `ShapeView`, which recolours itself as the button's state
 * changes. Scroll views are made directly, without the current library.
 */
#include "rkgamekit/old/WidgetLibraryV1.hpp"

#include "engine/display/RoundedRect.hpp"
#include "rkgamekit/display/buttons/ButtonViews.hpp"
#include "rkgamekit/display/buttons/WidgetLibrary.hpp"

#include <algorithm>

namespace rk {
namespace {

/// Released white and pressed grey, in the texts' indigo.
constexpr engine::Color kShapeColor{1, 1, 1};
constexpr engine::Color kShapeOverColor{0.75, 0.75, 0.8};
constexpr engine::Color kShapeStroke{0.137, 0.110, 0.506};
constexpr double kShapeStrokeWidth = 2;
/// Of the shorter side.
constexpr double kShapeCornerShare = 0.3;
/// The top of the fill is lit by this share of white, and the gloss by more.
constexpr double kShapeLight = 0.3;
constexpr double kGlossAlpha = 0.35;
/// The soft shadow beneath, in the outline's colour.
constexpr double kShadowDrop = 3;
constexpr double kShadowAlpha = 0.25;

// Moves each channel towards 1 by the share and keeps the alpha: the pressed grey's 0.75 becomes
// 0.75 + 0.25 * 0.3 = 0.825. White stays white, so the default released fill shows no gradient.
engine::Color lit(const engine::Color& color, double share)
{
    return {color.r + (1 - color.r) * share, color.g + (1 - color.g) * share, color.b + (1 - color.b) * share, color.a};
}

/// A rounded rectangle, lit from above with a gloss at its upper left, that darkens while it is pressed.
class ShapeView final : public ButtonView {
public:
    // The parts are added from back to front: shadow, shape, gloss. Only the shape is remembered,
    // since the other two look the same in both states.
    ShapeView(engine::Size size, PerButtonState<engine::Color> fill, engine::Color stroke) : fill_(fill)
    {
        setBox(size);
        // For the default 124 by 42 this is 0.3 * 42 = 12.6; taking the shorter side keeps the
        // corners from meeting.
        const double radius = kShapeCornerShare * std::min(size.width, size.height);
        auto& shadow = add<engine::RoundedRect>(size, radius, box().center() + engine::Point{0, kShadowDrop});
        shadow.setFillColor({stroke.r, stroke.g, stroke.b, kShadowAlpha});

        shape_ = &add<engine::RoundedRect>(size, radius, box().center());
        shape_->strokeWidth = kShapeStrokeWidth;
        shape_->strokeColor = stroke;

        // For the default size the gloss is 62 by 10.5, centred at about (41.3, 10.5), which keeps
        // it within the shape's upper left part.
        const engine::Size glossSize{size.width / 2, size.height / 4};
        auto& gloss =
            add<engine::RoundedRect>(glossSize, glossSize.height / 2, engine::Point{size.width / 3, size.height / 4});
        gloss.setFillColor({1, 1, 1, kGlossAlpha});
        // Gives the shape its first fill, so it must come after `shape_` is set.
        show(ButtonState::normal);
    }

    void show(ButtonState state) override
    {
        const engine::Color& color = fill_.in(state);
        shape_->setGradient({lit(color, kShapeLight), color, engine::Gradient::Direction::down});
    }

private:
    PerButtonState<engine::Color> fill_;
    engine::RoundedRect* shape_ = nullptr;
};

} // namespace

// Both kinds of button share the fields filled in first; only the look is decided afterwards.
// `labelReferencePoint` is not passed on, as the styles apply it to the finished label.
ButtonWidgetOptions WidgetLibraryV1::currentOptions(const ButtonV1Options& options) const
{
    ButtonWidgetOptions button{.id = options.id,
                               .label = options.label,
                               .width = options.width,
                               .height = options.height,
                               .labelStyle = {.font = options.font,
                                              .fontSize = options.fontSize,
                                              .labelColor = options.labelColor,
                                              .labelXOffset = options.xOffset,
                                              .labelYOffset = options.yOffset,
                                              .labelWidth = options.labelWidth,
                                              .labelHeight = options.labelHeight,
                                              .emboss = options.emboss},
                               .onPress = options.onPress,
                               .onRelease = options.onRelease,
                               .onReleaseOutside = options.onReleaseOutside,
                               .onDrag = options.onDrag,
                               .onEvent = options.onEvent};
    // Both are needed: a sheet without a default index gives the drawn shape.
    if (options.sheet && options.defaultIndex) {
        button.sheet = options.sheet;
        button.defaultFrame = options.defaultIndex;
        button.overFrame = options.overIndex;
        return button;
    }
    const engine::Size size{options.width.value_or(kShapeWidth), options.height.value_or(kShapeHeight)};
    // Each colour falls back by itself, so a caller who sets only `defaultColor` still gets the
    // grey when pressed.
    const PerButtonState<engine::Color> fill{options.defaultColor.value_or(kShapeColor),
                                             options.overColor.value_or(kShapeOverColor)};
    const engine::Color stroke = options.strokeColor.value_or(kShapeStroke);
    // Captured by value, since the factory may run after the caller's options are gone.
    button.makeView = [size, fill, stroke](const ButtonWidgetOptions&) {
        return std::make_unique<ShapeView>(size, fill, stroke);
    };
    return button;
}

std::unique_ptr<ButtonWidget> WidgetLibraryV1::newButton(const ButtonV1Options& options) const
{
    return widget_.newButton(currentOptions(options));
}

// The style is passed on as it is, with no defaults of the first version added here.
std::unique_ptr<ScrollView> WidgetLibraryV1::newScrollView(const ScrollViewStyle& options) const
{
    return std::make_unique<ScrollView>(engine_, options);
}

} // namespace rk
