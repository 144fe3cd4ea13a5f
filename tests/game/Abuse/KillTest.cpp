// The game is killed while it saves, over and over, and its saves are cut short.
#include "support/GameTest.hpp"
#include "support/KillHarness.hpp"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

constexpr int kKills = 200;
constexpr int kLevelsPerPack = 9;
// Five packs of kLevelsPerPack levels.
constexpr int kLevels = 45;

/// Best score, stars and lock, for each level.
using Progress = std::vector<std::tuple<int, int, bool>>;

/// Win number 0, 1, 2, ... goes round the levels, each with a better score than the one before.
class KillTest : public test::GameTest {
protected:
    const LevelEntry& levelOf(int win)
    {
        // Win 10 is 10 / 9 + 1 = pack 2 and 10 % 9 + 1 = level 2; win 45 is back at the first
        // level of pack 1.
        return app().catalogue.level(win % kLevels / kLevelsPerPack + 1, win % kLevelsPerPack + 1);
    }

    // The 1 keeps win 0 apart from a level that was never won, whose best score is 0.
    static int scoreOf(int win) { return 1 + 100 * win; }

    // After shutDown() the call of app() starts the game again, so this reports what the files
    // hold and not what was in memory.
    Progress progress()
    {
        Progress found;
        for (int i = 0; i < kLevels; ++i)
            found.emplace_back(app().catalogue.bestScore(levelOf(i)), levelOf(i).stars(), levelOf(i).locked());
        return found;
    }

    // What progress() must return once the wins 0 to wins - 1 are saved, provided that all packs
    // were unlocked first.
    Progress progressAfter(int wins)
    {
        Progress expected;
        for (int i = 0; i < kLevels; ++i) {
            // Finds the last win that fell on level i; later wins score more, so it is the best.
            // For 50 wins and i = 3 that is 3 + 46 / 45 * 45 = win 48, with a score of 4801; for i
            // = 10 it is still win 10.
            const int best = i < wins ? scoreOf(i + (wins - 1 - i) / kLevels * kLevels) : 0;
            // Win i - 1 opens level i, so with 3 wins level 3 is open and level 4 locked. The
            // first level of a pack is open from the start, as its pack is.
            expected.emplace_back(best, i < wins ? levelOf(i).starsFor(best) : 0, levelOf(i).index > 1 && i > wins);
        }
        return expected;
    }

    /// The documents as they are now, to be put back by `restoreDocuments`.
    void keepDocuments()
    {
        std::filesystem::copy(documents.path(), keptDocuments_.path(), std::filesystem::copy_options::recursive);
    }

    // Empties the folder first: the copy doesn't overwrite, so it would fail on files that exist,
    // and files written since would stay.
    void restoreDocuments()
    {
        for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
            std::filesystem::remove_all(entry);
        std::filesystem::copy(keptDocuments_.path(), documents.path(), std::filesystem::copy_options::recursive);
    }

    long installsLogged() const
    {
        return std::ranges::count_if(tracker->events, [](const rk::EventHit& hit) { return hit.action == "Install"; });
    }

private:
    engine::TemporaryDirectory keptDocuments_;
};

TEST_F(KillTest, EveryRestartFindsAWinWhollySavedOrNotAtAll)
{
    // Opens each pack's first level, as progressAfter() expects. A pack left locked would make the
    // very first comparison fail.
    for (const PackEntry& pack : app().catalogue.packs())
        app().catalogue.unlock(pack);
    ASSERT_EQ(progress(), progressAfter(0));

    // A fixed seed, to draw the same numbers in each run.
    engine::Random random(1);
    int wins = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        wins = test::saveUntilKilled(wins, random.between(0, 100),
                                     [&](int win) { app().catalogue.recordWin(levelOf(win), scoreOf(win)); });
        shutDown();

        const Progress found = progress();
        // The kill can fall after a win is saved but before it is counted, so one win more is
        // right too and the count catches up. A score saved without its stars or its unlocked
        // level matches neither state.
        if (found == progressAfter(wins + 1))
            ++wins;
        ASSERT_EQ(found, progressAfter(wins)) << "after kill " << kill;
    }
    // At least one win for each kill on average, so the kills can't all have come before there was
    // anything to save.
    EXPECT_GE(wins, kKills);
}

TEST_F(KillTest, ASettingsFileCutShortAnywhereCostsTheLastSaveAtMost)
{
    constexpr int kWins = 60;
    constexpr int kCuts = 40;
    for (const PackEntry& pack : app().catalogue.packs())
        app().catalogue.unlock(pack);
    wait(test::kFrame); // The install is logged on the first frame.
    for (int win = 0; win < kWins; ++win)
        app().catalogue.recordWin(levelOf(win), scoreOf(win));
    shutDown();
    // Makes sure that the marker of the install is part of the documents kept next.
    ASSERT_EQ(installsLogged(), 1);
    keepDocuments();
    const auto settings = documents.path() / rk::RKSettingsFile::kFileName;
    const auto size = std::filesystem::file_size(settings);

    int startsWithProgress = 0;
    for (int cut = 0; cut < kCuts; ++cut) {
        restoreDocuments();
        // Cut 0 leaves an empty file and the last one 39/40 of it, so the file is never whole.
        std::filesystem::resize_file(settings, size * cut / kCuts);
        const Progress found = progress();
        // The two states differ in one level, since win 59 is the second on level 14: its best
        // score is 1401 without that win and 5901 with it.
        startsWithProgress += found == progressAfter(kWins - 1) || found == progressAfter(kWins);
        wait(test::kFrame);
        shutDown();
    }
    EXPECT_EQ(startsWithProgress, kCuts);
    // Still the one from before the cuts. The frame waited for in each round gives a game that
    // took itself for newly installed the time to log another.
    EXPECT_EQ(installsLogged(), 1);
}

} // namespace
} // namespace game
