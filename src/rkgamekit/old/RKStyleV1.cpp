// The first version's sheets, texts and images.
#include "rkgamekit/old/RKStyleV1.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/old/ReferencePoints.hpp"

#include <fmt/format.h>

namespace rk {

// The two resolvers start from the same `configRKStyle`: `styles_` resolves the records in this
// class, and `current_` builds the objects from them. The services are held by reference, so they
// must outlive this object.
RKStyleV1::RKStyleV1(const StyleServices& services, const StyleSheet& configRKStyle,
                     std::shared_ptr<WidgetLibraryV1> widget)
    : screen_(services.screen), sheets_(services.sheets), timer_(services.timer), tweens_(services.tweens),
      audio_(services.audio), widget_(std::move(widget)), currentWidget_(services.widget),
      styles_(services.engine.console, services.loader, configRKStyle), current_(services, configRKStyle)
{}

void RKStyleV1::configureDefaultStyleSheet(const StyleSheet& sheet)
{
    // Both default sheets change together. The label of a header or a holder is looked up by
    // `current_`, while the panel's own record comes from `styles_`; with one of them left behind,
    // a panel and its label would be styled from different sheets.
    styles_.configureDefaultStyleSheet(sheet);
    current_.configureDefaultStyleSheet(sheet);
}

void RKStyleV1::configureDefaultStyleSheet(const std::string& modulePath)
{
    styles_.configureDefaultStyleSheet(modulePath);
    current_.configureDefaultStyleSheet(modulePath);
}

// Throws only when the caller gave no sheet and the default one lacks the section. A sheet given
// by the caller passes here unchecked, and what it holds is left to the resolver.
void RKStyleV1::requireSection(const StyleSheetSource& sheet, std::string_view section, bool defaultHasIt) const
{
    if (std::holds_alternative<std::monostate>(sheet) && !defaultHasIt)
        throw engine::Error(fmt::format("ERROR : RKStyle : getStyleSheet - default style sheet table: {} has the value "
                                        "nil in the field {}, expected a table instead",
                                        fmt::ptr(&styles_.defaultStyleSheet()), section));
}

void RKStyleV1::requireDefaultTexts() const
{
    // The empty source stands for a caller without a sheet, so the outcome depends on the default
    // sheet alone.
    requireSection({}, sections::kText.name, styles_.defaultStyleSheet().text.has_value());
}

// Texts. The current styles make them from records that this version has resolved, and the reference point places
// them afterwards.

template <class Params>
RKStyleV1::ResolvedText RKStyleV1::resolveText(const Params& options, const std::string& caller,
                                               bool mayHaveShadow) const
{
    // The text's style is resolved before the shadow's, because it may itself name the shadow to
    // use.
    ResolvedText text{.style = resolve(options.style, options.styleSheet, sections::kText, caller)};
    if (mayHaveShadow) {
        // A shadow style in the options wins over the one in the text's style. Either is looked up
        // in the same sheet and section as the text, and when nothing comes of it the text has no
        // shadow.
        const auto& shadowStyle = options.shadowStyle ? options.shadowStyle : text.style.shadowStyle;
        if (auto shadow =
                styles_.resolveOptionalStyle(shadowStyle, options.styleSheet, sections::kText, caller + " (shadow)"))
            text.shadowStyle = Style<TextStyle>(*shadow);
    }
    // Resolved here, so that the current styles look for no shadow of their own.
    text.style.shadowStyle.reset();
    return text;
}

// The common path of the three fixed texts; the flags tell them apart. An `align` of right
// survives only in `newText` without a shadow: with a shadow, or from the other two constructors,
// the text is made with left.
std::unique_ptr<StyledText> RKStyleV1::newTextOf(const TextV1Params& options, const char* caller, bool mayHaveShadow,
                                                 bool keepsAlignment) const
{
    ResolvedText resolved = resolveText(options, caller, mayHaveShadow);
    // A shadow text, like a multiline one, is made without an alignment.
    const bool isAligned = keepsAlignment && !resolved.shadowStyle;
    // A width or height that the caller leaves out goes on as 0.
    const TextParams params{.style = resolved.style,
                            .label = options.label,
                            .width = options.width.value_or(0),
                            .height = options.height.value_or(0),
                            .align = isAligned ? options.align : engine::TextAlign::left,
                            .shadowStyle = resolved.shadowStyle,
                            .shadowOffset = options.shadowOffset};
    auto text = mayHaveShadow ? current_.newText(params) : current_.newAlignedText(params);
    // The params carry no position, so the text is placed here, once it exists and has bounds to
    // take the reference point from.
    placeByReferencePoint(*text, options.referencePoint, {options.x, options.y});
    return text;
}

std::unique_ptr<StyledText> RKStyleV1::newText(const TextV1Params& options) const
{
    return newTextOf(options, "newText", true, true);
}

std::unique_ptr<StyledText> RKStyleV1::newMultilineText(const TextV1Params& options) const
{
    return newTextOf(options, "newMultilineText", true, false);
}

std::unique_ptr<StyledText> RKStyleV1::newAlignedText(const TextV1Params& options) const
{
    return newTextOf(options, "newAlignedText", false, false);
}

std::unique_ptr<UpdatableText> RKStyleV1::newUpdatableText(const UpdatableTextV1Params& options) const
{
    // The same resolving as for a fixed text, so a style that names a shadow gives one here too.
    // No alignment is passed on.
    ResolvedText resolved = resolveText(options, "newUpdatableText", true);
    auto text = current_.newUpdatableText({.style = resolved.style,
                                           .value = options.value,
                                           .stringFormat = options.stringFormat,
                                           .width = options.width.value_or(0),
                                           .height = options.height.value_or(0),
                                           .shadowStyle = resolved.shadowStyle,
                                           .shadowOffset = options.shadowOffset});
    placeByReferencePoint(*text, options.referencePoint, {options.x, options.y});
    return text;
}

// Images.

std::unique_ptr<engine::Image> RKStyleV1::newImage(const ImageDescriptor& descriptor) const
{
    // A picture needs a builder, a complete sheet, or both a width and a height. With a width of
    // 40 alone, the result is null, or an error if the descriptor also has a colour.
    if (!descriptor.builder && !descriptor.sheet.isComplete() && !(descriptor.width && descriptor.height)) {
        if (descriptor.color)
            throw engine::Error("ERROR : RKStyle : newImage - there is no image to colour");
        return nullptr;
    }
    return current_.newImage(unturned(descriptor));
}

std::unique_ptr<TiledImage> RKStyleV1::newTiledImage(const TiledImageStyle& options) const
{
    // The options are const, so the rotation is cleared in a copy.
    TiledImageStyle tiles = options;
    tiles.image = unturned(options.image);
    auto group = current_.newTiledImage(tiles);
    setReferencePoint(*group, ReferencePoint::center);
    return group;
}

std::unique_ptr<TiledSprite> RKStyleV1::newTiledSprite(const TiledSpriteParams& options) const
{
    auto group = current_.newTiledSprite(options);
    setReferencePoint(*group, ReferencePoint::center);
    return group;
}

std::unique_ptr<engine::Rect> RKStyleV1::newGradient(const GradientParams& options) const
{
    // Resolving here, not in `current_`, is what brings in the check of the default sheet. The
    // finished record then goes on as the style, without a sheet, as in the constructors below.
    const auto style = resolve(options.style, options.styleSheet, sections::kGradient, "newGradient");
    auto rect = current_.newGradient({.style = style, .width = options.width, .height = options.height});
    setReferencePoint(*rect, ReferencePoint::center);
    return rect;
}

std::unique_ptr<engine::DisplayObject> RKStyleV1::newBackground(const BackgroundParams& options) const
{
    auto style = resolve(options.style, options.styleSheet, sections::kBackground, "newBackground");
    if (style.image)
        style.image = unturned(*style.image);
    // The tiled picture has a descriptor of its own beside `image`, so its rotation is cleared
    // separately.
    if (style.tiled)
        style.tiled->image = unturned(style.tiled->image);
    // The result may be null; it is then returned as it is, with no reference point to set.
    auto background = current_.newBackground({.style = style, .width = options.width, .height = options.height});
    if (background)
        setReferencePoint(*background, ReferencePoint::center);
    return background;
}

std::unique_ptr<RKParallax> RKStyleV1::newParallax(const ParallaxParams& options) const
{
    return current_.newParallax(
        {.style = resolve(options.style, options.styleSheet, sections::kParallax, "newParallax")});
}

std::unique_ptr<engine::Group> RKStyleV1::newBorder(const BorderParams& options) const
{
    auto style = resolve(options.style, options.styleSheet, sections::kBorder, "newBorder");
    // Each of the eight pieces is optional and a missing one is skipped. The loop goes over
    // pointers, so that it changes the fields of `style` itself, which is a copy and not the
    // caller's record.
    for (auto* piece : {&style.topBorder, &style.bottomBorder, &style.leftBorder, &style.rightBorder,
                        &style.topLeftCorner, &style.topRightCorner, &style.bottomRightCorner, &style.bottomLeftCorner})
        if (*piece) {
            // A piece keeps its scale: a scaled one is given a size, and nothing is turned.
            (*piece)->xScale = (*piece)->yScale = 1;
            (*piece)->image = unturned((*piece)->image);
        }
    auto border = current_.newBorder({.style = style, .width = options.width, .height = options.height});
    // Without a centre in the options, the border goes to the middle of the screen.
    placeByReferencePoint(*border, ReferencePoint::center, options.centerOr(screen_.center()));
    return border;
}

// Takes the descriptor by value, so the caller's stays as it was: a rotation of 90 comes back as
// 0, with the other fields untouched.
ImageDescriptor RKStyleV1::unturned(ImageDescriptor descriptor)
{
    descriptor.rotation = 0;
    return descriptor;
}

} // namespace rk
