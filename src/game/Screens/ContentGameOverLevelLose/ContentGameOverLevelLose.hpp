// The card after the clock has run out, with Menu, Tutorial and Retry.
#pragma once

#include "game/Screens/ResultCard.hpp"

namespace game {

struct ContentGameOverLevelLoseParams {
    const LevelEntry& currentLevel;
    Background& background;
};

class ContentGameOverLevelLose : public ResultCard {
public:
    ContentGameOverLevelLose(Application& application, rk::RKContentStack& stack,
                             const ContentGameOverLevelLoseParams& params);

private:
    void onShown() override { countPlay(); }
};

} // namespace game
