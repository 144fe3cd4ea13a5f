/*
 * Checks alerts whose showings are counted in a database, so that limits and intervals hold over
 * several runs of the app. alerts() opens the database and the object when first needed, nextRun()
 * closes everything and sets the clock forward, and shows() asks for an alert and answers it. As
 * in a real run, the tests register their alerts again after every nextRun(); what was counted
 * before comes from data.db.
 */
#include "rkgamekit/display/widgets/RKAlert.hpp"

#include "engine/base/Error.hpp"
#include "support/EngineTest.hpp"

#include <limits>

namespace rk {
namespace {

constexpr double kAlertsStart = 1'700'000'000;
constexpr double kMinute = 60;

struct RKAlertTest : test::EngineTest {
    RKAlertTest() { config.wallTime = kAlertsStart; }

    RKAlert& alerts()
    {
        if (!alerts_) {
            // The database has to exist first, as the alerts refer to it. Every run opens the same
            // file.
            db_.emplace(documents.path() / "data.db");
            alerts_.emplace(RKAlertServices{*db_, engine().alerts, engine().clock});
        }
        return *alerts_;
    }

    /// Another run of the app, that many seconds after this one began.
    void nextRun(double secondsLater)
    {
        // Closed in the reverse order of their use: the alerts refer to the database and the
        // engine, so they go first.
        alerts_.reset();
        db_.reset();
        shutDown();
        config.wallTime += secondsLater;
    }

    /// Asks for the alert, and answers it if it opened. Tells whether it opened.
    bool shows(const std::string& title)
    {
        alerts().displayAlert(title);
        const engine::Alert* open = engine().alerts.current();
        if (!open)
            return false;
        EXPECT_EQ(open->title, title);
        // An answer is needed before the next question, or current() could still tell of this
        // alert.
        engine().alerts.press(1);
        return true;
    }

    // A limit of 0 means none, for the total as well as for the run. The apostrophe in the title
    // has to survive its way through the database.
    void addRate(int timesToDisplay = 3, int timesPerSession = 1)
    {
        alerts().addAlert(
            "Rate it's game", "Do you like it?", {"Later", "Rate"}, [this](int button) { pressed.push_back(button); },
            timesToDisplay, timesPerSession);
    }

    std::vector<int> pressed;

private:
    std::optional<engine::db::Database> db_;
    std::optional<RKAlert> alerts_;
};

TEST_F(RKAlertTest, AnAlertIsShownOnceARunAndAsOftenInAllAsItMay)
{
    std::vector<bool> shown;
    for (int run = 0; run < 4; ++run) {
        addRate();
        shown.push_back(shows("Rate it's game"));
        shown.push_back(shows("Rate it's game"));
        nextRun(kMinute);
    }

    // Two attempts in each of four runs: one a run is allowed, which makes the second of each pair
    // fail, and after three runs the total of 3 is used up, so the fourth shows nothing.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, false, false}));
    EXPECT_EQ(pressed, (std::vector<int>{1, 1, 1}));
}

TEST_F(RKAlertTest, WithNoLimitARunShowsItUntilTheLimitInAll)
{
    addRate(3, 0);
    int shown = 0;
    for (int i = 0; i < 5; ++i)
        shown += shows("Rate it's game") ? 1 : 0;
    EXPECT_EQ(shown, 3);

    // The reset sets the total back, and the alert opens again in the same run. An unknown title
    // is no error and just opens nothing.
    alerts().resetAlert("Rate it's game");
    EXPECT_TRUE(shows("Rate it's game"));
    EXPECT_FALSE(shows("Unknown"));
}

TEST_F(RKAlertTest, AnAlertUnderTimeControlWaitsItsIntervalFirstAndAfterEachShowing)
{
    // No limit on the number, and an interval of 60 minutes. Registering starts the first wait,
    // and registering again in a later run does not start it anew: 59 + 2 minutes make the 61
    // after which it opens.
    const auto addNews = [this] { alerts().addTimeControledAlert("News", "A new pack!", {"OK"}, {}, 0, 60); };
    addNews();
    EXPECT_FALSE(shows("News"));

    nextRun(59 * kMinute);
    addNews();
    EXPECT_FALSE(shows("News"));

    nextRun(2 * kMinute);
    addNews();
    EXPECT_TRUE(shows("News"));
    EXPECT_EQ(alerts().getLastTimeDisplayed("News"), kAlertsStart + 61 * kMinute);

    nextRun(59 * kMinute);
    addNews();
    EXPECT_FALSE(shows("News"));
    nextRun(kMinute);
    addNews();
    // 59 + 1 minutes after the last showing are exactly the interval, which is enough.
    EXPECT_TRUE(shows("News"));
}

TEST_F(RKAlertTest, DontShowAgainHoldsUntilAReset)
{
    addRate(0);
    alerts().dontShowAgain("Rate it's game");
    nextRun(kMinute);
    addRate(0);
    EXPECT_FALSE(shows("Rate it's game"));
    // The alert was never opened, yet a time is kept for it, and it is that of the first run. For
    // a title that was never registered there is none.
    EXPECT_EQ(alerts().getLastTimeDisplayed("Rate it's game"), kAlertsStart);

    alerts().resetAlert("Rate it's game");
    EXPECT_TRUE(shows("Rate it's game"));
    EXPECT_EQ(alerts().getLastTimeDisplayed("nothing"), std::nullopt);
}

TEST_F(RKAlertTest, ARegistrationAgainInTheSameRunStartsTheRunsCountAgain)
{
    addRate(0);
    EXPECT_TRUE(shows("Rate it's game"));
    EXPECT_FALSE(shows("Rate it's game"));

    // The limit of one showing a run is counted from the registration, so this allows one more.
    // With a limit in all, that total would still hold.
    addRate(0);
    EXPECT_TRUE(shows("Rate it's game"));
}

TEST_F(RKAlertTest, TitlesThatLookLikeStatementsAreTitlesLikeAnyOther)
{
    const std::vector<std::string> titles{"'); DROP TABLE alerts; --", "\" OR 1=1 --", "?", "100%_off"};
    // All are registered before the first is shown, with one showing each. If a title also matched
    // the row of another, as a pattern would, that row's single showing would be spent and its own
    // check would fail.
    for (const std::string& title : titles)
        alerts().addAlert(title, "Hi", {"OK"}, {}, 1);
    for (const std::string& title : titles)
        EXPECT_TRUE(shows(title)) << title;

    nextRun(kMinute);
    for (const std::string& title : titles) {
        alerts().addAlert(title, "Hi", {"OK"}, {}, 1);
        EXPECT_FALSE(shows(title)) << title;
        EXPECT_EQ(alerts().getLastTimeDisplayed(title), kAlertsStart) << title;
    }
}

TEST_F(RKAlertTest, AnIntervalCountsWhatIsLeftOfAMinuteInSeconds)
{
    const auto addHalf = [this](double minutes) {
        alerts().addTimeControledAlert("Half", "Soon", {"OK"}, {}, 0, minutes);
    };
    // Half a minute is 30 s: after 29 the alert still waits, and a second later it opens. An
    // interval cut to whole minutes would have opened it at once.
    addHalf(0.5);
    nextRun(29);
    addHalf(0.5);
    EXPECT_FALSE(shows("Half"));
    nextRun(1);
    addHalf(0.5);
    EXPECT_TRUE(shows("Half"));

    // An interval that is not a number or is far too long is refused at registration.
    EXPECT_THROW(addHalf(std::numeric_limits<double>::quiet_NaN()), engine::Error);
    EXPECT_THROW(addHalf(1e12), engine::Error);
}

} // namespace
} // namespace rk
