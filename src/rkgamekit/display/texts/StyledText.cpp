/*
 * Keeps a main text and its shadows together as children of one group, which owns them, and passes
 * text changes on to all of them.
 */
#include "rkgamekit/display/texts/StyledText.hpp"

namespace rk {

StyledText::StyledText(engine::Fonts& fonts, engine::TextOptions main, const std::vector<engine::TextOptions>& shadows)
    : main_(add<engine::Text>(fonts, std::move(main)))
{
    anchorChildren = true;
    // Index 0 is the back of the group, so each new shadow slides under those before it, and
    // shadows_ runs from the nearest to the farthest.
    for (const engine::TextOptions& options : shadows)
        shadows_.push_back(&insert(std::make_unique<engine::Text>(fonts, options), 0));
}

void StyledText::setText(const std::string& text)
{
    main_.setText(text);
    for (engine::Text* copy : shadows_)
        copy->setText(text);
}

void StyledText::setShadowTextColor(const engine::Color& color)
{
    for (engine::Text* copy : shadows_)
        copy->setFillColor(color);
}

} // namespace rk
