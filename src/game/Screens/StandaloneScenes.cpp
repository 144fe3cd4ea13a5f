/*
 * Opens the title or the level selection as a scene. The base constructor puts a sea on a new
 * stack and starts both, and the derived one then pushes its content onto the sea's surface stack.
 */
#include "game/Screens/StandaloneScenes.hpp"

#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ScreenLevelSelection/ContentLevelSelection.hpp"

namespace game {

// background_ is made from stack_, so stack_ must stay declared first. The cast throws if the path
// yields anything but a Background.
StandaloneScene::StandaloneScene(Application& app)
    : stack_(add<rk::RKContentStack>(app.lib.contents)),
      background_(dynamic_cast<Background&>(stack_.pushContent(backgroundContentModule)))
{
    app.lib.audio.loadSoundGroup(groups::kGeneralSoundGroup);
    app.lib.audio.loadSoundGroup(groups::kGameSoundGroup);
    stack_.gameObject_start();
    background_.gameObject_start();
}

ScreenHome::ScreenHome(Application& app, const engine::SceneParams*) : StandaloneScene(app)
{
    background_.surfaceContentStack().pushContentAndStart(homeContentModule, {background_});
}

ScreenLevelSelection::ScreenLevelSelection(Application& app, const engine::SceneParams* params) : StandaloneScene(app)
{
    // Null when there are no params or they are of another kind; the animation then plays.
    const auto* own = dynamic_cast<const ScreenLevelSelectionParams*>(params);
    background_.surfaceContentStack().pushContentAndStart(
        levelSelectionContentModule, {.background = background_, .disableAnimation = own && own->disableAnimation});
}

} // namespace game
