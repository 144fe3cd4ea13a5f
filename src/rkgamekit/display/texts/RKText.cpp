/*
 * Builds texts from one set of options by translating it into the engine's: one record for the
 * main text and, for shadowed kinds, one per shadow. The group kinds are then placed as a whole,
 * and the updatable ones show their first value before they are returned.
 */
#include "rkgamekit/display/texts/RKText.hpp"

namespace rk {
namespace {

engine::TextOptions mainOf(const RKTextOptions& options)
{
    return {.text = options.label,
            .x = options.x,
            .y = options.y,
            .width = options.width,
            .height = options.height,
            .font = options.font,
            .fontSize = options.size,
            .align = options.align};
}

std::vector<engine::TextOptions> shadowsOf(const RKTextOptions& options)
{
    std::vector<engine::TextOptions> shadows;
    // An empty list is replaced by a single default offset, so at least one shadow comes out. Both
    // branches yield a temporary list, which the loop keeps alive until it ends.
    for (const engine::Point offset : options.shadowOffset.empty() ? ShadowOffsets(1) : options.shadowOffset) {
        // Each shadow starts as a copy of the main text, so it wraps and aligns in the same box.
        // With x = 100 and offset {-1, 1} it stands at 99.
        engine::TextOptions& shadow = shadows.emplace_back(mainOf(options));
        shadow.x += offset.x;
        shadow.y += offset.y;
        shadow.font = options.shadowFont.value_or(options.font);
        shadow.fontSize = options.shadowSize.value_or(options.size);
    }
    return shadows;
}

/// The group centres its children wherever they stand, so it is the group that has to go to the position.
template <class Text>
std::unique_ptr<Text> placed(std::unique_ptr<Text> text, const RKTextOptions& options)
{
    text->setPosition({options.x, options.y});
    return text;
}

std::unique_ptr<UpdatableText> showingValue(std::unique_ptr<UpdatableText> text, const RKTextOptions& options)
{
    // The format goes first, because setValue writes the label at once. Without a duration it
    // takes a single step and starts no timer.
    text->stringFormat = options.stringFormat;
    text->setValue(options.value);
    return placed(std::move(text), options);
}

} // namespace

std::unique_ptr<engine::Text> RKText::newText(const RKTextOptions& options) const
{
    // A bare engine text without a group around it, so its position comes from the options alone.
    return std::make_unique<engine::Text>(fonts_, mainOf(options));
}

std::unique_ptr<StyledText> RKText::newAutoAlignText(const RKTextOptions& options) const
{
    return placed(std::make_unique<StyledText>(fonts_, mainOf(options)), options);
}

std::unique_ptr<ShadowText> RKText::newShadowText(const RKTextOptions& options) const
{
    return placed(std::make_unique<ShadowText>(fonts_, mainOf(options), shadowsOf(options)), options);
}

std::unique_ptr<UpdatableText> RKText::newUpdatableText(const RKTextOptions& options) const
{
    return showingValue(std::make_unique<UpdatableText>(fonts_, timer_, mainOf(options)), options);
}

std::unique_ptr<UpdatableText> RKText::newUpdatableShadowText(const RKTextOptions& options) const
{
    return showingValue(std::make_unique<UpdatableText>(fonts_, timer_, mainOf(options), shadowsOf(options)), options);
}

} // namespace rk
