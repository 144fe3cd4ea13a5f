/*
 * Checks a manager that turns experience into player levels, reports each step as an event and
 * keeps its record in the settings. Level 2 starts at 1500, and a progression gives the span from
 * each level to the next; by default it grows by a factor of 1.32. The thresholds found so far are
 * part of the record, so tests that compare progressions give each player its own key. The fixture
 * turns events into lines and subscribes before a player is made.
 */
#include "rkgamekit/services/progress/RKPlayerLevelManager.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The spans from level 2 to 3, which is 1980, and from 3 to 4, which is 2613.6.
constexpr double kSecondSpan = 1.32 * 1500;
constexpr double kThirdSpan = 1.32 * 1.32 * 1500;

struct RKPlayerLevelManagerTest : test::LibraryTest {
    RKPlayerLevelManagerTest()
    {
        listener = engine().runtime.custom<PlayerLevelEvent>().subscribe([this](const PlayerLevelEvent& event) {
            EXPECT_EQ(event.name, "playerLevel");
            std::string line = fmt::format("{} {} {}", event.phase, event.currentLevel, event.currentExperience);
            // Present only when experience was gained through increaseExperience, and absent when
            // it was set.
            if (event.increasedExperience)
                line += fmt::format(" +{}", *event.increasedExperience);
            heard.push_back(line);
        });
    }

    RKPlayerLevelManager make(PlayerLevelOptions options = {})
    {
        return RKPlayerLevelManager(engine().runtime, lib().settings, std::move(options));
    }

    std::vector<std::string> heard;
    engine::Subscription listener;
};

TEST_F(RKPlayerLevelManagerTest, AGainClimbsEveryThresholdThatItReaches)
{
    RKPlayerLevelManager player = make();

    player.increaseExperience(4000);

    // Level 3 starts at 1500 + 1980 = 3480. The last event reports only the 520 gained beyond it,
    // not the whole 4000. The expected text comes from the same sum and the same formatter, so
    // that both sides print the same digits.
    EXPECT_THAT(heard, ElementsAre("levelIncrease 2 1500", fmt::format("levelIncrease 3 {}", 1500 + kSecondSpan),
                                   "experienceIncrease 3 4000 +520"));
    EXPECT_EQ(player.getLevel(), 3);
    EXPECT_EQ(player.getCurrentExperience(), 4000);
    EXPECT_DOUBLE_EQ(player.getExperienceDelta(), 520);
    // This is the full span from level 3 to 4, not the part still missing, and the line below
    // expects the total at which level 4 starts.
    EXPECT_DOUBLE_EQ(player.getExperienceDeltaToLevelUp(), kThirdSpan);
    EXPECT_DOUBLE_EQ(player.getExperienceToLevelUp(), 1500 + kSecondSpan + kThirdSpan);
}

TEST_F(RKPlayerLevelManagerTest, AThresholdFarAheadIsWorkedOutALevelAtATime)
{
    RKPlayerLevelManager player = make();
    const double fifth = 1500 + kSecondSpan + kThirdSpan + 1.32 * kThirdSpan;

    EXPECT_DOUBLE_EQ(*player.getExperienceForLevel(5), fifth);
    EXPECT_DOUBLE_EQ(player.calculateExperienceForLevel(5), fifth);
    EXPECT_FALSE(player.getExperienceForLevel(std::nullopt));

    player.increaseExperience(fifth + 1);
    EXPECT_EQ(player.getLevel(), 5);
    // Four climbs, to levels 2, 3, 4 and 5, and one event for the single point beyond the last
    // threshold.
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(RKPlayerLevelManagerTest, TheRecordOutlivesTheAppAndTakesTheNewOptions)
{
    make().increaseExperience(2000);
    shutDown();

    RKPlayerLevelManager player = make({.maxLevel = 2});

    EXPECT_EQ(player.getLevel(), 2);
    EXPECT_EQ(player.getCurrentExperience(), 2000);
    EXPECT_TRUE(player.isMaxed());
    // The new options replace the limit in the stored record, while level and experience are kept.
    EXPECT_EQ(player.savedInfo()["maxLevel"], 2);
}

TEST_F(RKPlayerLevelManagerTest, KeptThresholdsThatDoNotRiseAreWorkedOutAfresh)
{
    // In one record the third threshold falls, in the other it stays equal. Had either been
    // believed, 1610 would already have passed it and the player would have climbed.
    for (const engine::Json& kept :
         {engine::Json{{"1", 0}, {"2", 1500}, {"3", 1000}}, engine::Json{{"1", 0}, {"2", 1500}, {"3", 1500}}}) {
        storeSettings({{"RKPlayerLevelManager",
                        {{"currentLevel", 2}, {"currentExperience", 1600}, {"experienceForLevel", kept}}}});
        RKPlayerLevelManager player = make();

        player.increaseExperience(10);

        EXPECT_EQ(player.getLevel(), 2);
        EXPECT_DOUBLE_EQ(*player.getExperienceForLevel(3), 1500 + kSecondSpan);
        shutDown();
    }
}

TEST_F(RKPlayerLevelManagerTest, AtTheTopAGainThatReachesTheThresholdChangesNothing)
{
    RKPlayerLevelManager player = make({.maxLevel = 2});
    player.increaseExperience(10'000);
    EXPECT_EQ(player.getLevel(), 2);
    // The climb to level 2 counts, and everything beyond its threshold is dropped, as the rest
    // would reach 3480, where a level 3 would start.
    EXPECT_EQ(player.getCurrentExperience(), 1500);

    player.increaseExperience(100);
    EXPECT_EQ(player.getCurrentExperience(), 1600);
    // 1600 + 10000 would pass 3480 again, so the whole gain is refused without an event, whereas
    // the 100 above fitted and was added.
    player.increaseExperience(10'000);
    EXPECT_EQ(player.getCurrentExperience(), 1600);
    EXPECT_THAT(heard, ElementsAre("levelIncrease 2 1500", "experienceIncrease 2 1600 +100"));
}

TEST_F(RKPlayerLevelManagerTest, LevelsAreSetWithinTheBoundsAloneAndLossesAreAnnounced)
{
    RKPlayerLevelManager player = make({.minLevel = 1, .maxLevel = 10});
    player.setLevel(11);
    player.setLevel(0);
    player.setLevel(std::nullopt);
    EXPECT_EQ(player.getLevel(), 1);
    player.setLevel(4);
    EXPECT_EQ(player.getLevel(), 4);
    // Setting a level leaves the experience alone and sends no event.
    EXPECT_EQ(player.getCurrentExperience(), 0);
    EXPECT_THAT(heard, IsEmpty());

    player.setCurrentExperience(50);
    player.increaseExperience(-10);
    player.setCurrentExperience(20);
    // The gain of -10 sends nothing. Setting a lower value is reported, under the same phase name
    // as a rise.
    EXPECT_THAT(heard, ElementsAre("experienceIncrease 4 50", "experienceIncrease 4 20"));
    EXPECT_EQ(player.getExperienceDelta(), 20);
}

TEST_F(RKPlayerLevelManagerTest, EachProgressionGivesItsSpans)
{
    struct Case {
        ExperienceProgression progression;
        std::vector<double> thresholds; // of levels 3, 4 and 5
    };
    // All start from 1500 at level 2. The table's last entry of 100 repeats for later levels. The
    // linear spans are 2000 and then 2500, where the ceiling holds them. The geometric ones are
    // 3000 and then 4000, since 6000 is over the ceiling.
    const std::vector<Case> cases{
        {{.type = ProgressionKind::kTabledProgression, .progressionTable = {{3, 100}}}, {1600, 1700, 1800}},
        {{.type = ProgressionKind::kLinearProgression, .base = 500, .ceiling = 2500}, {3500, 6000, 8500}},
        {{.type = ProgressionKind::kConstantProgression, .base = 700}, {2200, 2900, 3600}},
        {{.type = ProgressionKind::kGeometricProgression, .base = 2, .ceiling = 4000}, {4500, 8500, 12500}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        RKPlayerLevelManager player =
            make({.key = fmt::format("player{}", i), .experienceProgression = cases[i].progression});
        for (int level = 3; level <= 5; ++level)
            EXPECT_DOUBLE_EQ(*player.getExperienceForLevel(level), cases[i].thresholds[level - 3]) << i;
    }

    RKPlayerLevelManager flat =
        make({.key = "flat", .experienceProgression = {.type = ProgressionKind::kConstantProgression, .base = 0}});
    // A span of 0 would put level 3 on the same threshold as level 2, and thresholds have to rise.
    EXPECT_THROW(flat.getExperienceForLevel(3), engine::Error);
}

TEST_F(RKPlayerLevelManagerTest, TheSavedRecordHoldsNoInfinityAndAResetStartsAgain)
{
    RKPlayerLevelManager player = make();
    player.increaseExperience(2000);
    lib().settings.save();
    const std::string file = *engine().files.read(RKSettingsFile::kFileName, engine::Directory::documents);
    EXPECT_THAT(file, testing::Not(testing::HasSubstr("Infinity")));
    // Without a given limit the record holds null, because JSON has no number for infinity.
    EXPECT_TRUE(lib().settings.read("RKPlayerLevelManager")["maxLevel"].is_null());

    const engine::Json before = player.reset();

    // The reset hands back the record as it was before, so the caller can still read the old
    // level.
    EXPECT_EQ(before["currentLevel"], 2);
    EXPECT_EQ(player.getLevel(), 1);
    EXPECT_EQ(lib().settings.read("RKPlayerLevelManager")["currentExperience"], 0);
}

} // namespace
} // namespace rk
