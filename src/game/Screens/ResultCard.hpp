// What the level-complete and the level-failed card share: how they come and go, Menu and Retry, and the count of
// plays.
#pragma once

#include "game/Configs/Catalogue.hpp"
#include "game/Screens/ScreenContent.hpp"

namespace game {

class ResultCard : public ScreenContent {
public:
    void finish(Callback callback = {});

protected:
    /// `adScreen` is the name under which the card asks for an interstitial.
    ResultCard(Application& application, rk::RKContentStack& stack, Background& background, const LevelEntry& level,
               rk::GameObjectNotifications children, const char* adScreen);

    /// The card has faded in.
    virtual void onShown() = 0;

    /// Adds one to the finished levels, which may bring up the rating prompt.
    void countPlay();

    void goToMenu();
    void retry();
    /// Dives to the catalogue's current level.
    void launch();
    void showLevelSelection();

    Background& background_;
    const LevelEntry& level_;

private:
    void onStart() override;

    const char* adScreen_;
};

} // namespace game
