// "Ready" crosses the screen, "Groove" pops up, and play begins.
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"
#include "rkgamekit/core/time/RKEasing.hpp"

namespace game {
namespace {

// Time for one half of the crossing: 600 to reach the centre and another 600 to leave on the left.
constexpr double kHalfCrossingTime = 600;
constexpr double kPopTime = 100;
// Counted from the start of showGroove, not from the end of the pop. The popup has grown by 100,
// stands until 600, and has shrunk away by 700, when play begins.
constexpr double kGrooveTime = 600;

} // namespace

// Starting the screen does not start play. The chain runs showReady, showGroove, activate, and
// each link is called from the completion of an animation, so a transition that never completes
// would leave the level inactive.
void Game::onStart()
{
    alpha = 1;
    lib.analytics.setGameLevel(level_.packIndex, level_.index);
    transitionTo(*objective_, {.time = 200, .y = 0});
    showReady();
}

void Game::showReady()
{
    audio.playSound(sounds::kReady);
    auto& ready = insert(style.newImage(kPlaySheet.frame("popup_ready")));
    ready.setPosition({screen.screenRight + ready.width() / 2, screen.centerY});

    const auto gone = [this, &ready] {
        ready.removeSelf();
        showGroove();
    };
    // Holds a copy of gone, because it runs after showReady has returned and its locals are lost.
    const auto leave = [this, &ready, gone] {
        transitionTo(ready, {.time = kHalfCrossingTime,
                             .easing = rk::chopEasing(engine::easing::inExpo, 0.3, 1),
                             .x = screen.screenLeft - ready.width() / 2,
                             .onComplete = gone});
    };
    // The two chopped curves mirror each other: the first 0.7 of a slowing curve, then the last
    // 0.7 of a quickening one. This drops the nearly flat ends that would meet at the centre.
    transitionTo(ready, {.time = kHalfCrossingTime,
                         .easing = rk::chopEasing(engine::easing::outExpo, 0, 0.7),
                         .x = screen.centerX,
                         .onComplete = leave});
}

void Game::showGroove()
{
    audio.playSound(sounds::kGroove);
    auto& popup = add<engine::Group>();
    popup.setPosition(screen.center());
    popup.setScale(kTinyScale);

    auto& spinLight = popup.insert(style.newImage(kPlaySheet.frame("spinlight_blue")));
    spinLight.setScale(2);
    popup.insert(style.newImage(kPlaySheet.frame("popup_groove")));

    const auto begin = [this, &popup] {
        popup.removeSelf();
        activate();
    };
    transitionTo(spinLight, {.time = 10'000, .iterations = engine::kForever, .rotation = 360});
    transitionTo(popup, {.time = kPopTime, .scale = 1});
    // Both transitions drive the popup's scale. The delay of 600 keeps this one clear of the pop,
    // which ends at 100.
    transitionTo(popup, {.time = kPopTime, .delay = kGrooveTime, .scale = kTinyScale, .alpha = 0, .onComplete = begin});
}

} // namespace game
