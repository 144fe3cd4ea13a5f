/*
 * Gives the screens their common behaviour around three flags: active, hidden and finishing.
 * whileActive() and leaving() wrap button handlers so that the first two flags are tested when the
 * handler runs, not when it is made. finishWith() makes the content inert, runs the exit with the
 * stack locked, then takes the content off the stack and calls back. showRules() hides the content
 * without ending its active state.
 */
#include "game/Screens/ScreenContent.hpp"

#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ContentTutorial/ContentTutorial.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

namespace game {

ScreenContent::ScreenContent(Application& application, rk::RKContentStack& stack, Names names)
    : RKContent(stack, names.own), app(application), lib(app.lib), screen(lib.screen), style(lib.style),
      audio(lib.audio), childNames_(names.children)
{}

void ScreenContent::onStop()
{
    // The call is virtual, so a screen that overrides deactivate() also drops its own listeners
    // and clocks here.
    deactivate();
    post(childNames_.stop);
}

Callback ScreenContent::whileActive(Callback handler)
{
    return [this, handler = std::move(handler)] {
        if (isActive_ && !isHidden_)
            handler();
    };
}

Callback ScreenContent::leaving(Callback handler)
{
    return whileActive([this, handler = std::move(handler)] {
        // Comes before the handler, so if two buttons are held and both are released, the second
        // finds the content inactive and does nothing.
        deactivate();
        handler();
    });
}

Callback ScreenContent::playing(const rk::SoundInfo& sound)
{
    // The sound is held by reference and must outlive the callback.
    return [this, &sound] { audio.playSound(sound); };
}

rk::ButtonWidget& ScreenContent::addButton(engine::Group& parent, const char* id, const rk::ButtonStyle& look,
                                           engine::Point place, Callback onRelease)
{
    return parent.insert(
        style.newButton({.id = id, .style = look, .x = place.x, .y = place.y, .onRelease = std::move(onRelease)}));
}

void ScreenContent::finishWith(engine::DisplayObject& target, engine::TransitionParams exit, Callback callback)
{
    // A second call returns here, and its callback is dropped without being run.
    if (std::exchange(isFinishing_, true))
        return;
    deactivate();

    // A stack that is emptied meanwhile cancels the transition, and the content has left all the same.
    exit.onComplete = exit.onCancel = [this, callback = std::move(callback)] {
        isVisible = false;
        contentStack().popOrStopContent(*this);
        if (callback)
            callback();
    };
    // The endings must be set before this call, because lockingTouch() wraps the handlers that it
    // finds in the parameters.
    lockStackDuring(target, std::move(exit));
}

void ScreenContent::lockStackDuring(engine::DisplayObject& target, engine::TransitionParams params)
{
    transitionTo(target, lockingTouch(contentStack(), std::move(params)));
}

void ScreenContent::showRules()
{
    constexpr const char* kFade = "kHideTransition";
    constexpr double kFadeTime = 300;

    audio.playSound(sounds::kButton);
    // A flag apart from isActive_, so that coming back from the rules need not start the content
    // again.
    isHidden_ = true;
    rk::lockLocalTouch(*this, rk::RKContentStack::kMargin);
    transitionTo(*this, {.time = kFadeTime, .alpha = 0}, kFade);

    const auto unHide = [this] {
        isHidden_ = false;
        rk::unlockTouch(*this);
        transitionTo(*this, {.time = kFadeTime, .delay = 100, .alpha = 1}, kFade);
    };
    // The content may be destroyed while the rules are open; whileAlive then leaves out the fade
    // back.
    contentStack().pushContentAndStart(tutorialContentModule,
                                       {.names = kAllRules, .callback = engine::whileAlive(*this, unHide)});
}

void ScreenContent::post(const std::optional<rk::Notification<>>& name)
{
    if (name)
        lib.notifications.notify(*name);
}

} // namespace game
