// The title: the first screen, and the one to which the settings and the level selection return.
#pragma once

#include "game/Screens/ScreenContent.hpp"

namespace game {

// Holds the sea by reference, so the Background passed in the params must outlive this content.
// The pointers below start as null and mean nothing until the parts they name have been made.
class ContentHome : public ScreenContent {
public:
    ContentHome(Application& application, rk::RKContentStack& stack, const MenuParams& params);

    void finish(Callback callback = {});

private:
    void onStart() override;
    void onStop() override;

    void addButtons();
    void enter();
    void swayBalloon(double angle, double nextAngle);
    // Measured up from the bottom edge, since y grows downwards: with a screen of 480 from top 0,
    // it gives 480 - 140 - 48 = 292.
    double playButtonRest() const { return screen.screenBottom - 140 - 0.1 * screen.screenHeight; }

    void play();
    void openSettings();
    void openMoreGames();
    void like();

    Background& background_;
    engine::DisplayObject* gameTitle_ = nullptr;
    engine::DisplayObject* spinNotes_ = nullptr;
    engine::DisplayObject* playBalloon_ = nullptr;
    engine::DisplayObject* playButton_ = nullptr;
    engine::DisplayObject* moreGamesButton_ = nullptr;
    engine::DisplayObject* settingsButton_ = nullptr;
    engine::DisplayObject* facebookButton_ = nullptr;
};

} // namespace game
