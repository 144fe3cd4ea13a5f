// The three ways out of a level: won, lost, or stopped from outside.
#include "engine/Engine.hpp"
#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/Background/Background.hpp"
#include "game/Screens/ContentGameOverLevelLose/ContentGameOverLevelLose.hpp"
#include "game/Screens/ContentGameOverLevelWin/ContentGameOverLevelWin.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"

namespace game {
namespace {

constexpr const char* kHitCategory = "Game Level Finished";
constexpr double kPopupDelay = 400;
constexpr double kSurfaceDelay = 200;

} // namespace

void Game::finish(bool won)
{
    // The end can come from the end timer, from the clock or from a stop, which sets the same
    // flag; the first one decides and the others return here.
    if (std::exchange(hasFinished_, true))
        return;

    // Stops the clock before secondsLeft() is read for the score below.
    deactivate();
    audio.playSound(won ? sounds::kGameWon : sounds::kGameOver);
    transitionTo(*clock_, {.time = 400, .alpha = 0});
    dismissBoard();
    if (errors_ > 0)
        lib.analytics.sendSegmentedValueHit(kHitCategory, "Mistakes", {5, 10, 20}, errors_);

    auto& popup = insert(style.newImage(kPlaySheet.frame(won ? "popup_gamewon" : "popup_gameover")));
    if (won) {
        // Saved now, not when the card comes: the player may close the window on the way up.
        const LevelResult result = scoreWin(app.catalogue, level_, secondsLeft(), errors_);
        popup.setPosition({screen.centerX, screen.centerY - 50});
        popup.setScale(kTinyScale);
        // The result is copied into both handlers, because this function has returned long before
        // they run.
        lockStackDuring(popup, {.time = 600,
                                .delay = kPopupDelay,
                                .easing = engine::easing::outElastic,
                                .scale = 1,
                                .onComplete = [this, result] { goToSurface(400, [this, result] { win(result); }); }});
    } else {
        // Starts half its height below the lower edge: with the edge at 480 and a height of 100,
        // that is y = 530. From there it rises to a little above the centre.
        popup.setPosition({screen.centerX, screen.screenBottom + popup.height() / 2});
        lockStackDuring(popup, {.time = 500,
                                .delay = kPopupDelay,
                                .easing = engine::easing::outBack,
                                .y = screen.centerY - 40,
                                .onComplete = [this] { goToSurface(0, [this] { lose(); }); }});
    }
}

void Game::goToSurface(double extraDelay, Callback arrival)
{
    // Two copies of the loop, a little apart, make a fuller sea.
    audio.playSound(sounds::kSurfaceLoop);
    startTimer(kSurfaceDelay, [this] { audio.playSound(sounds::kSurfaceLoop); });
    // The delay is 600 after a win (200 + 400) and 200 after a loss. The arrival handlers use the
    // game, so whileAlive drops them if it has been destroyed on the way.
    background_.goToSurface(
        {.delay = kSurfaceDelay + extraDelay, .callback = engine::whileAlive(*this, std::move(arrival))});
}

void Game::win(const LevelResult& result)
{
    rk::RKAnalytics& analytics = lib.analytics;
    analytics.sendEventHit(kHitCategory, "Earned Stars", std::to_string(result.earnedStars), result.earnedStars);
    analytics.sendSegmentedValueHit(kHitCategory, "Score", {1000, 5000, 10'000, 20'000, 30'000, 50'000},
                                    result.score());
    analytics.sendEventHit(kHitCategory, "Won");

    // The card goes on the surface stack, not on the game's own, because this runs when the
    // backdrop has arrived there.
    background_.surfaceContentStack().pushContentAndStart(
        gameOverLevelWinContentModule, {.currentLevel = level_, .result = result, .background = background_});
}

void Game::lose()
{
    lib.analytics.sendEventHit(kHitCategory, "Lost");
    background_.surfaceContentStack().pushContentAndStart(gameOverLevelLoseContentModule,
                                                          {.currentLevel = level_, .background = background_});
}

void Game::hideHud()
{
    // The handle is empty once dismissBoard() has run. It is left as it is here, so a later
    // dismissal still finds the HUD if it exists.
    if (hud_)
        hud_->finish();
    // Not among the game's own transitions, which stand still in a pause and end with a stop.
    lib.engine.transitions.to(*clock_, {.time = 200, .alpha = 0});
}

void Game::stopThen(Callback callback)
{
    // Must be stored before the stop, since onStop() has no parameter and collects the callback
    // from this field.
    onStopped_ = std::move(callback);
    gameObject_stop();
}

void Game::onStop()
{
    // Closes finish() for good, so that a stopped level can no longer be won or lost.
    hasFinished_ = true;
    deactivate();
    // The exchange clears the field as it hands the callback on, so a further stop has none left
    // to call.
    dismissBoard(std::exchange(onStopped_, {}));
}

void Game::dismissBoard(Callback whenWaveHasLeft)
{
    // Each handle is emptied as it is taken, because this can run twice, from finish() and then
    // from onStop(); the second pass must not dismiss the same objects again.
    if (const auto hud = std::exchange(hud_, {}))
        hud->finish();
    if (const auto objective = std::exchange(objective_, {}))
        objective->finish();

    // A wave calls back when it has left. Without one, as after an ending or before the first
    // wave, the callback runs at once, so whoever called stopThen() is not left waiting.
    if (const auto wave = std::exchange(wave_, {}))
        wave->finish(std::move(whenWaveHasLeft));
    else if (whenWaveHasLeft)
        whenWaveHasLeft();
}

} // namespace game
