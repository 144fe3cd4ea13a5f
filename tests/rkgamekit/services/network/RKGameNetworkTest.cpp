/*
 * Checks the bridge between the game's achievements and scores and a game service, here a scripted
 * one that logs its calls as text. An unlock is first stored in the settings and then offered to
 * the service, and it is marked as sent only when the service reports success; otherwise a later
 * sign-in sends it. The tests therefore compare two things: the service's log and the saved
 * record. The fixture builds bridge and service on first use, so whatever a test wants to prepare
 * has to be set before its first call of network().
 */
#include "rkgamekit/services/network/RKGameNetwork.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"
#include "support/ScriptedGameService.hpp"

namespace rk {
namespace {

using engine::Json;
using test::ScriptedGameService;
using testing::ElementsAre;
using Outcome = ScriptedGameService::Outcome;

class RKGameNetworkTest : public test::LibraryTest {
protected:
    /// Starts the bridge, on a device with the scripted service unless `withService` is false.
    RKGameNetwork& network(bool withService = true)
    {
        // The argument counts only on the call that builds the bridge. After network(false), a
        // plain network() returns that same bridge and installs no service.
        if (!network_) {
            if (withService && !service_)
                service_ = &ScriptedGameService::installIn(engine());
            // The bridge is handed the engine's game service here, so a scripted one has to be
            // installed before this line.
            network_.emplace(GameNetworkServices{lib().settings, engine().gameService(), engine().console},
                             networkConfig);
        }
        return *network_;
    }

    ScriptedGameService& service()
    {
        if (!service_)
            service_ = &ScriptedGameService::installIn(engine());
        return *service_;
    }

    // Reads the saved settings, so a change that the bridge holds only in memory does not show
    // here until the next save.
    Json stored(const std::string& key) { return savedSettings()[RKGameNetwork::kAchievementsKey][key]; }
    /// Closes the app and starts it again, with or without a service.
    void restart()
    {
        network_.reset();
        // Forgets the service of the closed engine, so that the next network() or service()
        // installs one in the new engine.
        service_ = nullptr;
        shutDown();
    }

    void shutDown() override
    {
        // The bridge goes first, because it was built from the settings and the engine that the
        // base class is about to close.
        network_.reset();
        LibraryTest::shutDown();
    }

    // Read when network() builds the bridge, so a change needs a restart() before it has an
    // effect. Each list has one name with an identifier on the service and one without.
    RKGameNetworkConfig networkConfig{
        .achievements = {{"firstWin", {"gc.first"}}, {"noService", {}}},
        .leaderboards = {{"best", {"gc.best"}}, {"local", {}}},
    };

private:
    std::optional<RKGameNetwork> network_;
    ScriptedGameService* service_ = nullptr;
};

TEST_F(RKGameNetworkTest, LoadingStoresEveryConfiguredAchievementAndStartsTheService)
{
    network();
    EXPECT_EQ(stored("firstWin"), (Json{{"gamecenterID", "gc.first"}}));
    EXPECT_EQ(stored("noService"), Json::object());
    EXPECT_THAT(service().calls, ElementsAre("init"));
    // No value stands both for an achievement that is still locked and for a key that is not
    // configured.
    EXPECT_EQ(network().isAchievUnlocked("firstWin"), std::nullopt);
    EXPECT_EQ(network().isAchievUnlocked("unknown"), std::nullopt);
    EXPECT_EQ(network().getAchievArray().size(), 2u);
}

TEST_F(RKGameNetworkTest, AnUnlockWithoutAServiceWaitsAndGoesOutAtTheNextSignInWithItsBanner)
{
    bool completed = false;
    network(false).unlockAchievement(
        "firstWin", [&] { completed = true; }, true);
    wait(100);
    EXPECT_FALSE(completed);
    // The unlock and the wish for a banner are saved at once, without a service and without an
    // explicit save, which is what lets them survive the restart.
    EXPECT_EQ(stored("firstWin"), (Json{{"gamecenterID", "gc.first"}, {"unlocked", true}, {"showBanner", true}}));

    restart();
    // Calling service() first installs it with a player already signed in, so the new bridge finds
    // one when it starts and sends the waiting unlock.
    service().player = "Ann";
    network();
    wait(100);
    EXPECT_THAT(service().calls, ElementsAre("init", "unlock gc.first 100 banner"));
    EXPECT_EQ(network().isAchievUnlocked("firstWin"), true);

    // The mark waits in memory for the next save.
    EXPECT_FALSE(stored("firstWin").contains("sent"));
    engine().sendSystemEvent(engine::SystemEvent::suspend);
    EXPECT_EQ(stored("firstWin")["sent"], true);
}

TEST_F(RKGameNetworkTest, OnlyASuccessMarksAnUnlockSentAndCallsItsCompletion)
{
    struct Case {
        Outcome outcome;
        bool isSent;
    };
    for (const Case& row :
         {Case{Outcome::success, true}, Case{Outcome::failure, false}, Case{Outcome::silence, false}}) {
        SCOPED_TRACE(static_cast<int>(row.outcome));
        // Clears the record of the previous row, whose sent mark would otherwise carry over into
        // this one.
        storeSettings(Json::object());
        service().unlockOutcome = row.outcome;
        int completions = 0;
        network().unlockAchievement("firstWin", [&] { ++completions; });
        wait(100);
        // The sent mark is only in memory until a save, so without this line the success row would
        // read as not sent.
        lib().settings.save();
        EXPECT_EQ(completions, row.isSent ? 1 : 0);
        EXPECT_EQ(stored("firstWin").value("sent", false), row.isSent);
        EXPECT_EQ(stored("firstWin")["unlocked"], true);
        restart();
    }
}

TEST_F(RKGameNetworkTest, AFailedUnlockIsSentAgainWhenAPlayerSignsInLater)
{
    service().unlockOutcome = Outcome::failure;
    network().unlockAchievement("firstWin", {}, false);
    network().unlockAchievement("noService", {}, true);
    wait(100);

    service().unlockOutcome = Outcome::success;
    service().signIn("Ann");
    wait(100);
    lib().settings.save();
    // The second request is as quiet as the first: the choice of banner is stored with the unlock
    // and used again when it is repeated.
    EXPECT_THAT(service().calls, ElementsAre("init", "unlock gc.first 100 quiet", "unlock gc.first 100 quiet"));
    EXPECT_EQ(stored("firstWin")["sent"], true);
    // Without an identifier on the service, an unlock is only kept.
    EXPECT_EQ(stored("noService"), (Json{{"unlocked", true}, {"showBanner", true}}));

    // A sent unlock is asked for again, and stays sent; a sign-in leaves it alone.
    network().unlockAchievement("firstWin");
    service().signIn("Ann");
    wait(100);
    lib().settings.save();
    // Init, the failed try, the one after the sign-in and the one just asked for make 4. A fifth
    // would mean that the sign-in had repeated a sent unlock.
    EXPECT_EQ(service().calls.size(), 4u);
    EXPECT_EQ(stored("firstWin")["sent"], true);
}

TEST_F(RKGameNetworkTest, AnUnknownKeyIsIgnored)
{
    network().unlockAchievement("unknown");
    wait(100);
    EXPECT_THAT(service().calls, ElementsAre("init"));
    EXPECT_FALSE(savedSettings()[RKGameNetwork::kAchievementsKey].contains("unknown"));
}

TEST_F(RKGameNetworkTest, ANewAchievementJoinsTheStoredOnesWhichKeepTheirFields)
{
    network().unlockAchievement("firstWin");
    restart();
    networkConfig.achievements = {{"firstWin", {"gc.renamed", {{"points", 5}}}},
                                  {"later", {"gc.later", {{"points", 10}, {"title", "Later"}}}}};
    network();
    // The stored gc.first wins over gc.renamed, while points, which the store lacked, is added
    // from the configuration.
    EXPECT_EQ(stored("firstWin"),
              (Json{{"gamecenterID", "gc.first"}, {"unlocked", true}, {"showBanner", false}, {"points", 5}}));
    EXPECT_EQ(stored("later"), (Json{{"gamecenterID", "gc.later"}, {"points", 10}, {"title", "Later"}}));
    EXPECT_EQ(network().getAchievArray().at("later").fields["title"], "Later");
    // What the store holds and the configuration no longer names stays.
    EXPECT_EQ(stored("noService"), Json::object());
}

TEST_F(RKGameNetworkTest, ADamagedStoredRecordIsMadeAgainFromTheConfiguration)
{
    // One record is no object at all, the other is an object whose flag has the wrong type. The
    // first is rebuilt, and the second does not count as unlocked.
    storeSettings({{RKGameNetwork::kAchievementsKey, {{"firstWin", 7}, {"noService", {{"unlocked", "yes"}}}}}});
    network();
    EXPECT_EQ(stored("firstWin"), (Json{{"gamecenterID", "gc.first"}}));
    EXPECT_EQ(network().isAchievUnlocked("noService"), std::nullopt);
}

TEST_F(RKGameNetworkTest, ScoresGoToTheBoardsThatTheServiceKnows)
{
    network().postHighScore("best", 1250);
    network().postHighScore("local", 3);
    network().postHighScore("best", std::nullopt);
    // One call for three posts: local has no identifier on the service, and a missing score only
    // leads to the warning.
    EXPECT_THAT(service().calls, ElementsAre("init", "score gc.best 1250"));
    EXPECT_THAT(console, testing::Contains("WARNING : RKGameNetwork : trying to post nil score to Game Center"));
    EXPECT_THROW(
        {
            try {
                // The error is caught to compare its text and then thrown on, so that the outer
                // check still sees its type.
                network().postHighScore("nowhere", 1);
            } catch (const engine::Error& error) {
                EXPECT_STREQ(error.what(),
                             "ERROR : RKGameNetwork : postHighScore - No leaderboard was found with boardID nowhere");
                throw;
            }
        },
        engine::Error);
}

TEST_F(RKGameNetworkTest, TheServiceScreensOpenOnABoardOnlyWhenTheServiceKnowsIt)
{
    network().showAchievements();
    network().showLeaderboard("best");
    network().showLeaderboard("local");
    // Unlike postHighScore, which throws for an unknown board, this falls back to the general list
    // of boards.
    network().showLeaderboard("nowhere");
    network().showLeaderboard();
    EXPECT_THAT(service().calls, ElementsAre("init", "show achievements", "show leaderboards gc.best week",
                                             "show leaderboards", "show leaderboards", "show leaderboards"));
}

TEST_F(RKGameNetworkTest, TheHighScoresPostThroughTheBridge)
{
    RKHighScoresManager scores(lib().settings, {.categories = {{"level", {.leaderboard = Leaderboard{"best"}}}}},
                               &network());
    scores.addScoreToCategory("level", 880);
    EXPECT_THAT(service().calls, ElementsAre("init", "score gc.best 880"));
}

TEST_F(RKGameNetworkTest, TheDesktopStandInNeverSignsInAndOpensNothing)
{
    network(false).unlockAchievement("firstWin", {}, true);
    network().showAchievements();
    network().showLeaderboard("best");
    wait(1000);
    lib().settings.save();
    EXPECT_EQ(stored("firstWin").value("sent", false), false);
}

} // namespace
} // namespace rk
