// RKStyle's boxes, holders, headers and level bars.
#include "engine/Engine.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/style/Explained.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <algorithm>

namespace rk {
namespace {

/// The label of a holder or a header.
TextParams labelOf(const auto& style, const std::string& text, engine::TextAlign align)
{
    // Holder and header styles name these fields alike, which lets one template serve both. Only
    // the alignment is named differently, so the caller passes it.
    return {.style = style.text,
            .label = text,
            .x = style.xOffset,
            .y = style.yOffset,
            .width = style.textWidth,
            .height = style.textHeight,
            .align = align,
            .shadowStyle = style.shadowText,
            .shadowOffset = style.shadowOffset};
}

} // namespace

// Everything is laid out around the box's own centre, and the whole is moved to its place at the
// end.
std::unique_ptr<Box> RKStyle::newBox(const BoxParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kBox, "newBox");
    const engine::Size size = options.sizeOr(screen_.size());
    const Insets& inset = style.inset;
    auto box = std::make_unique<Box>();

    // With a width of 300 and insets of 20 left and 10 right, the inside is 270 wide and shifts by
    // 5, so it runs from -130 to 140. Insets larger than the box give a size of 0, not a negative
    // one. A null background is left out.
    if (auto inner = newBackground({.style = style.background.value_or(BackgroundStyle{.color = style.color}),
                                    .width = std::max(0.0, size.width - inset.left - inset.right),
                                    .height = std::max(0.0, size.height - inset.top - inset.bottom)}))
        box->insert(std::move(inner)).setPosition({(inset.left - inset.right) / 2, (inset.top - inset.bottom) / 2});

    // Takes the full size, since the insets apply to the background alone.
    if (style.border)
        box->border = box->insert(
            newBorder({.style = *style.border, .x = 0, .y = 0, .width = size.width, .height = size.height}));

    box->setPosition(options.centerOr(screen_.center()));
    return box;
}

std::unique_ptr<Holder> RKStyle::newHolder(const HolderParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kHolder, "newHolder");
    auto picture = makeOrExplain("ERROR : RKStyle : newHolder - Cant find holder background", [&] {
        return newImage(style.image, {0, 0});
    });
    // Adds to the shared fields the anchor and reference point, which a header's style does not
    // have.
    TextParams label = labelOf(style, options.label, style.align);
    label.anchorX = style.anchorX;
    label.anchorY = style.anchorY;
    label.referencePoint = style.referencePoint;

    auto holder = std::make_unique<Holder>(std::move(picture), newText(label));
    // Each coordinate falls back by itself: with only an x given, the holder still stands at the
    // top of the screen.
    holder->setPosition({options.x.value_or(screen_.screenRight), options.y.value_or(screen_.screenTop)});
    return holder;
}

std::unique_ptr<Header> RKStyle::newHeader(const HeaderParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kHeader, "newHeader");
    auto strip = makeOrExplain("ERROR : RKStyle : newHeader - Cant find header background image",
                               [&]() -> std::unique_ptr<engine::DisplayObject> {
                                   // Only tiles heed the width and height asked for; a plain image
                                   // keeps its own. Naming the return type lets both branches give
                                   // a `DisplayObject`.
                                   if (style.tiled)
                                       return newTiledImage(style.tiled->covering(options.width, options.height));
                                   return newImage(style.image);
                               });
    const TextParams label = labelOf(style, options.label, style.textAlign);

    auto header = std::make_unique<Header>(std::move(strip), newText(label));
    header->setPosition({options.x.value_or(screen_.centerX), options.y.value_or(screen_.screenTop)});
    return header;
}

std::unique_ptr<LevelBar> RKStyle::newLevelBar(const LevelBarParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kLevelBar, "newLevelBar");
    // Without rules of its own, the bar places its first fill at once and stops a move's sound
    // before the next call starts. It keeps references to the tweens and the audio, which must
    // outlive it.
    auto bar = std::make_unique<LevelBar>(timer_, tweens_, audio_, newLevelBarParts(style), options);
    bar->setPosition({options.x.value_or(screen_.centerX), options.y.value_or(screen_.centerY)});
    return bar;
}

LevelBar::Parts RKStyle::newLevelBarParts(const LevelBarStyle& style) const
{
    // The role merely completes the message, so that it tells which of the two pictures failed.
    const auto picture = [this](const ImageDescriptor& image, const std::string& role) {
        return makeOrExplain("ERROR : RKStyle : newLevelBar - Cant find level bar " + role, [&] {
            return newImage(image, {0, 0});
        });
    };
    // The label has no text yet; the bar's constructor writes the initial level into it.
    LevelBar::Parts parts{.label = newText({.style = style.text}),
                          .background = picture(style.background, "background"),
                          .fill = picture(style.fill, "fill"),
                          .mask = engine_.textures.newMask(style.mask)};
    // Checked here because `LevelBar` would accept an absent mask and leave the fill unclipped.
    if (!parts.mask)
        throw engine::Error("ERROR : RKStyle : newLevelBar - Cant find level bar mask " + style.mask);
    return parts;
}

} // namespace rk
