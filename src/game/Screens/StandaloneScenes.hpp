// The title and the level selection as scenes of their own. The game itself stays in ScreenGame.
#pragma once

#include "engine/scenes/Scene.hpp"
#include "game/Screens/Background/Background.hpp"

namespace game {

/// A scene that holds one running content stack with the sea at its bottom, and empties it when it is left.
class StandaloneScene : public engine::Scene {
public:
    rk::RKContentStack& contentStack() const { return stack_; }
    void exitScene() override { stack_.gameObject_stop(); }

protected:
    explicit StandaloneScene(Application& app);

    rk::RKContentStack& stack_;
    Background& background_;
};

class ScreenHome : public StandaloneScene {
public:
    ScreenHome(Application& app, const engine::SceneParams* params);
};

struct ScreenLevelSelectionParams : engine::SceneParams {
    bool disableAnimation = false;
};

class ScreenLevelSelection : public StandaloneScene {
public:
    ScreenLevelSelection(Application& app, const engine::SceneParams* params);
};

} // namespace game
