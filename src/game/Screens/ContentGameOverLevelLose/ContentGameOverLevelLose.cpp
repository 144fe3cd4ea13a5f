#include "game/Screens/ContentGameOverLevelLose/ContentGameOverLevelLose.hpp"

#include "game/GeneralStylesheet.hpp"

#include <fmt/format.h>

namespace game {
namespace {

const rk::SpriteSheet kSheet = sheetIn("ContentGameOverLevelLose", "ContentGameOverLevelLose");
constexpr rk::GameObjectNotifications kChildNotifications{{{"kContentGameOverLevelLosePauseObjects"}},
                                                          {{"kContentGameOverLevelLoseResumeObjects"}},
                                                          {{"kContentGameOverLevelLoseStopObjects"}}};
constexpr double kButtonsY = 92;

} // namespace

ContentGameOverLevelLose::ContentGameOverLevelLose(Application& application, rk::RKContentStack& stack,
                                                   const ContentGameOverLevelLoseParams& params)
    : ResultCard(application, stack, params.background, params.currentLevel, kChildNotifications, "GameOverLoseScreen")
{
    auto& box = insert(style.newBox({.style = cardBox(), .y = screen.centerY - 20, .width = 260, .height = 290}));
    box.insert(style.newText({.style = magical(22),
                              .label = fmt::format("Level {}-{}", level_.packIndex, level_.index),
                              .y = -120 + kTextYOffset}));
    box.insert(style.newImage(kSheet.frame("img_fail"), {0, -20}));

    addButton(box, "btMenu", buttonOn(kSheet, "bt_menusmall"), {-35, kButtonsY}, leaving([this] { goToMenu(); }))
        .anchorX = 1;
    addButton(box, "btTutorial", buttonOn(kSheet, "bt_tutorial"), {0, kButtonsY}, whileActive([this] { showRules(); }));
    addButton(box, "btRetry", buttonOn(kSheet, "bt_retrysmall"), {35, kButtonsY}, leaving([this] { retry(); }))
        .anchorX = 0;
}

} // namespace game
