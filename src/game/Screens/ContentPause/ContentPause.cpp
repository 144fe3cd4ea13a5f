/*
 * Shows the paused level's number and goal on a card, and lets the player go on, leave or start
 * again. The constructor lays the card out transparent, onStart fades it in, and Resume, Menu and
 * Retry all end in finish, which fades it out and passes a callback on. Whatever has to wait for
 * the card to close sits in that callback; the rest is sent at the tap.
 */
#include "game/Screens/ContentPause/ContentPause.hpp"

#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/GoalPictures.hpp"
#include "game/Screens/LevelLaunch.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"

#include <fmt/format.h>

namespace game {
namespace {

const rk::SpriteSheet kPauseSheet = sheetIn("ContentPause", "ContentPause");
constexpr double kPanelFadeTime = 200;

} // namespace

ContentPause::ContentPause(Application& application, rk::RKContentStack& stack, const ContentPauseParams& params)
    : ScreenContent(application, stack, {.children = kGameObjectNotifications}), game_(params.game),
      background_(params.background)
{
    addBox();
    addButtons();
    alpha = 0;
}

void ContentPause::addBox()
{
    auto& box = insert(style.newBox({.style = cardBox(rk::EdgeFill::tiled),
                                     .y = screen.screenTop + 0.35 * screen.screenHeight,
                                     .width = 250,
                                     .height = 210}));
    const std::string number = fmt::format("{}-{}", game_.level().packIndex, game_.level().index);
    box.insert(style.newText({.style = magical(24), .label = number, .y = -92 + kTextYOffset, .anchorY = 0}));
    box.insert(style.newText({.style = magical(24), .label = "GAME PAUSED", .y = -43 + kTextYOffset}));
    GoalPictures{style, kPauseSheet, game_.goal()}.addPanel(box, -8, 50);
}

void ContentPause::addButtons()
{
    // Resume stands here and the small buttons 70 lower. With screenTop 0 and a height of 480, y
    // is 0.6 * 480 + 40 = 328, and 398 for the row below.
    const engine::Point top{screen.centerX, screen.screenTop + 0.6 * screen.screenHeight + 40};

    addButton(*this, "btResume", buttonOn(kPauseSheet, "bt_play"), top, leaving([this] { resumeGame(); }));
    // Menu is held by its right edge and Tutorial by its left, each 35 from the centre, so wider
    // pictures grow away from Retry.
    addButton(*this, "btMenu", buttonOn(kPauseSheet, "bt_menu"), top + engine::Point{-35, 70}, leaving([this] {
        goToMenu();
    })).anchorX = 1;
    addButton(*this, "btRetry", buttonOn(kPauseSheet, "bt_retrysmall"), top + engine::Point{0, 70},
              leaving([this] { retry(); }));
    addButton(*this, "btTutorial", buttonOn(kPauseSheet, "bt_tutorial"), top + engine::Point{35, 70},
              whileActive([this] { showRules(); }))
        .anchorX = 0;
}

void ContentPause::onStart()
{
    ScreenContent::onStart();
    audio.playSound(sounds::kModal);
    lockStackDuring(*this, {.time = kPanelFadeTime, .alpha = 1});
}

void ContentPause::finish(Callback callback)
{
    finishWith(*this, {.time = kPanelFadeTime, .alpha = 0}, std::move(callback));
}

void ContentPause::resumeGame()
{
    audio.playSound(sounds::kButton);
    // Posted from the callback and not at the tap, so that play is not resumed under a card that
    // is still fading.
    finish([this] { lib.notifications.notify(kResumeGame); });
}

void ContentPause::goToMenu()
{
    audio.playSound(sounds::kButton);
    // Both go out at the tap, before the change of screen; the card closes only from the callback
    // below.
    lib.notifications.notify(kReplayEnd);
    lib.notifications.notify(kStopGame);
    returnToLevelSelection(app, *this, background_, {.callback = [this] { finish(); }});
}

void ContentPause::retry()
{
    audio.playSound(sounds::kButton);
    lib.notifications.notify(kReplay);
    game_.hideHud();

    // This card is gone by the time that the wave has left.
    const auto startOver = [&app = app, &game = game_, &background = background_] {
        // Only captured references are used here, none of the card's members.
        game.contentStack().popOrStopContent(game);
        game.removeSelf(); // Even from under a tutorial that is still closing.
        showPreGame(app, background, false);
    };
    // This callback still reads game_ through the card; startOver is copied into it, and so can be
    // handed on.
    finish([this, startOver] { game_.stopThen(startOver); });
}

} // namespace game
