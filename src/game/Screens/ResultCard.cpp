/*
 * Carries a result card from its fade-in to its fade-out. onStart() makes the card active, starts
 * the fade that ends in onShown(), and asks for an interstitial. The two ways out differ in order:
 * goToMenu() fades the card first and then brings the level selection, while launch() starts the
 * dive first and finishes the card on arrival.
 */
#include "game/Screens/ResultCard.hpp"

#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/LevelLaunch.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"
#include "game/Screens/ScreenLevelSelection/ContentLevelSelection.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr double kCardFadeTime = 400;

} // namespace

ResultCard::ResultCard(Application& application, rk::RKContentStack& stack, Background& background,
                       const LevelEntry& level, rk::GameObjectNotifications children, const char* adScreen)
    : ScreenContent(application, stack, {.children = children}), background_(background), level_(level),
      adScreen_(adScreen)
{
    // Under all that follows, so that touches beside the box stop at the card.
    rk::lockGlobalTouch(*this, screen, rk::RKContentStack::kMargin);
    alpha = 0;
}

void ResultCard::onStart()
{
    // The base start sets the active flag, without which handlers wrapped by whileActive() would
    // do nothing.
    ScreenContent::onStart();
    lib.analytics.setScreenName("End Game");
    transitionTo(*this, {.time = kCardFadeTime, .alpha = 1, .onComplete = [this] { onShown(); }});
    lib.ads.showInterstitialIfNoCredits(adScreen_);
}

void ResultCard::finish(Callback callback)
{
    // The loop was started by the game on its way up, and it would play on after the card has
    // gone.
    audio.stopSound(sounds::kSurfaceLoop);
    finishWith(*this, {.time = kCardFadeTime, .alpha = 0}, std::move(callback));
}

void ResultCard::countPlay()
{
    // The cap comes before the addition, so the count cannot overflow: a stored 4 becomes 5, while
    // the largest int becomes one less and then itself again.
    const int plays = std::min(lib.settings.readInt(kPlayCountKey), std::numeric_limits<int>::max() - 1) + 1;
    lib.settings.write(kPlayCountKey, plays);
    lib.rating.logEvent(kPlayCountKey, plays);
}

void ResultCard::goToMenu()
{
    audio.playSound(sounds::kButton);
    lib.notifications.notify(kReplayEnd);
    finish([this] {
        audio.playSound(sounds::kBGM);
        showLevelSelection();
    });
}

void ResultCard::retry()
{
    audio.playSound(sounds::kButton);
    // EventHitListener adds one to its count on this notification; the one in goToMenu() makes it
    // report the count and start afresh.
    lib.notifications.notify(kReplay);
    launch();
}

void ResultCard::launch()
{
    // An ad that is still loading for this card would otherwise open over the next level, with its clock running.
    lib.ads.ignorePendingInterstitial();
    goToLevel(app, background_, [this] { finish(); });
}

void ResultCard::showLevelSelection()
{
    contentStack().pushContentAndStart(levelSelectionContentModule, {background_});
}

} // namespace game
