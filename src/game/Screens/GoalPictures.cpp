/*
 * Builds the pictures that tell the player which gloops to tap. addPanel() writes a line of text
 * and sets the goal's parts on holders below it, choosing them by the goal's kind. The struct
 * holds references, so the style, the sheet and the goal must outlive it.
 */
#include "game/Screens/GoalPictures.hpp"

#include "game/Constants.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr double kLineWidth = 265;
constexpr double kSecondHolderX = 85;
constexpr engine::Point kIconOffset{-1, -1};

const char* goalWord(GoalKind kind)
{
    switch (kind) {
    case GoalKind::color: return "color:";
    case GoalKind::shape: return "shape:";
    case GoalKind::colorOrShape: return "color or shape:";
    // Leaves the switch for the general word below, since neither part alone describes this goal.
    case GoalKind::colorAndShape: break;
    }
    return "gloop:";
}

} // namespace

std::unique_ptr<engine::DisplayObject> GoalPictures::swatch() const
{
    auto disc = style.newImage(sheet.frame("search_color"));
    // The colour is optional and is read unchecked, so the goal must have one; addPanel() tests
    // the kind first.
    disc->setFillColor(rgbOf(*goal.color));
    return disc;
}

std::unique_ptr<engine::DisplayObject> GoalPictures::shapeIcon() const
{
    // A goal of both parts takes the "_white" frame, which the fill colour then tints; a goal of
    // shape alone keeps the plain frame.
    const bool isTinted = goal.kind == GoalKind::colorAndShape;
    auto icon =
        style.newImage(sheet.frame(fmt::format("search_gloop_{}{}", nameOf(*goal.shape), isTinted ? "_white" : "")));
    if (isTinted)
        icon->setFillColor(rgbOf(*goal.color));
    return icon;
}

std::unique_ptr<engine::DisplayObject> GoalPictures::blackHolder() const
{
    return style.newImage(sheet.frame("holder_bg_goal_black"));
}

void GoalPictures::addPanel(engine::Group& box, double lineY, double panelY) const
{
    box.insert(style.newText({.style = magical(14),
                              .label = fmt::format("tap this {}", goalWord(goal.kind)),
                              .y = lineY + kTextYOffset,
                              .width = kLineWidth,
                              .align = engine::TextAlign::center}));

    auto& panel = box.add<engine::Group>();
    panel.anchorChildren = true;
    panel.y = panelY;

    const auto holder = [this] { return style.newImage(sheet.frame("holder_bg_goal")); };
    // A goal of colour and shape skips this branch, because its tinted icon already shows the
    // colour and needs one holder, not two.
    if (goal.kind == GoalKind::color || goal.kind == GoalKind::colorOrShape) {
        panel.insert(holder());
        panel.insert(swatch());
    }
    if (goal.shape) {
        // With two holders the shape goes to x = 85 and its icon to (84, -1); alone, they stand at
        // 0 and (-1, -1).
        const engine::Point place{goal.kind == GoalKind::colorOrShape ? kSecondHolderX : 0, 0};
        panel.insert(goal.kind == GoalKind::colorAndShape ? blackHolder() : holder()).setPosition(place);
        panel.insert(shapeIcon()).setPosition(place + kIconOffset);
    }
}

} // namespace game
