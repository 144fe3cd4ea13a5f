// The settings page: switches for music, sound and reminders, and the social network's login.
#pragma once

#include "game/Screens/ContentSettings/FacebookConnector.hpp"
#include "game/Screens/ScreenContent.hpp"

#include <vector>

namespace game {

class ContentSettings : public ScreenContent {
public:
    ContentSettings(Application& application, rk::RKContentStack& stack, const MenuParams& params);

    void finish(Callback callback = {});

private:
    void onStart() override;
    void onStop() override;

    void addSwitch(const char* id, const char* label, bool isOn, void (ContentSettings::*onSwitched)(bool));

    void switchMusic(bool isOn);
    void switchSound(bool isOn);
    void switchAlerts(bool isOn);
    void goBack();

    Background& background_;
    /// From the top: the switches, then the login row.
    std::vector<engine::DisplayObject*> rows_;
    FacebookConnector* facebookConnector_ = nullptr;
    engine::DisplayObject* backButton_ = nullptr;
};

} // namespace game
