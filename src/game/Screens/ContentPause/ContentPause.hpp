// The card over a paused level: the goal once more, and Resume, Menu, Retry and Tutorial.
#pragma once

#include "game/Screens/ScreenContent.hpp"

namespace game {

class Game;

struct ContentPauseParams {
    /// The paused play content, which knows the level and the goal.
    Game& game;
    Background& background;
};

class ContentPause : public ScreenContent {
public:
    ContentPause(Application& application, rk::RKContentStack& stack, const ContentPauseParams& params);

    void finish(Callback callback = {});

private:
    void onStart() override;
    void onStop() override { deactivate(); }

    void addBox();
    void addButtons();

    void resumeGame();
    void goToMenu();
    void retry();

    Game& game_;
    Background& background_;
};

} // namespace game
