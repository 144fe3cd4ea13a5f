// The gloops and the goal hide behind the pause card, so that a pause gives no time to search.
#include "game/Screens/ContentPause/ContentPause.hpp"
#include "game/Screens/ScreenGame/Game.hpp"

namespace game {
namespace {

constexpr double kBoardFadeTime = 200;
constexpr const char* kWaveFade = "hideWaveTransitionId";
constexpr const char* kObjectiveFade = "hideObjectiveTransitionId";

} // namespace

void Game::pauseButtonPressed()
{
    clock_->pause();
    if (hasFinished_)
        return;
    isPausing_ = true;
    pauseTimer(kEndTimer);
    fadeBoard(0, [this] { gameObject_pause(); });
}

void Game::gameObject_pause()
{
    // Stopping the clock may itself end the level. A level that has ended must not freeze on its way out.
    if (isActive())
        clock_->pause();
    if (!hasFinished_)
        ScreenContent::gameObject_pause();
}

void Game::onPause()
{
    isPausing_ = false;
    isPaused_ = true;

    // A suspend can overtake the pause button, whose fade would otherwise pause again after the resume.
    cancelTransition(kWaveFade);
    cancelTransition(kObjectiveFade);
    objective_->alpha = 0;
    if (wave_) {
        wave_->alpha = 0;
        wave_->isVisible = false;
    }

    contentStack().pushContentAndStart(pauseContentModule, {.game = *this, .background = background_});
}

void Game::onResume()
{
    isPaused_ = false;
    clock_->resume();
    if (wave_)
        wave_->isVisible = true;
    fadeBoard(1);
}

void Game::fadeBoard(double targetAlpha, Callback then)
{
    if (wave_)
        transitionTo(*wave_, {.time = kBoardFadeTime, .alpha = targetAlpha}, kWaveFade);
    transitionTo(*objective_, {.time = kBoardFadeTime, .alpha = targetAlpha, .onComplete = std::move(then)},
                 kObjectiveFade);
}

} // namespace game
