/*
 * Lays out the card for a lost level: a box with the level's number, a picture and three buttons,
 * all built in the constructor. The base classes supply the level, the handlers and the wrappers
 * around them. Menu and Retry are wrapped in leaving, while Tutorial, which shows the rules, uses
 * whileActive.
 */
#include "game/Screens/ContentGameOverLevelLose/ContentGameOverLevelLose.hpp"

#include "game/GeneralStylesheet.hpp"

#include <fmt/format.h>

namespace game {
namespace {

const rk::SpriteSheet kLoseSheet = sheetIn("ContentGameOverLevelLose", "ContentGameOverLevelLose");
constexpr rk::GameObjectNotifications kChildNotifications{{{"kContentGameOverLevelLosePauseObjects"}},
                                                          {{"kContentGameOverLevelLoseResumeObjects"}},
                                                          {{"kContentGameOverLevelLoseStopObjects"}}};
constexpr double kLoseButtonsY = 92;

} // namespace

ContentGameOverLevelLose::ContentGameOverLevelLose(Application& application, rk::RKContentStack& stack,
                                                   const ContentGameOverLevelLoseParams& params)
    : ResultCard(application, stack, params.background, params.currentLevel, kChildNotifications, "GameOverLoseScreen")
{
    auto& box = insert(style.newBox({.style = cardBox(), .y = screen.centerY - 20, .width = 260, .height = 290}));
    box.insert(style.newText({.style = magical(22),
                              .label = fmt::format("Level {}-{}", level_.packIndex, level_.index),
                              .y = -120 + kTextYOffset}));
    box.insert(style.newImage(kLoseSheet.frame("img_fail"), {0, -20}));

    // Anchors at the inner edges fix the gap: Menu ends at -35 and Retry begins at 35, so the
    // middle button has 70 units of room whatever the width of the other two.
    addButton(box, "btMenu", buttonOn(kLoseSheet, "bt_menusmall"), {-35, kLoseButtonsY},
              leaving([this] { goToMenu(); }))
        .anchorX = 1;
    addButton(box, "btTutorial", buttonOn(kLoseSheet, "bt_tutorial"), {0, kLoseButtonsY},
              whileActive([this] { showRules(); }));
    addButton(box, "btRetry", buttonOn(kLoseSheet, "bt_retrysmall"), {35, kLoseButtonsY}, leaving([this] { retry(); }))
        .anchorX = 0;
}

} // namespace game
