/*
 * Registers a factory with the loader for each scene and content, so that screens can open one
 * another by path without knowing the classes. defineScene and defineContent wrap a class in such
 * a factory, and defineScreenModules lists the pairs. No screen is built here; that happens when a
 * factory is called. The factories hold the application by reference, so it must outlive their
 * use.
 */
#include "game/Screens/ScreenModules.hpp"

#include "game/Application.hpp"
#include "game/Screens/ContentGameOverLevelLose/ContentGameOverLevelLose.hpp"
#include "game/Screens/ContentGameOverLevelWin/ContentGameOverLevelWin.hpp"
#include "game/Screens/ContentPause/ContentPause.hpp"
#include "game/Screens/ContentPreGame/ContentPreGame.hpp"
#include "game/Screens/ContentSettings/ContentSettings.hpp"
#include "game/Screens/ContentTutorial/ContentTutorial.hpp"
#include "game/Screens/ContentTutorial/ScreenTutorial.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenGame/ScreenGame.hpp"
#include "game/Screens/ScreenHome/ContentHome.hpp"
#include "game/Screens/ScreenLevelSelection/ContentLevelSelection.hpp"
#include "game/Screens/StandaloneScenes.hpp"

namespace game {
namespace {

// Params is deduced from the path, so only the class has to be named. A class whose constructor
// does not accept the params of its path fails to compile.
template <class Content, class Params>
void defineContent(Application& app, rk::ContentPath<Params> path)
{
    app.lib.loader.defineValue<rk::ContentModule<Params>>(std::string(path.path),
                                                          [&app](rk::RKContentStack& stack, const Params& params) {
                                                              return std::make_unique<Content>(app, stack, params);
                                                          });
}

// Scene paths carry no type. The params come as a pointer to the base, and a scene that wants its
// own kind has to cast, as ScreenLevelSelection does.
template <class Scene>
void defineScene(Application& app, const char* path)
{
    app.lib.loader.defineValue<engine::SceneModule>(
        path, [&app](const engine::SceneParams* params) { return std::make_unique<Scene>(app, params); });
}

} // namespace

// Has to run before the first scene opens, because StandaloneScene asks for
// backgroundContentModule in its constructor.
void defineScreenModules(Application& app)
{
    defineScene<ScreenGame>(app, gameScreenModule);
    defineScene<ScreenHome>(app, homeScreenModule);
    defineScene<ScreenLevelSelection>(app, levelSelectionScreenModule);
    defineScene<ScreenTutorial>(app, tutorialScreenModule);

    defineContent<Background>(app, backgroundContentModule);
    defineContent<ContentHome>(app, homeContentModule);
    defineContent<ContentSettings>(app, settingsContentModule);
    defineContent<ContentLevelSelection>(app, levelSelectionContentModule);
    defineContent<ContentTutorial>(app, tutorialContentModule);
    defineContent<ContentPreGame>(app, preGameContentModule);
    defineContent<Game>(app, gameContentModule);
    defineContent<ContentPause>(app, pauseContentModule);
    defineContent<ContentGameOverLevelWin>(app, gameOverLevelWinContentModule);
    defineContent<ContentGameOverLevelLose>(app, gameOverLevelLoseContentModule);
}

} // namespace game
