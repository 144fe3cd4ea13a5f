// The game's one scene. It holds the sea, in which every screen is a content, and pauses play when the app is left.
#pragma once

#include "engine/scenes/Scene.hpp"
#include "game/Screens/Background/Background.hpp"
#include "game/Screens/ScreenGame/EventHitListener.hpp"

#include <vector>

namespace game {

class ScreenGame : public engine::Scene {
public:
    ScreenGame(Application& app, const engine::SceneParams* params);

    Background& background() const { return background_; }

    void enterScene() override;
    void exitScene() override;
    void destroyScene() override;

private:
    rk::RKLibrary& lib_;
    EventHitListener replayCounter_;
    rk::RKContentStack& contentStack_;
    Background& background_;
    engine::Weak<rk::RKContent> homeContent_;
    std::vector<engine::Subscription> listeners_;
};

} // namespace game
