/*
 * Draws the numbered button of one level with its row of small stars, and turns touches on it into
 * callbacks. The constructor makes three looks, and update picks one from the level's record,
 * which is held by reference and so must outlive the group. buttonTouched tells swipes from taps
 * and passes the level on.
 */
#include "game/Screens/ScreenLevelSelection/LevelGroup.hpp"

#include "game/Screens/ScreenLevelSelection/ScreenLevelSelectionStylesheet.hpp"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

constexpr engine::Color kPressedText{0.529, 0.502, 0.898};
/// A finger that has come this far is swiping.
constexpr double kSwipeDistance = 10;

rk::ButtonStyle levelButton(const char* face, const char* pressedFace, const engine::Color& pressedText)
{
    return {
        .sheet = kSelectionSheet,
        .defaultImage = face,
        .overImage = pressedFace,
        .labelStyle = {.font = kFont, .fontSize = 23, .labelColor = {{kDarkText, pressedText}}, .labelYOffset = -11}};
}

} // namespace

LevelGroup::LevelGroup(const rk::RKStyle& style, const LevelEntry& level, Callbacks callbacks)
    : level_(level), callbacks_(std::move(callbacks))
{
    // Numbers run on from pack to pack: with nine levels in each, level 3 of pack 2 is 9 + 3 = 12,
    // and level 3 of pack 1 is padded to 03.
    const std::string number = fmt::format("{:02}", (level.packIndex - 1) * kLevelsPerPack + level.index);
    const auto state = [&](const char* key, const rk::ButtonStyle& look) {
        return rk::ButtonStateParams{.state = key,
                                     .style = look,
                                     .label = number,
                                     .onEvent = [this](const rk::ButtonEvent& event) { buttonTouched(event); }};
    };
    stateButton_ = &insert(style.newStateButton(
        {.states = {state("complete", levelButton("bt_level3stars_notpressed", "bt_level_pressed", kPressedText)),
                    state("unlocked", levelButton("bt_level_notpressed", "bt_level_pressed", kPressedText)),
                    state("locked", levelButton("bt_level_locked", "bt_level_locked", kDarkText))}}));

    starsGroup_ = &add<engine::Group>();
    starsGroup_->anchorChildren = true;
    starsGroup_->y = 25;
    // Odd stars are raised by 7, so three of them stand in an arc at (23, -7), (46, 0) and (69,
    // -7).
    for (int star = 1; star <= level.totalStars; ++star)
        starsGroup_->insert(style.newStateImage(starOn(kSelectionSheet, "star_small", star <= level.stars())))
            .setPosition({23.0 * star, star % 2 == 1 ? -7.0 : 0.0});

    update();
}

void LevelGroup::update()
{
    stateButton_->setState(level_.locked() ? "locked" : level_.stars() >= level_.totalStars ? "complete" : "unlocked");
    starsGroup_->isVisible = !level_.locked();
}

void LevelGroup::buttonTouched(const rk::ButtonEvent& event)
{
    const auto& callback = level_.locked() ? callbacks_.lockedButton : callbacks_.unlockedButton;
    // Checked in every phase, so the button lets go in the middle of a drag: 6 across and 8 down
    // make 10, which is already a swipe. Only a touch that ends within that distance counts as a
    // tap.
    if (std::hypot(event.x - event.xStart, event.y - event.yStart) >= kSwipeDistance)
        event.button->loseFocus();
    else if (event.phase == engine::TouchPhase::ended && callback)
        callback(level_);
}

} // namespace game
