// The first version's boxes, headers, holders and level bars.
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/old/RKStyleV1.hpp"

namespace rk {

std::unique_ptr<Box> RKStyleV1::newBox(const BoxParams& options) const
{
    const auto style = resolve(options.style, options.styleSheet, sections::kBox, "newBox");
    // Checked before anything is built. One of the two is enough, so a style with only a colour
    // passes.
    if (!style.background && !style.color)
        throw engine::Error("ERROR : RKStyle : newBox - the box style holds neither a background nor a color");
    auto box = current_.newBox(
        {.style = style, .x = options.x, .y = options.y, .width = options.width, .height = options.height});
    // Emptied after the building, since `current_` is given the whole style and may have made a
    // border from it.
    box->border.reset();
    return box;
}

std::unique_ptr<Header> RKStyleV1::newHeader(const HeaderParams& options) const
{
    auto style = resolve(options.style, options.styleSheet, sections::kHeader, "newHeader");
    // The label's style comes from the default sheet even when the header's own comes from a sheet
    // of the caller's, so the text section is required in both cases.
    requireDefaultTexts();
    // The label has no box and no alignment of its own, and the strip is not turned.
    style.textWidth = style.textHeight = 0;
    style.textAlign = engine::TextAlign::left;
    style.image = unturned(style.image);
    if (style.tiled)
        style.tiled->image = unturned(style.tiled->image);
    return current_.newHeader({.style = style,
                               .label = options.label,
                               .x = options.x,
                               .y = options.y,
                               .width = options.width,
                               .height = options.height});
}

std::unique_ptr<Holder> RKStyleV1::newHolder(const HolderParams& options) const
{
    auto style = resolve(options.style, options.styleSheet, sections::kHolder, "newHolder");
    requireDefaultTexts();
    // Only a style that names no reference point gets the centre; one that it names is kept.
    style.referencePoint = style.referencePoint.value_or(ReferencePoint::center);
    style.align = engine::TextAlign::left;
    style.image = unturned(style.image);

    // Built from the changed copy of the style, so the fields set above must be final by now.
    auto holder = current_.newHolder({.style = style, .label = options.label, .x = options.x, .y = options.y});
    // The group's own origin stays the picture's centre.
    holder->anchorChildren = false;
    return holder;
}

// `current_` makes the parts from the resolved style, and `LevelBarV1` runs them with the timer,
// the tweens and the audio. The options go along whole, while the position is set here, each axis
// falling back on the screen's centre by itself.
std::unique_ptr<LevelBarV1> RKStyleV1::newLevelBar(const LevelBarParams& options) const
{
    auto style = resolve(options.style, options.styleSheet, sections::kLevelBar, "newLevelBar");
    requireDefaultTexts();
    style.background = unturned(style.background);
    style.fill = unturned(style.fill);

    auto bar = std::make_unique<LevelBarV1>(timer_, tweens_, audio_, current_.newLevelBarParts(style), options);
    bar->setPosition({options.x.value_or(screen_.centerX), options.y.value_or(screen_.centerY)});
    return bar;
}

} // namespace rk
