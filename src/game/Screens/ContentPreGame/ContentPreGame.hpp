// The card before a level: its number, stars, best score and goal, with Play and Back.
#pragma once

#include "game/Configs/Catalogue.hpp"
#include "game/Screens/CardStar.hpp"
#include "game/Screens/ScreenContent.hpp"

#include <vector>

namespace game {

struct ContentPreGameParams {
    const LevelEntry& currentLevel;
    int highScore = 1000;
    Goal objective;
    Background& background;
    /// The box stands at full size from the start.
    bool disableAnimation = false;
    /// Called once Play has closed the card.
    Callback play;
};

class ContentPreGame : public ScreenContent {
public:
    ContentPreGame(Application& application, rk::RKContentStack& stack, const ContentPreGameParams& params);

    void finish(Callback callback = {});

private:
    void onStart() override;

    void fillBox();
    void play();
    void goBack();

    ContentPreGameParams params_;
    engine::Group& box_;
    std::vector<CardStar*> stars_;
    engine::DisplayObject* backButton_ = nullptr;
};

} // namespace game
