/*
 * Runs the tutorial as a scene over the current one, with a page counter. Entering it subscribes
 * to touches and the back key and resets the state machine to the first page; leaving it undoes
 * both subscriptions. Each touch moves the machine on, and its last state calls end, which records
 * that the tutorial was shown.
 */
#include "game/Screens/ContentTutorial/ScreenTutorial.hpp"

#include "engine/Engine.hpp"
#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"

#include <fmt/format.h>

namespace game {

ScreenTutorial::ScreenTutorial(Application& app, const engine::SceneParams* params)
    : lib_(app.lib), pages_(lib_.style.defaultStyleSheet().tutorial),
      stateMachine_(tutorialPages(static_cast<int>(pages_.size()), std::bind_front(&ScreenTutorial::showPage, this),
                                  [this] { end(); }))
{
    // Null or parameters of another type give a null pointer here; callback_ then stays empty and
    // end closes the overlay.
    if (const auto* own = dynamic_cast<const ScreenTutorialParams*>(params))
        callback_ = own->callback;
    lib_.audio.loadSoundGroup(groups::kGeneralSoundGroup);

    const rk::RKScreenDimensions& screen = lib_.screen;
    insert(lib_.style.newBackground({.style = 2, .width = screen.screenWidth, .height = screen.screenHeight}))
        .setPosition(screen.center());
    insert(lib_.style.newHeader({.style = 1, .label = "TUTORIAL"})).anchorY = 0;
    box_ = &insert(lib_.style.newBox({.style = 1, .y = screen.centerY + 10, .width = 300, .height = 345}));
    counter_ = &insert(lib_.style.newText({.style = 3, .x = screen.centerX, .y = screen.screenBottom - 15}));
}

void ScreenTutorial::enterScene()
{
    touchListener_ = touch.subscribe([this](const engine::TouchEvent& event) {
        // Acts as the finger comes down, so the later phases of the same touch turn no further
        // page.
        if (event.phase == engine::TouchPhase::began)
            stateMachine_.transitionWithInput(TutorialInput::next);
        return true;
    });
    // The back key goes straight to close and skips end: didShowTutorial is not written and the
    // callback does not run.
    lib_.backKeyListeners.addBackKeyListener([this] { close(); }, lifetime());
    stateMachine_.resetState();
}

void ScreenTutorial::exitScene()
{
    touchListener_.reset();
    lib_.backKeyListeners.removeBackKeyListener();
}

void ScreenTutorial::showPage(int page)
{
    // The handle is weak and the box holds the picture, so this also copes with the first page,
    // when there is none to remove.
    if (page_)
        page_->removeSelf();
    page_ = box_->insert(lib_.style.newImage(pages_[page - 1]));
    counter_->setText(fmt::format("{}/{}", page, pages_.size()));
}

void ScreenTutorial::end()
{
    if (page_)
        page_->removeSelf();
    // Written before the branch, so it is recorded whether the callback or close follows.
    lib_.settings.write("didShowTutorial", true);
    if (callback_)
        callback_();
    else
        close();
}

void ScreenTutorial::close()
{
    lib_.engine.scenes.hideOverlay({.effect = engine::SceneEffect::crossFade, .time = 500});
}

} // namespace game
