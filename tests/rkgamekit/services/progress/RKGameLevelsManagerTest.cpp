/*
 * Checks a manager that keeps an ordered list of levels, their locks and the current position in
 * the settings. Entries are numbered from 1 in the order of the configuration, while the saved
 * JSON array counts from 0, so level 3 is found at levels[2]. Each test starts from an empty or a
 * prepared store, builds one or two managers, and compares the saved record with what they answer.
 * Managers of one key work on the same data.
 */
#include "rkgamekit/services/progress/RKGameLevelsManager.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Json;

struct RKGameLevelsManagerTest : test::LibraryTest {
    /// Over "reef", "kelp" and "cave", of which only the first starts open.
    RKGameLevelsManager<> manager()
    {
        LevelsManagerConfig<> levels{.key = "seas"};
        for (const char* name : {"reef", "kelp", "cave"}) {
            LevelsManagerEntry entry;
            entry.name = name;
            // The list is still empty when reef is made, so reef starts open, and the two after it
            // start locked.
            entry.initial = {.locked = !levels.levels.empty(), .savedInfos = {{"stars", 0}}};
            levels.levels.push_back(entry);
        }
        return {lib().settings, levels};
    }

    Json saved() { return savedSettings()["seas"]; }

    const Json firstStart = R"({"currentLevel": 1, "levels": [
        {"locked": false, "stars": 0}, {"locked": true, "stars": 0}, {"locked": true, "stars": 0}]})"_json;
};

TEST_F(RKGameLevelsManagerTest, AFirstStartNumbersTheEntriesAndSavesTheirRecords)
{
    const auto seas = manager();

    EXPECT_EQ(saved(), firstStart);
    EXPECT_EQ(seas.getLevel()->name, "reef");
    EXPECT_EQ(seas.getLevel()->previousIndex, std::nullopt);
    // Neighbours are numbers that start at 1, so reef is 1 and its next is 2. At either end the
    // missing neighbour has no value.
    EXPECT_EQ(seas.getLevel()->nextIndex, 2);
    EXPECT_EQ(seas.getLevelForName("cave")->previousIndex, 2);
    EXPECT_EQ(seas.getLevelForName("cave")->nextIndex, std::nullopt);
    EXPECT_EQ(seas.getLevelForIndex(0), nullptr);
    EXPECT_EQ(seas.getLevelForIndex(4), nullptr);
    EXPECT_EQ(seas.getLevelForName("moon"), nullptr);
}

TEST_F(RKGameLevelsManagerTest, StoredRecordsWinUnmergedAndThosePastTheEndStay)
{
    storeSettings(R"({"seas": {"currentLevel": 2, "levels": [[], {"locked": false}, {"stars": 3}, {"old": 1}]}})"_json);

    EXPECT_FALSE(manager().getLevel()->locked());

    // A stored record replaces the initial one whole: the first two do not get their stars back.
    // Only a missing lock is filled in, false for reef and true for cave. The fourth record has no
    // entry and is kept as it was.
    EXPECT_EQ(saved(), R"({"currentLevel": 2, "levels": [
        {"locked": false}, {"locked": false}, {"locked": true, "stars": 3}, {"old": 1}]})"_json);
}

TEST_F(RKGameLevelsManagerTest, StoredDataOfTheWrongShapeCountsAsAbsent)
{
    for (const char* stored : {"7", "[]", R"({"currentLevel": "2", "levels": {}})", R"({"levels": [1, null, "x"]})",
                               R"({"levels": [{"locked": "yes", "stars": 0}]})"}) {
        // Closes the app of the previous round, so that the manager reads the newly stored text
        // and not settings already loaded.
        shutDown();
        storeSettings({{"seas", Json::parse(stored)}});
        manager();
        EXPECT_EQ(saved(), firstStart) << stored;
    }
}

TEST_F(RKGameLevelsManagerTest, ManagersOfOneKeyAndCopiesOfTheirEntriesAgree)
{
    const auto first = manager();
    const LevelsManagerEntry copy = *first.getLevelForIndex(3);
    auto second = manager();

    second.setLevelLockedByName("cave", false);
    // An unknown name is ignored when locking, but setLevel throws for it.
    second.setLevelLockedByName("moon", false);
    second.setLevel("cave");

    EXPECT_EQ(first.getLevel()->index, 3);
    // Even an entry copied before the change sees the new lock, so copies share their record
    // instead of holding their own.
    EXPECT_FALSE(copy.locked());
    EXPECT_THROW(second.setLevel("moon"), engine::Error);
}

TEST_F(RKGameLevelsManagerTest, MovingStopsAtTheEndsAndAtLocksUnlessToldToUnlock)
{
    auto seas = manager();

    EXPECT_FALSE(seas.goToPreviousLevel(true));
    EXPECT_FALSE(seas.goToNextLevel());
    // A refused move neither changes nor unlocks anything, even when it was allowed to unlock.
    EXPECT_EQ(saved(), firstStart);

    EXPECT_TRUE(seas.goToNextLevel(true));
    EXPECT_TRUE(seas.goToNextLevel(true));
    EXPECT_FALSE(seas.goToNextLevel(true));
    // Needs no permission to unlock, because kelp was opened on the way up and stays open.
    EXPECT_TRUE(seas.goToPreviousLevel());
    EXPECT_EQ(saved()["currentLevel"], 2);
    EXPECT_EQ(saved()["levels"][2]["locked"], false);
}

TEST_F(RKGameLevelsManagerTest, ALockPastTheEndOnlySavesWhatWasChangedInPlace)
{
    auto seas = manager();
    seas.getLevelForIndex(3)->savedInfos()["stars"] = 2;

    // There is no level 4, so no lock changes, but the call still saves and takes the stars edited
    // in place with it.
    seas.setLevelLockedByIndex(4, false);

    Json expected = firstStart;
    expected["levels"][2]["stars"] = 2;
    EXPECT_EQ(saved(), expected);
}

TEST_F(RKGameLevelsManagerTest, ACurrentIndexWithoutAnEntryStaysAndLeadsNowhere)
{
    // Covers a number below the first, a fraction, one past the end, the largest 32-bit integer,
    // to which 1 cannot be added, and a value that no integer type holds. All are kept as stored,
    // not rounded or corrected.
    for (const double index : {-1.0, 1.5, 5.0, 2147483647.0, 1e300}) {
        shutDown();
        storeSettings({{"seas", {{"currentLevel", index}}}});
        auto seas = manager();

        EXPECT_EQ(seas.getLevel(), nullptr);
        EXPECT_FALSE(seas.goToNextLevel(true));
        EXPECT_FALSE(seas.goToPreviousLevel(true));
        EXPECT_EQ(saved()["currentLevel"], index);
    }
}

} // namespace
} // namespace rk
