/*
 * Exercises the achievements manager from posted events to completion, tiers and stored progress.
 * A test fills managerConfig, and the first manager() call builds the manager and begins recording
 * its events; posted values then update the achievements in the active buffer, and completions
 * come back as events. Progress lives in a JSON file and the current tier in the settings, so
 * restart() shows what survives a new run.
 */
#include "rkgamekit/services/achievements/RKAchievementsManager.hpp"

#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Must match the file the manager uses when the config names none, since tests read and write it
// directly.
constexpr const char* kProgressFile = "RKAchievementsManagerFile.json";

AchievementEntry achievement(std::string name, AchievementConditions conditions, int level = 0)
{
    return {.achievementID = std::move(name), .level = level, .conditions = std::move(conditions)};
}

// Sets no comparison and so relies on the default, which completes at the target or above. A
// cumulative condition adds its values up, and a persisting one keeps its sum over a restart.
AchievementCondition atLeast(double target, bool cumulative = false, bool persists = false)
{
    return {.value = target, .cumulative = cumulative, .persists = persists};
}

class RKAchievementsManagerTest : public test::LibraryTest {
protected:
    // Built on first use, so changes to managerConfig count only before the first call or after a
    // restart. The subscription follows the construction, so events sent while the manager is
    // being built are not recorded.
    RKAchievementsManager& manager()
    {
        if (!manager_) {
            manager_.emplace(AchievementsServices{engine().runtime, lib().tableToFile, lib().settings, lib().analytics,
                                                  lib().achievementsManager},
                             managerConfig);
            events_ = engine().runtime.custom<AchievementsEvent>().subscribe(
                [this](const AchievementsEvent& event) { events.push_back(event); });
        }
        return *manager_;
    }

    void post(std::string_view name, double value) { manager().postEvent(name, value); }

    /// The names of the achievements completed by each event, and "levelup" for a tier.
    std::vector<std::string> announced() const
    {
        // Flattens the events in order: one event adds a name for each achievement it carries, and
        // a missing id becomes "?".
        std::vector<std::string> names;
        for (const AchievementsEvent& event : events) {
            if (event.phase == AchievementsPhase::levelup)
                names.emplace_back("levelup");
            for (const AchievementEntry& entry : event.achievements)
                names.push_back(entry.achievementID.value_or("?"));
        }
        return names;
    }

    std::vector<std::string> activeNames()
    {
        std::vector<std::string> names;
        // The first part of the pair is the buffer in list order; the second groups the same
        // entries by event name.
        for (const AchievementEntry* entry : manager().getCurrentAchievements().first)
            names.push_back(entry->achievementID.value_or("?"));
        return names;
    }

    bool isCompleted(std::size_t index)
    {
        // The index is the place in the configured list, not in the buffer.
        return manager().savedInfo(manager().loadedAchievements()[index])->completed;
    }

    Json progressFile() const
    {
        // Opens the directories anew instead of asking the manager, so it sees what was really
        // written and not what is still in memory.
        const auto text = engine::Files(config.directories).read(kProgressFile, engine::Directory::documents);
        return engine::json::parse(text.value_or(""));
    }

    void restart()
    {
        // Drops the manager without a suspend or exit, so unsaved progress is lost while the files
        // stay. The next manager() call starts a new run on them.
        manager_.reset();
        events.clear();
        shutDown();
    }

    void shutDown() override
    {
        // The subscription and the manager use the engine and library, so both must go before
        // those are shut down.
        events_.reset();
        manager_.reset();
        LibraryTest::shutDown();
    }

    AchievementsManagerConfig managerConfig{.achievementsBufferSize = 10};
    std::vector<AchievementsEvent> events;

private:
    std::optional<RKAchievementsManager> manager_;
    engine::Subscription events_;
};

TEST_F(RKAchievementsManagerTest, WithoutABufferSizeNothingIsActive)
{
    // Replaces the whole config, and with it the buffer size of 10. With no size the buffer is
    // empty, and a value well past the target counts for nothing.
    managerConfig = {.achievements = {achievement("win", {{"wins", atLeast(1)}})}};
    post("wins", 5);
    EXPECT_THAT(activeNames(), IsEmpty());
    EXPECT_FALSE(isCompleted(0));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(RKAchievementsManagerTest, ARunningSumCompletesWhenItReachesItsTargetAndAPlainValueCanFallBack)
{
    managerConfig.achievements = {achievement("collector", {{"stars", atLeast(7, true)}}),
                                  achievement("sprinter", {{"speed", atLeast(7)}, {"laps", atLeast(1)}})};
    // 3 of 7 is about 42.86 percent; the next 4 make the sum exactly 7, which is enough.
    post("stars", 3);
    EXPECT_THAT(announced(), IsEmpty());
    EXPECT_DOUBLE_EQ(manager().getAchievementCompletePercent(manager().loadedAchievements()[0]), 300.0 / 7);
    post("stars", 4);
    EXPECT_THAT(announced(), ElementsAre("collector"));

    post("speed", 9);
    EXPECT_TRUE(manager().savedInfo(manager().loadedAchievements()[1])->conditions.at("speed").completed);
    // A plain condition follows the latest value, so 2 undoes what 9 had completed. The
    // achievement needs both conditions true at the same time, which happens only when speed is
    // back at 7.
    post("speed", 2);
    post("laps", 1);
    EXPECT_THAT(announced(), ElementsAre("collector"));
    post("speed", 7);
    EXPECT_THAT(announced(), ElementsAre("collector", "sprinter"));
}

TEST_F(RKAchievementsManagerTest, EachComparisonHoldsTheValueAgainstTheTarget)
{
    using enum AchievementComparison;
    struct Case {
        AchievementComparison comparison;
        // For example, evalLower gives true, false, false, because of 4, 5 and 6 only 4 is below
        // 5.
        std::vector<bool> completesAt; // For the values 4, 5 and 6 against 5.
    };
    const std::vector<Case> cases{{evalEqual, {false, true, false}},   {evalNotEqual, {true, false, true}},
                                  {evalGreater, {false, false, true}}, {evalGreaterOrEqual, {false, true, true}},
                                  {evalLower, {true, false, false}},   {evalLowerOrEqual, {true, true, false}}};
    for (const Case& row : cases) {
        for (std::size_t index = 0; index < 3; ++index) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(row.comparison) << " at " << 4 + index);
            restart();
            // Has to happen before post() builds the manager, which would otherwise load the
            // completion saved for an earlier row.
            engine().files.remove(kProgressFile, engine::Directory::documents);
            managerConfig.achievements = {achievement("it", {{"value", {.value = 5, .evalFunc = row.comparison}}})};
            post("value", 4.0 + static_cast<double>(index));
            EXPECT_EQ(isCompleted(0), row.completesAt[index]);
        }
    }
}

TEST_F(RKAchievementsManagerTest, TheBufferHoldsTheFirstUnfinishedOnesOfTheTierInListOrder)
{
    // There is room for two: "later" is passed over because it belongs to tier 1, and "three"
    // waits for a place.
    managerConfig.achievementsBufferSize = 2;
    managerConfig.achievements = {achievement("one", {{"a", atLeast(1)}}), achievement("later", {{"a", atLeast(1)}}, 1),
                                  achievement("two", {{"b", atLeast(1)}}), achievement("three", {{"a", atLeast(1)}})};
    EXPECT_THAT(activeNames(), ElementsAre("one", "two"));
    ASSERT_EQ(tracker->events.size(), 2u);
    EXPECT_EQ(tracker->events[0].action, "Open Achievement");
    EXPECT_EQ(tracker->events[0].label, "one");

    // "three" listens to the same event but is not in the buffer, so only "one" completes.
    post("a", 1);
    EXPECT_THAT(announced(), ElementsAre("one"));
    // A completed one stays in the buffer until it is rebuilt.
    EXPECT_THAT(activeNames(), ElementsAre("one", "two"));
    EXPECT_EQ(manager().getCurrentCompletedAchievements().size(), 1u);

    manager().updateCurrentAchievements();
    EXPECT_THAT(activeNames(), ElementsAre("two", "three"));
    EXPECT_EQ(tracker->events.back().action, "Open Achievement");
    EXPECT_EQ(tracker->events.back().label, "three");
    // "one" has left the event's list and "three" has joined it, so one listener remains.
    EXPECT_EQ(manager().getCurrentAchievements().second.at("a").size(), 1u);
}

TEST_F(RKAchievementsManagerTest, AStepCountsOnlyWhileTheEarlierOnesAreComplete)
{
    managerConfig.achievements = {{.achievementID = "climber",
                                   .sequentialConditions = std::vector<AchievementConditions>{
                                       {{"height", atLeast(3)}},
                                       {{"height", atLeast(5, true)}, {"rope", atLeast(1)}},
                                   }}};
    // The rope comes too early: the first step is still open, so this value is not kept and has to
    // be posted again later.
    post("rope", 1);
    post("height", 2);
    const auto& progress = manager().savedInfo(manager().loadedAchievements()[0])->sequentialConditions;
    // While the first step is open the second is cleared.
    EXPECT_FALSE(progress[1].at("rope").completed);
    EXPECT_EQ(progress[1].at("height").accumulatedValue, 0);

    // One event completes the first step and counts toward the second.
    post("height", 4);
    EXPECT_TRUE(progress[0].at("height").completed);
    EXPECT_EQ(progress[1].at("height").accumulatedValue, 4);
    // 3 still meets the first step, and the second step's sum becomes 4 + 3 = 7, past its 5. Only
    // the rope is missing now.
    post("height", 3);
    EXPECT_THAT(announced(), IsEmpty());
    post("rope", 1);
    EXPECT_THAT(announced(), ElementsAre("climber"));
}

TEST_F(RKAchievementsManagerTest, ProgressIsWrittenOnlyAtTheStartAtAResetAndWhenTheAppLeaves)
{
    managerConfig.achievements = {achievement("first", {{"wins", atLeast(1)}}),
                                  achievement("sum", {{"coins", atLeast(10, true)}}),
                                  achievement("kept", {{"coins", atLeast(10, true, true)}})};
    post("wins", 1);
    post("coins", 6);
    // The file still holds what was written at the start, although the win is already complete in
    // memory.
    EXPECT_EQ(progressFile()[0]["completed"], false);

    engine().sendSystemEvent(engine::SystemEvent::suspend);
    EXPECT_EQ(progressFile()[0]["completed"], true);
    EXPECT_EQ(progressFile()[1]["conditions"]["coins"]["accumulatedValue"], 6);

    restart();
    // "first" stays complete after the restart even though its condition does not persist, so it
    // no longer takes a place in the buffer.
    EXPECT_THAT(activeNames(), ElementsAre("sum", "kept"));
    // Both sums stood at 6. The persisting one goes on to 11 and completes, while the other began
    // again at 0 and has only 5.
    post("coins", 5);
    EXPECT_THAT(announced(), ElementsAre("kept"));
    EXPECT_TRUE(isCompleted(0));
    EXPECT_FALSE(isCompleted(1));
    // An end without a suspend or exit loses what came after the last write.
    post("coins", 5);
    restart();
    EXPECT_FALSE(isCompleted(1));
}

TEST_F(RKAchievementsManagerTest, TheProgressFileIsAListByPlaceOrAnObjectByName)
{
    managerConfig.achievements = {achievement("a", {{"x", atLeast(1)}}), achievement("b", {{"x", atLeast(2)}})};
    // Without ids the entries are known by their place counted from 1, and the file is a list.
    post("x", 1);
    engine().sendSystemEvent(engine::SystemEvent::exit);
    ASSERT_TRUE(progressFile().is_array());
    EXPECT_EQ(progressFile().size(), 2u);
    EXPECT_EQ(manager().loadedAchievements()[1].id, "2");

    restart();
    managerConfig.achievements[0].id = "alpha";
    managerConfig.achievements[1].id = "beta";
    // Written before the manager is built, because it reads the file then. The wrongly typed
    // "open" falls back to false, and "gone", which matches no achievement, is dropped when the
    // file is written again at the start.
    engine().files.write(kProgressFile, engine::Directory::documents,
                         Json{{"beta", {{"completed", true}, {"open", "yes"}}}, {"gone", 3}}.dump());
    EXPECT_TRUE(isCompleted(1));
    EXPECT_THAT(activeNames(), ElementsAre("a"));
    ASSERT_TRUE(progressFile().is_object());
    EXPECT_EQ(progressFile()["beta"]["open"], false);
    EXPECT_FALSE(progressFile().contains("gone"));
}

TEST_F(RKAchievementsManagerTest, ADamagedProgressFileStartsFromNothing)
{
    // Covers an empty file, broken JSON, valid JSON of the wrong kind, and a list whose items are
    // not objects.
    for (const char* text : {"", "not json", "7", "[1, \"two\", null]"}) {
        SCOPED_TRACE(text);
        restart();
        engine().files.write(kProgressFile, engine::Directory::documents, text);
        managerConfig.achievements = {achievement("a", {{"x", atLeast(1)}})};
        EXPECT_FALSE(isCompleted(0));
        EXPECT_THAT(activeNames(), ElementsAre("a"));
        tracker->errors.clear();
    }
}

TEST_F(RKAchievementsManagerTest, ATierMovesOnOnlyWhenAllOfItsAchievementsAreDone)
{
    managerConfig.achievements = {achievement("a", {{"x", atLeast(1)}}), achievement("b", {{"y", atLeast(1)}}),
                                  achievement("c", {{"x", atLeast(1)}}, 2)};
    EXPECT_EQ(manager().totalLevels(), 2);
    EXPECT_EQ(savedSettings()["RKAchievementsManagerCurrentLevel"], 0);
    // "c" listens to the same event, but it waits in tier 2 and is not completed.
    post("x", 1);
    manager().updateLevel();
    EXPECT_THAT(announced(), ElementsAre("a"));

    post("y", 1);
    // The tier goes up by one, to the empty tier 1, and does not skip ahead to "c" in tier 2.
    manager().updateLevel();
    EXPECT_THAT(announced(), ElementsAre("a", "b", "levelup"));
    EXPECT_EQ(manager().currentLevel(), 1);
    EXPECT_EQ(savedSettings()["RKAchievementsManagerCurrentLevel"], 1);
    // The buffer waits for the caller.
    EXPECT_THAT(activeNames(), ElementsAre("a", "b"));

    // Tier 1 holds nothing, so it never moves on.
    manager().updateCurrentAchievements();
    EXPECT_THAT(activeNames(), IsEmpty());
    manager().updateLevel();
    EXPECT_EQ(manager().getCurrentLevel(), 1);
    // The three events are the two completions and the one level change; the last updateLevel sent
    // nothing.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(RKAchievementsManagerTest, AForcedCompletionAnnouncesAgainEachTime)
{
    managerConfig.achievements = {achievement("a", {{"x", atLeast(1)}}), achievement("b", {{"x", atLeast(1)}}, 4)};
    manager().setShowBanner(false);
    // "b" is in tier 4 and outside the buffer, yet forcing completes it.
    manager().forceCompleteAchievement(manager().loadedAchievements()[1]);
    manager().forceCompleteAchievement(manager().loadedAchievements()[1]);
    EXPECT_THAT(announced(), ElementsAre("b", "b"));
    EXPECT_TRUE(isCompleted(1));
    EXPECT_FALSE(events[0].showBanner);
    EXPECT_EQ(events[0].manager, &manager());
    EXPECT_TRUE(events[0].achievements[0].completed);
    // One event is for opening "a" and one for completing "b": the second forced completion is
    // announced again but not tracked again.
    ASSERT_EQ(tracker->events.size(), 2u);
    EXPECT_EQ(tracker->events[1].action, "Complete Achievement");
    EXPECT_EQ(tracker->events[1].label, "b");
}

TEST_F(RKAchievementsManagerTest, AResetForgetsAllProgressAndGoesBackToTierZero)
{
    managerConfig.achievements = {achievement("a", {{"x", atLeast(1)}}), achievement("b", {{"x", atLeast(5, true)}})};
    post("x", 1);
    // Moves away from tier 0 so that the reset has something to undo.
    manager().setCurrentLevel(3);
    manager().reset();
    EXPECT_EQ(savedSettings()["RKAchievementsManagerCurrentLevel"], 0);
    EXPECT_FALSE(isCompleted(0));
    EXPECT_FALSE(manager().loadedAchievements()[0].completed);
    EXPECT_EQ(progressFile(), Json::array());
    EXPECT_THAT(activeNames(), ElementsAre("a", "b"));
    post("x", 1);
    // The first "a" comes from before the reset, as the recorded events are not cleared; the
    // second shows it can be earned again.
    EXPECT_THAT(announced(), ElementsAre("a", "a"));
}

TEST_F(RKAchievementsManagerTest, ThePercentagesAreMeansOfTheirParts)
{
    using Manager = RKAchievementsManager;
    const AchievementConditions two{{"a", atLeast(4, true)}, {"b", atLeast(10, true, true)}};
    const ConditionsProgress some{{"a", {.accumulatedValue = 2}}, {"b", {.accumulatedValue = 0, .completed = true}}};
    // 6 of 4 gives 150, so the result is not capped at 100. A target of 0 gives 0 and avoids the
    // division.
    EXPECT_EQ(Manager::getConditionCompletePercent(atLeast(4), {.accumulatedValue = 6}), 150);
    EXPECT_EQ(Manager::getConditionCompletePercent(atLeast(0), {.accumulatedValue = 6}), 0);
    // "a" is at 2 of 4, or 50, and "b" counts as 100 because it is marked completed in spite of
    // its zero sum; the mean is 75.
    EXPECT_EQ(Manager::getConditionsCompletePercent(two, some), 75);
    EXPECT_EQ(Manager::getConditionsCompletePercent(two, {}), 0);
    EXPECT_EQ(Manager::getConditionsCompletePercent({}, {}), 0);
    // The second step has no progress and counts as 0, so the result is (75 + 0) / 2.
    EXPECT_EQ(Manager::getSequentialConditionsCompletePercent({two, {{"c", atLeast(1)}}}, {some}), 37.5);
    // No steps give 0, not a division by nothing.
    EXPECT_EQ(Manager::getSequentialConditionsCompletePercent({}, {}), 0);

    managerConfig.achievements = {
        {.conditions = two},
        {.conditions = AchievementConditions{{"a", atLeast(4, true)}},
         .sequentialConditions = std::vector<AchievementConditions>{{{"b", atLeast(10, true, true)}}}},
        {.sequentialConditions = std::vector<AchievementConditions>{}},
        {},
    };
    post("a", 2);
    post("b", 5);
    const auto& entries = manager().loadedAchievements();
    EXPECT_EQ(manager().getAchievementCompletePercent(entries[0]), 50);
    // Only the persisting "b" is counted, at 5 of 10; "a" is left out of the mean, not taken as 0.
    EXPECT_EQ(manager().getPersistAchievementCompletePercent(entries[0]), 50);
    EXPECT_EQ(manager().getAchievementCompletePercent(entries[1]), 50);
    // Here the plain conditions hold nothing that persists and count as 0, while the steps stand
    // at 50, so the mean is 25.
    EXPECT_EQ(manager().getPersistAchievementCompletePercent(entries[1]), 25);
    // An empty list of steps gives 0, whereas an entry with neither conditions nor steps counts as
    // fully complete.
    EXPECT_EQ(manager().getAchievementCompletePercent(entries[2]), 0);
    EXPECT_EQ(manager().getAchievementCompletePercent(entries[3]), 100);
}

TEST_F(RKAchievementsManagerTest, TheLatestManagerIsTheAppsOwnUntilItGoes)
{
    managerConfig.achievements = {achievement("a", {{"x", atLeast(1)}})};
    EXPECT_EQ(lib().achievementsManager.get(), &manager());
    EXPECT_TRUE(manager().showBanner());
    restart();
    // No manager has been built since the restart, so the library has none to offer; calling
    // manager() first would fill the place again.
    EXPECT_EQ(lib().achievementsManager.get(), nullptr);
}

} // namespace
} // namespace rk
