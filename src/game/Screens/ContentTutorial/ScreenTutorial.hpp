// A tutorial as an overlay scene, whose look and pages come from the default style sheet.
#pragma once

#include "engine/scenes/Scene.hpp"
#include "game/Screens/ContentTutorial/TutorialStateMachine.hpp"
#include "rkgamekit/RKLibrary.hpp"

#include <functional>

namespace game {

class Application;

struct ScreenTutorialParams : engine::SceneParams {
    /// Runs after the last page, in place of closing the overlay.
    std::function<void()> callback;
};

class ScreenTutorial : public engine::Scene {
public:
    ScreenTutorial(Application& app, const engine::SceneParams* params);

    void enterScene() override;
    void exitScene() override;

private:
    void showPage(int page);
    void end();
    void close();

    rk::RKLibrary& lib_;
    std::vector<rk::ImageDescriptor> pages_;
    std::function<void()> callback_;
    engine::Group* box_ = nullptr;
    rk::StyledText* counter_ = nullptr;
    engine::Weak<engine::DisplayObject> page_;
    TutorialStateMachine stateMachine_;
    engine::Subscription touchListener_;
};

} // namespace game
