/*
 * Fills the content stacks for the ways into and out of a level. goToLevel() puts either the
 * tutorial or the pre-level card on the underwater stack and then dives; the tutorial's callback
 * goes on to showPreGame(). returnToLevelSelection() does the reverse, filling the surface stack
 * before it goes up. The background and the application are held by reference in callbacks, so
 * both must outlive the contents.
 */
#include "game/Screens/LevelLaunch.hpp"

#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ContentPreGame/ContentPreGame.hpp"
#include "game/Screens/ContentTutorial/ContentTutorial.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenLevelSelection/ContentLevelSelection.hpp"

namespace game {

void showPreGame(Application& app, Background& background, bool disableAnimation)
{
    rk::RKContentStack& stack = background.underwaterContentStack();
    // The game is pushed without a start, so that its level and goal can be read for the card. The
    // cast throws if the module builds something other than a Game.
    auto& game = dynamic_cast<Game&>(stack.pushContent(gameContentModule, {background}));
    // Play may be pressed when the game has already gone, and whileAlive then keeps the handler
    // from touching it.
    stack.pushContentAndStart(preGameContentModule,
                              {.currentLevel = game.level(),
                               .highScore = app.catalogue.bestScore(game.level()),
                               .objective = game.goal(),
                               .background = background,
                               .disableAnimation = disableAnimation,
                               .play = engine::whileAlive(game, [&game] { game.gameObject_start(); })});
}

void goToLevel(Application& app, Background& background, Callback onArrival)
{
    const std::vector<std::string>& rules = app.catalogue.currentLevel().tutorialNames;
    if (rules.empty()) {
        showPreGame(app, background, true);
    } else {
        // Runs when the player is done with the tutorial, and so already under water; that is why
        // this card may animate, unlike the one pushed before the dive.
        const auto popCardIn = [&app, &background] { showPreGame(app, background, false); };
        background.underwaterContentStack().pushContentAndStart(
            tutorialContentModule, {.names = rules, .disableAnimation = true, .callback = popCardIn});
    }
    background.goUnderwater({.callback = std::move(onArrival)});
}

void returnToLevelSelection(Application& app, ScreenContent& card, Background& background, ScrollOptions scroll)
{
    background.surfaceContentStack().pushContentAndStart(levelSelectionContentModule,
                                                         {.background = background, .disableAnimation = true});
    card.startTimer(200, [&app] { app.lib.audio.playSound(sounds::kBGM); });
    background.goToSurface(std::move(scroll));
}

} // namespace game
