// RKStyle's texts.
#include "rkgamekit/display/style/RKStyle.hpp"

namespace rk {
namespace {

/// What a text's options and its styles come to.
struct TextLook {
    TextStyle style;
    // Empty when the text has no shadow; the makers below choose between the plain and the
    // shadowed text by it.
    std::optional<TextStyle> shadow;
    RKTextOptions options;
};

enum class Shadows { allowed, never };

// Serves both TextParams and UpdatableTextParams, which name the fields read here alike. Label,
// alignment, value and position are left for the callers to fill in.
template <class Params>
TextLook lookOf(const StyleResolver& styles, const Params& params, const std::string& caller,
                Shadows shadows = Shadows::allowed)
{
    TextLook look{.style = styles.resolveStyle(params.style, params.styleSheet, sections::kText, caller)};
    look.options = {.width = params.width,
                    .height = params.height,
                    .font = look.style.font.value_or(engine::kSystemFont),
                    .size = look.style.size.value_or(0)};

    // The caller's shadow style goes before the one named in the text's own style, and either is
    // looked up in the same sheet and section as the main style.
    if (shadows == Shadows::allowed)
        look.shadow = styles.resolveOptionalStyle(params.shadowStyle ? params.shadowStyle : look.style.shadowStyle,
                                                  params.styleSheet, sections::kText, caller + " (shadow)");
    if (look.shadow) {
        // Font and size stay optional here, so that a shadow style without them falls back on the
        // main text's in shadowsOf.
        look.options.shadowFont = look.shadow->font;
        look.options.shadowSize = look.shadow->size;
        // The offsets come from the caller or else from the main style, not from the shadow's
        // style. If both lists are empty, shadowsOf still makes one shadow.
        look.options.shadowOffset = params.shadowOffset.empty() ? look.style.shadowOffset : params.shadowOffset;
    }
    return look;
}

template <class Text, class Params>
std::unique_ptr<Text> finished(std::unique_ptr<Text> text, const TextLook& look, const Params& params)
{
    text->setFillColor(look.style.color);
    if (look.shadow)
        text->setShadowTextColor(look.shadow->color);
    text->setAnchor(params.referencePoint ? convertReferencePointConstantsToAnchor(*params.referencePoint)
                                          : engine::Point{params.anchorX, params.anchorY});
    // lookOf leaves x and y of the options at 0, so the text and its shadows are laid out around
    // the group's origin, and the group as a whole moves here. At x = 100, a shadow with offset
    // {2, 2} keeps its 2 inside the group.
    text->setPosition({params.x, params.y});
    return text;
}

// Takes the look by value because it completes the options in its own copy.
std::unique_ptr<StyledText> newLabel(const RKText& texts, TextLook look, const TextParams& params,
                                     engine::TextAlign align)
{
    look.options.label = params.label;
    look.options.align = align;
    return finished(look.shadow ? texts.newShadowText(look.options) : texts.newAutoAlignText(look.options), look,
                    params);
}

} // namespace

std::unique_ptr<StyledText> RKStyle::newText(const TextParams& options) const
{
    return newLabel(texts_, lookOf(styles_, options, "newText"), options, options.align);
}

std::unique_ptr<StyledText> RKStyle::newMultilineText(const TextParams& options) const
{
    return newLabel(texts_, lookOf(styles_, options, "newMultilineText"), options, options.align);
}

std::unique_ptr<StyledText> RKStyle::newAlignedText(const TextParams& options) const
{
    // With Shadows::never, both the caller's shadow style and the one in the text's style are
    // passed over. The alignment is fixed to left, so options.align has no effect.
    return newLabel(texts_, lookOf(styles_, options, "newAlignedText", Shadows::never), options,
                    engine::TextAlign::left);
}

std::unique_ptr<UpdatableText> RKStyle::newUpdatableText(const UpdatableTextParams& options) const
{
    TextLook look = lookOf(styles_, options, "newUpdatableText");
    // The value and its format have to be in the options before the text is made, since RKText
    // shows the value while making it.
    look.options.value = options.value;
    look.options.stringFormat = options.stringFormat;
    return finished(look.shadow ? texts_.newUpdatableShadowText(look.options) : texts_.newUpdatableText(look.options),
                    look, options);
}

} // namespace rk
