// The game is killed while it saves, over and over.
#include "support/GameTest.hpp"
#include "support/KillHarness.hpp"

namespace game {
namespace {

constexpr int kKills = 200;
constexpr int kLevelsPerPack = 9;
constexpr int kLevels = 45;

/// Best score, stars and lock, for each level.
using Progress = std::vector<std::tuple<int, int, bool>>;

/// Win number 0, 1, 2, ... goes round the levels, each with a better score than the one before.
class KillTest : public test::GameTest {
protected:
    const LevelEntry& levelOf(int win)
    {
        return app().catalogue.level(win % kLevels / kLevelsPerPack + 1, win % kLevelsPerPack + 1);
    }

    static int scoreOf(int win) { return 1 + 100 * win; }

    Progress progress()
    {
        Progress found;
        for (int i = 0; i < kLevels; ++i)
            found.emplace_back(app().catalogue.bestScore(levelOf(i)), levelOf(i).stars(), levelOf(i).locked());
        return found;
    }

    Progress progressAfter(int wins)
    {
        Progress expected;
        for (int i = 0; i < kLevels; ++i) {
            const int best = i < wins ? scoreOf(i + (wins - 1 - i) / kLevels * kLevels) : 0;
            expected.emplace_back(best, i < wins ? levelOf(i).starsFor(best) : 0, levelOf(i).index > 1 && i > wins);
        }
        return expected;
    }
};

TEST_F(KillTest, EveryRestartFindsAWinWhollySavedOrNotAtAll)
{
    for (const PackEntry& pack : app().catalogue.packs())
        app().catalogue.unlock(pack);
    ASSERT_EQ(progress(), progressAfter(0));

    engine::Random random(1);
    int wins = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        wins = test::saveUntilKilled(wins, random.between(0, 100),
                                     [&](int win) { app().catalogue.recordWin(levelOf(win), scoreOf(win)); });
        shutDown();

        const Progress found = progress();
        if (found == progressAfter(wins + 1))
            ++wins;
        ASSERT_EQ(found, progressAfter(wins)) << "after kill " << kill;
    }
    EXPECT_GE(wins, kKills);
}

} // namespace
} // namespace game
