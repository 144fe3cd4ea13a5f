// The button of one level, with the stars earned on it. A finger that slides off hands its touch over to the pages.
#pragma once

#include "game/Configs/Catalogue.hpp"
#include "rkgamekit/RKLibrary.hpp"

#include <functional>

namespace game {

class LevelGroup : public engine::Group {
public:
    /// Either may be empty.
    struct Callbacks {
        std::function<void(const LevelEntry&)> unlockedButton;
        std::function<void(const LevelEntry&)> lockedButton;
    };

    LevelGroup(const rk::RKStyle& style, const LevelEntry& level, Callbacks callbacks);

    /// Shows the state that the level's record calls for.
    void update();

private:
    void buttonTouched(const rk::ButtonEvent& event);

    const LevelEntry& level_;
    Callbacks callbacks_;
    rk::RKStateButton* stateButton_ = nullptr;
    engine::Group* starsGroup_ = nullptr;
};

} // namespace game
