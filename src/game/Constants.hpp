// Where the game's screens and pictures are found, and the times that the screens share.
#pragma once

#include "engine/scenes/Scenes.hpp"
#include "rkgamekit/core/contents/RKContent.hpp"

namespace game {

struct BackgroundParams;
struct ContentGameOverLevelLoseParams;
struct ContentGameOverLevelWinParams;
struct ContentLevelSelectionParams;
struct ContentPauseParams;
struct ContentPreGameParams;
struct ContentTutorialParams;
class Background;

/// What a screen gets that needs nothing but the sea that it stands in.
struct ScreenParams {
    Background& background;
};

/// The same for a menu, which a caller may also pause, resume and stop by names of its own. The game gives none.
struct MenuParams {
    Background& background;
    rk::GameObjectNotifications gameObjectNotifications;
};

// The modules of the screens, as the loader names them. Scenes first.
inline constexpr const char* gameScreenModule = "Screens.ScreenGame.ScreenGame";
inline constexpr const char* homeScreenModule = "Screens.ScreenHome.ScreenHome";
inline constexpr const char* levelSelectionScreenModule = "Screens.ScreenLevelSelection.ScreenLevelSelection";
inline constexpr const char* tutorialScreenModule = "Screens.ContentTutorial.ScreenTutorial";

// Contents, which know the parameters that they take.
inline constexpr rk::ContentPath<BackgroundParams> backgroundContentModule{"Screens.Background.Background"};
inline constexpr rk::ContentPath<MenuParams> homeContentModule{"Screens.ScreenHome.ContentHome"};
inline constexpr rk::ContentPath<MenuParams> settingsContentModule{"Screens.ContentSettings.ContentSettings"};
inline constexpr rk::ContentPath<ContentLevelSelectionParams> levelSelectionContentModule{
    "Screens.ScreenLevelSelection.ContentLevelSelection"};
inline constexpr rk::ContentPath<ContentTutorialParams> tutorialContentModule{
    "Screens.ContentTutorial.ContentTutorial"};
inline constexpr rk::ContentPath<ContentPreGameParams> preGameContentModule{"Screens.ContentPreGame.ContentPreGame"};
inline constexpr rk::ContentPath<ScreenParams> gameContentModule{"Screens.ScreenGame.Game"};
inline constexpr rk::ContentPath<ContentPauseParams> pauseContentModule{"Screens.ContentPause.ContentPause"};
inline constexpr rk::ContentPath<ContentGameOverLevelWinParams> gameOverLevelWinContentModule{
    "Screens.ContentGameOverLevelWin.ContentGameOverLevelWin"};
inline constexpr rk::ContentPath<ContentGameOverLevelLoseParams> gameOverLevelLoseContentModule{
    "Screens.ContentGameOverLevelLose.ContentGameOverLevelLose"};

// Resources. A folder holds files; a path is the same folder as the module loader names it.
inline constexpr const char* resourcesFolder = "assets/";
inline constexpr const char* resourcesPath = "assets.";
inline constexpr const char* gameScreenResourcesFolder = "assets/ScreenGame/";
inline constexpr const char* gameScreenResourcesPath = "assets.ScreenGame.";

/// The setting that counts the finished levels.
inline constexpr const char* kPlayCountKey = "PlayCount";

inline const engine::SceneOptions kScreenTransition{.effect = engine::SceneEffect::crossFade, .time = 400};
/// The scroll between the surface and the depths, in ms.
inline constexpr double kBackgroundTransitionTime = 700;
/// Texts of the cards and the clock stand this much below their nominal place.
inline constexpr double kTextYOffset = 2;
/// The scale of something that is about to pop up, or has shrunk away.
inline constexpr double kTinyScale = 0.0001;

} // namespace game
