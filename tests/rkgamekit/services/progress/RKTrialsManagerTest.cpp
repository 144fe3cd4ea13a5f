/*
 * Checks attempts that refill with time: one credit is added for each whole interval of 10 seconds
 * since a stored clock, up to 50. A check reads the wall clock, changes the credit and moves the
 * stored clock on. Both live in the settings, so time counts while the app is closed too. The
 * fixture can let time pass in a running app or reopen it at a later or earlier moment. The
 * manager is made on the first call of trials(), so params have to be set before it.
 */
#include "rkgamekit/services/progress/RKTrialsManager.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

#include <limits>

namespace rk {
namespace {

constexpr double kTrialsStart = 1'700'000'000;
constexpr double kNeverReached = std::numeric_limits<double>::infinity();
constexpr double kTrialsSecond = 1000;

struct RKTrialsManagerTest : test::LibraryTest {
    RKTrialsManagerTest() { config.wallTime = kTrialsStart; }

    RKTrialsManager& trials()
    {
        if (!manager_) {
            manager_.emplace(TrialsManagerServices{lib().settings, lib().credits, engine().clock}, params);
            // Stores the current time as the clock if none is stored yet; a stored one is kept.
            manager_->init();
        }
        return *manager_;
    }

    /// Moves the wall clock on while the app runs.
    void pass(double seconds) { wait(seconds * kTrialsSecond); }
    /// Closes the app, and opens it again that many seconds later.
    void reopenAfter(double seconds)
    {
        // Has to be read before shutDown, because the clock belongs to the engine that is about to
        // close. A negative number of seconds reopens the app in its own past.
        const double closedAt = engine().clock.wallTime();
        manager_.reset();
        shutDown();
        config.wallTime = closedAt + seconds;
    }
    double balance() { return lib().credits.getCredits("lives"); }

    void shutDown() override
    {
        // The manager was built from the settings, the credits and the clock, so it has to go
        // before they do.
        manager_.reset();
        LibraryTest::shutDown();
    }

    TrialsManagerParams params{.trialsCredit = "lives"};

private:
    std::optional<RKTrialsManager> manager_;
};

TEST_F(RKTrialsManagerTest, EachWholeIntervalAddsItsAttemptsAndTheRestIsDropped)
{
    trials();
    pass(35);
    trials().check();
    EXPECT_EQ(balance(), 3);
    // 35 seconds hold three intervals, and the clock moves to 35, not to 30, so the remaining 5
    // seconds are lost.
    EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart + 35);

    pass(9);
    trials().check();
    EXPECT_EQ(balance(), 3);
    // A check that adds nothing leaves the clock where it was; otherwise the one second below
    // would not complete the interval.
    EXPECT_EQ(trials().timeToUpdate(), 1);

    pass(1);
    trials().check();
    EXPECT_EQ(balance(), 4);
}

TEST_F(RKTrialsManagerTest, TheTimeWhileTheAppWasClosedCounts)
{
    trials();
    pass(4);
    reopenAfter(100);

    trials().check();

    EXPECT_EQ(balance(), 10);
    EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart + 104);
}

TEST_F(RKTrialsManagerTest, MoreIntervalsThanCanBeCountedFillTheBalance)
{
    // A clock stored at 1970 with an interval of a hundredth of a second, and a damaged one.
    for (const auto& [interval, stored] : {std::pair(0.01, 0.0), std::pair(10.0, -1e300)}) {
        storeSettings({{"kTrialsManagerDefaultKey", {{"lastUpdateTime", stored}}}});
        params.updateTime = interval;
        lib().credits.setCredits("lives", 5);

        trials().check();

        EXPECT_EQ(balance(), 50) << interval;
        EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart);
        shutDown();
    }
}

TEST_F(RKTrialsManagerTest, WithNoSaveTheChangesWaitForTheNextSaves)
{
    trials();
    pass(20);
    trials().check(SaveMode::noSave);
    EXPECT_EQ(balance(), 2);

    // Killed before any save: the balance and the clock are as they were.
    shutDown();
    // Credit and clock have to be lost together. With the balance alone gone, the 20 seconds would
    // be lost too; with the clock alone gone, they would be paid twice.
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart);

    reopenAfter(30);
    trials().check();
    lib().settings.save();
    shutDown();
    EXPECT_EQ(balance(), 3);
    EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart + 30);
}

TEST_F(RKTrialsManagerTest, ARefillStopsAtTheTopAndAFullBalanceHoldsTheClock)
{
    lib().credits.setCredits("lives", 49);
    trials();
    pass(100);
    trials().check();
    EXPECT_EQ(balance(), 50);

    pass(25);
    trials().check();
    // A check on a full balance moves the clock on without adding anything, so time spent at the
    // top cannot be cashed in after the next attempt is used.
    EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart + 125);
    lib().credits.removeCredits("lives");
    pass(9);
    trials().check();
    EXPECT_EQ(balance(), 49);
    pass(1);
    trials().check();
    EXPECT_EQ(balance(), 50);
}

TEST_F(RKTrialsManagerTest, ABalanceAboveTheTopIsLeftByCheckAndBroughtDownByUpdate)
{
    trials();
    // Adding by hand is not held to the top of 50.
    EXPECT_EQ(trials().addCurrentTrials(60), 60);
    pass(30);
    trials().check();
    EXPECT_EQ(balance(), 60);
    EXPECT_TRUE(trials().isMaxed());

    trials().update();
    EXPECT_EQ(balance(), 50);
}

TEST_F(RKTrialsManagerTest, ADrainingBalanceRunsDownToTheBottomEvenFromTheTop)
{
    params.trialsForUpdate = -1;
    params.maxTrials = 2;
    lib().credits.setCredits("lives", 2);
    trials();

    pass(10);
    trials().check();
    EXPECT_EQ(balance(), 1);
    // Three intervals would take away 3, but the balance stops at 0. The first step already showed
    // that a full balance does not hold the clock when the rate is negative.
    pass(30);
    trials().check();
    EXPECT_EQ(balance(), 0);
}

TEST_F(RKTrialsManagerTest, TimeToTrialsFollowsTheRate)
{
    params.trialsForUpdate = 2;
    lib().credits.setCredits("lives", 2);
    // Three more at 2 for each 10 seconds take one and a half intervals; the answer is not rounded
    // up to whole ones.
    EXPECT_EQ(trials().timeToTrials(5), 15);
    EXPECT_EQ(trials().timeToTrials(2), 0);
    // A rising balance never comes down to 1, so the answer is infinity.
    EXPECT_EQ(trials().timeToTrials(1), kNeverReached);
    // The 48 missing up to 50 come in 24 intervals of 10 seconds.
    EXPECT_EQ(trials().timeToMaxTrials(), 240);
    EXPECT_EQ(trials().timeToFullTrials(), 240);

    trials().setTrialsForUpdate(-1);
    EXPECT_EQ(trials().timeToMinTrials(), 20);
    EXPECT_EQ(trials().timeToTrials(3), kNeverReached);
    trials().setTrialsForUpdate(0);
    EXPECT_EQ(trials().timeToTrials(3), kNeverReached);

    trials().setTrialsForUpdate(1);
    lib().credits.setCredits("lives", 50);
    // The target lies above the top and the balance is already full, so there is nothing left to
    // wait for.
    EXPECT_EQ(trials().timeToTrials(60), 0);
}

TEST_F(RKTrialsManagerTest, AClockSetBackAddsNothingAndCanStartAgain)
{
    trials();
    reopenAfter(-3600);

    trials().check();
    EXPECT_EQ(balance(), 0);
    // Passing false only reports how far the clock lies ahead. Passing true reports the same and
    // also sets it to the present, so the third call finds nothing.
    EXPECT_EQ(trials().checkForNegativeTime(false), std::pair(true, 3600.0));
    EXPECT_EQ(trials().checkForNegativeTime(true), std::pair(true, 3600.0));
    EXPECT_EQ(trials().checkForNegativeTime(true), std::pair(false, 0.0));
    EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart - 3600);
}

TEST_F(RKTrialsManagerTest, InitKeepsAStoredClockAndTheIntervalMustBePositive)
{
    trials();
    reopenAfter(50);
    // Opening the app does not move the clock by itself, or the 50 seconds would be lost before a
    // check could count them.
    EXPECT_EQ(trials().getLastUpdateTime(), kTrialsStart);

    EXPECT_THROW(trials().setUpdateTime(0), engine::Error);
    params.updateTime = -1;
    // Built directly, because trials() would return the manager already made with the valid
    // interval.
    EXPECT_THROW(RKTrialsManager(TrialsManagerServices{lib().settings, lib().credits, engine().clock}, params),
                 engine::Error);
}

} // namespace
} // namespace rk
