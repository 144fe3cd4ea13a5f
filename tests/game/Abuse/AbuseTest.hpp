// Whatever a test has done to the game's surroundings, it must start and play.
#pragma once

#include "support/PlayerTest.hpp"

namespace test {

class AbuseTest : public PlayerTest {
protected:
    /// From the start to the level selection again, by way of the settings and a won level.
    void winFirstLevel()
    {
        player().press("btSettings");
        player().waitFor("ContentSettings");
        player().goToTitle();

        player().openLevel(1, 1);
        player().startPlay();
        player().playTune(10);
        player().waitFor("ContentGameOverLevelWin");
        player().press("btMenu");
        player().waitFor("ContentLevelSelection");
        suspendAndResume();
        EXPECT_EQ(level(1, 1).stars(), 3);
    }
};

/// Names a row of a table by its `name`.
inline constexpr auto kByName = [](const auto& row) { return std::string(row.param.name); };

} // namespace test
