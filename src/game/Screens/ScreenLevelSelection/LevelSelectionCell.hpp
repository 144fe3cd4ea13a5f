// The page of one pack: its nine levels, under a notice for as long as the player lacks the stars to open it.
#pragma once

#include "game/Screens/ScreenLevelSelection/LevelGroup.hpp"

#include <functional>

namespace game {

class Application;

class LevelSelectionCell : public rk::ScrollListItem, public rk::RKGameObject {
public:
    static constexpr rk::GameObjectNotifications kNotifications{{{"kScreenLevelSelectionPauseObjects"}},
                                                                {{"kScreenLevelSelectionResumeObjects"}},
                                                                {{"kScreenLevelSelectionStopObjects"}}};

    struct Callbacks {
        LevelGroup::Callbacks buttons;
        std::function<void()> gotFocus;
    };

    /// Building the page opens its pack, when the player has that many stars.
    LevelSelectionCell(Application& app, const PackEntry& pack, int currentStars, Callbacks callbacks);

private:
    void onStart() override;
    void onStop() override;

    Callbacks callbacks_;
    engine::Subscription touchListener_;
    engine::Subscription focusListener_;
};

} // namespace game
