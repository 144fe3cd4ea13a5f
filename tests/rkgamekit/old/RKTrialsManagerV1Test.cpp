/*
 * Checks the older trials manager, which refills a credit by elapsed wall time and keeps its clock
 * in the settings. Tests set a balance, call init, move time on and call check, which pays out the
 * whole intervals that have passed. The defaults seen here are one trial every 10 seconds up to
 * 50. Closing and reopening the app keeps the settings, so the stored time carries over from one
 * run to the next.
 */
#include "rkgamekit/old/RKTrialsManagerV1.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

constexpr double kV1Start = 1'700'000'000;

struct RKTrialsManagerV1Test : test::LibraryTest {
    RKTrialsManagerV1Test() { config.wallTime = kV1Start; }

    RKTrialsManagerV1& trials()
    {
        const auto module = lib().loader.require<RKTrialsManagerV1>("RKTrialsManager-v1");
        EXPECT_TRUE(module);
        return *module;
    }
    double balance() { return lib().credits.getCredits("lives"); }
    void pass(double seconds) { wait(seconds * 1000); }
    /// The app closes and opens again that many seconds later.
    void reopenAfter(double seconds)
    {
        // The clock is read before the shutdown ends the engine, and the new wall time takes
        // effect when the next engine starts.
        const double closedAt = engine().clock.wallTime();
        shutDown();
        config.wallTime = closedAt + seconds;
    }
};

TEST_F(RKTrialsManagerV1Test, ItIsOneManagerReachedByItsVersionedName)
{
    EXPECT_EQ(&trials(), lib().loader.require<RKTrialsManagerV1>(RKTrialsManagerV1::kModulePath).get());
    // Until init is called there are no params, and check throws.
    EXPECT_FALSE(trials().params());
    EXPECT_THROW(trials().check(), engine::Error);

    trials().init({.trialsCredit = "lives"});

    EXPECT_EQ(trials().params()->maxTrials, 50);
    EXPECT_EQ(lib().settings.read(RKTrialsManagerV1::kSettingsKey), engine::Json({{"lastUpdateTime", kV1Start}}));
}

TEST_F(RKTrialsManagerV1Test, AWholeIntervalAddsATrialAndTheClockIsSavedAtOnce)
{
    trials().init({.trialsCredit = "lives"});
    // 25 seconds hold two whole intervals, so two trials are added. The odd 5 seconds are dropped:
    // the clock restarts at the check and a full 10 remain.
    pass(25);
    trials().check();
    EXPECT_EQ(balance(), 2);
    EXPECT_EQ(trials().timeToUpdate(), 10);

    // Killed at once: the clock was saved with the check.
    shutDown();
    trials().init({.trialsCredit = "lives"});
    // Time left is counted from the saved check. A clock that reads kV1Start again gives 10 - (0 -
    // 25) = 35.
    EXPECT_EQ(trials().timeToUpdate(), 10 - (engine().clock.wallTime() - (kV1Start + 25)));
}

TEST_F(RKTrialsManagerV1Test, TheTopStopsARefillAndAFullerBalanceStays)
{
    lib().credits.setCredits("lives", 48);
    trials().init({.trialsCredit = "lives"});
    // Ten intervals would make 58, but the refill stops at 50.
    pass(100);
    trials().check();
    EXPECT_EQ(balance(), 50);
    EXPECT_TRUE(trials().isMaxed());

    // A balance already above the top is neither raised nor cut down to it.
    lib().credits.setCredits("lives", 60);
    trials().update(3);
    pass(10);
    trials().check();
    EXPECT_EQ(balance(), 60);
}

TEST_F(RKTrialsManagerV1Test, AFullBalanceDoesNotHoldTheClock)
{
    lib().credits.setCredits("lives", 50);
    trials().init({.trialsCredit = "lives"});
    // The check at the full balance must not restart the clock: 5 seconds before it and 5 after
    // make one interval, which brings 49 back to 50.
    pass(5);
    trials().check();
    lib().credits.removeCredits("lives");
    pass(5);

    trials().check();

    EXPECT_EQ(balance(), 50);
}

TEST_F(RKTrialsManagerV1Test, TheTimeToTheTopCountsOneTrialAnInterval)
{
    lib().credits.setCredits("lives", 47);
    trials().init({.trialsCredit = "lives", .trialsForUpdate = 5});
    // (50 - 47) * 10 = 30; the 5 trials given per update do not shorten the estimate.
    EXPECT_EQ(trials().timeToFullTrials(), 30);

    lib().credits.setCredits("lives", 50);
    EXPECT_EQ(trials().timeToFullTrials(), 0);
}

TEST_F(RKTrialsManagerV1Test, TrialsEarnedWhileClosedComeAtTheFirstCheckAndNoBottomStopsADrain)
{
    trials().init({.trialsCredit = "lives"});
    reopenAfter(30);
    // A second init keeps the stored time; starting it afresh would lose the 30 seconds, worth 3
    // trials.
    trials().init({.trialsCredit = "lives"});
    trials().check();
    EXPECT_EQ(balance(), 3);

    // Two intervals at -2 take 3 down to -1, as nothing holds the balance at zero.
    trials().init({.trialsCredit = "lives", .trialsForUpdate = -2});
    pass(20);
    trials().check();
    EXPECT_EQ(balance(), -1);
}

TEST_F(RKTrialsManagerV1Test, AClockSetBackAddsNothingUntilItPassesTheStoredTime)
{
    trials().init({.trialsCredit = "lives"});
    // The stored time is now 100 seconds ahead, so the wait is 10 + 100.
    reopenAfter(-100);
    trials().init({.trialsCredit = "lives"});

    trials().check();

    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(trials().timeToUpdate(), 110);
    // A refused init leaves the earlier params and clock as they were.
    EXPECT_THROW(trials().init({.trialsCredit = "lives", .updateTime = 0}), engine::Error);
    EXPECT_EQ(trials().params()->updateTime, 10);
    EXPECT_EQ(trials().timeToUpdate(), 110);
}

TEST_F(RKTrialsManagerV1Test, ItRunsBesideTheCurrentManager)
{
    // Both managers share settings, credits and clock, but each has its own credit, so one
    // interval adds one trial to each.
    RKTrialsManager current({lib().settings, lib().credits, engine().clock}, {.trialsCredit = "gems"});
    current.init();
    trials().init({.trialsCredit = "lives"});
    pass(10);

    current.check();
    trials().check();

    EXPECT_EQ(balance(), 1);
    EXPECT_EQ(lib().credits.getCredits("gems"), 1);
    EXPECT_FALSE(lib().settings.read("kTrialsManagerDefaultKey").is_null());
}

} // namespace
} // namespace rk
