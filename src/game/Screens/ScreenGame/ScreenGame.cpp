/*
 * Builds the sea with the home content in it, and turns notifications and system events into
 * control of play. The constructor loads the sounds and pushes the contents; enterScene starts the
 * music, the listeners and the contents, and exitScene stops play and drops the listeners. A
 * restart runs exitScene and then enterScene on the same objects, without building the scene anew.
 */
#include "game/Screens/ScreenGame/ScreenGame.hpp"

#include "engine/Engine.hpp"
#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"

namespace game {

// The background comes out of contentStack_, so contentStack_ has to stay declared before
// background_.
ScreenGame::ScreenGame(Application& app, const engine::SceneParams*)
    : lib_(app.lib), replayCounter_(lib_.notifications, lib_.analytics),
      contentStack_(add<rk::RKContentStack>(lib_.contents)),
      background_(dynamic_cast<Background&>(contentStack_.pushContent(backgroundContentModule)))
{
    lib_.audio.loadSoundGroup(groups::kGeneralSoundGroup);
    lib_.audio.loadSoundGroup(groups::kGameSoundGroup);
    contentStack_.gameObject_start();
    homeContent_ = background_.surfaceContentStack().pushContent(homeContentModule, {background_});
}

void ScreenGame::enterScene()
{
    lib_.audio.playSound(sounds::kBGM);

    const auto leave = [this] { lib_.engine.scenes.gotoScene(levelSelectionScreenModule, kScreenTransition); };
    const auto restart = [this] {
        exitScene();
        enterScene();
    };
    listeners_ = lib_.notifications.registerListeners({{kExitGame, leave}, {kRestartGame, restart}});

    // Nothing answers the resume: the level waits behind the pause card until the player is ready.
    listeners_.push_back(lib_.engine.runtime.system.subscribe([this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit)
            lib_.notifications.notify(kPauseGame);
    }));

    background_.gameObject_start();
    // The reference is weak, and a restart may come when the home content is already gone.
    if (homeContent_)
        homeContent_->gameObject_start();
}

void ScreenGame::exitScene()
{
    lib_.notifications.notify(kStopGame);
    lib_.notifications.notify(kReplayEnd);
    listeners_.clear();
}

void ScreenGame::destroyScene()
{
    contentStack_.gameObject_stop();
}

} // namespace game
