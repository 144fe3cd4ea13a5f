/*
 * Lays out the pause button and the clock's holder, and runs the button through a pause. A release
 * notifies the game first, then fades the button under a touch lock, and the end of that fade
 * pauses the HUD itself. Resuming brings the button back and accepts releases again. Two flags
 * guard the path: one against a second release, the other against pausing or finishing a HUD that
 * is already on its way out.
 */
#include "game/Screens/ScreenGame/Play/Hud.hpp"

#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/LockingTouch.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/audio/RKAudio.hpp"
#include "rkgamekit/display/buttons/ButtonWidget.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

namespace game {
namespace {

constexpr double kHudFadeTime = 200;
constexpr double kParkingDepth = 50;
constexpr const char* kButtonFade = "kButtonTransition";

} // namespace

Hud::Hud(const HudServices& services, rk::RKContentStack& stack)
    : RKGameObject(services.objects, kGameNotifications), services_(services), stack_(stack)
{
    const rk::RKScreenDimensions& screen = services.screen;
    pauseButton_ = &insert(services.style.newButton(
        {.id = "btPause", .style = buttonOn(kHudSheet, "bt_pause"), .onRelease = [this] { pauseButtonReleased(); }}));
    pauseButton_->setPosition(
        {screen.screenRight - pauseButton_->width() / 2, screen.screenBottom - pauseButton_->height() / 2});

    auto& timeHolder = insert(services.style.newImage(kPlaySheet.frame("holder_bg_timer")));
    timeHolder.setAnchor({0, 1});
    timeHolder.setPosition({screen.screenLeft, screen.screenBottom});

    // The children are placed against the screen's edges, so the whole group waits 50 lower until
    // onStart slides it to 0.
    y = kParkingDepth;
}

void Hud::onStart()
{
    transitionTo(*this, {.time = 400, .y = 0});
}

void Hud::onPause()
{
    // A fade that froze here would keep its lock over the pause card.
    cancelTransition(kButtonFade);
    // Set by hand, since a cancelled fade may have left the button half visible.
    pauseButton_->alpha = 0;
    pauseButton_->isVisible = false;
}

void Hud::onResume()
{
    // Cleared here and not at the end of the fade, so that a pause cut short by a suspend also
    // leaves the button usable.
    isPausing_ = false;
    pauseButton_->isVisible = true;
    transitionTo(*pauseButton_, {.time = kHudFadeTime, .alpha = 1}, kButtonFade);
}

void Hud::pauseButtonReleased()
{
    // The state is tested first. A release while the HUD is not alive returns before the exchange
    // and does not leave isPausing_ set.
    if (gameObject_state() != State::kStateAlive || std::exchange(isPausing_, true))
        return;

    services_.audio.playSound(sounds::kButton);
    // Listeners may call finish() before this returns, which is why isFinishing_ is read only
    // afterwards.
    services_.notifications.notify(kPauseButtonPressed);
    if (isFinishing_) // Stopping the clock found that the time was up.
        return;

    const auto pause = [this] { gameObject_pause(); };
    transitionTo(*pauseButton_, lockingTouch(stack_, {.time = kHudFadeTime, .alpha = 0, .onComplete = pause}),
                 kButtonFade);
}

void Hud::finish()
{
    if (std::exchange(isFinishing_, true))
        return;
    // Transitions stop with their object, so the fade has to be started after the stop.
    gameObject_stop();
    transitionTo(*this, {.time = kHudFadeTime, .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

} // namespace game
