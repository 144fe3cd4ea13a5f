/*
 * Exercises the old analytics module through a running library, with a recording object registered
 * as the native event log. Each test edits config and libraryConfig before its first call to
 * analytics() or library(), which adds the log and then starts the library. Hits leave through the
 * module and land in eventLog, while tracker shows what reached the current module and console
 * what was printed.
 */
#include "rkgamekit/old/RKAnalyticsV1.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

#include <set>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct RecordingEventLog : EventLog {
    void init(const std::string& apiKey) override { keys.push_back(apiKey); }
    void logEvent(const std::string& name, const EventParameters& parameters) override
    {
        // Throwing before the entry is stored means that a failing name leaves no trace in events.
        if (failing.contains(name))
            throw std::runtime_error("the log is down");
        events.emplace_back(name, parameters);
    }

    // One entry for each init, so the list shows how often the log was started as well as with
    // which key.
    std::vector<std::string> keys;
    std::vector<std::pair<std::string, EventParameters>> events;
    std::set<std::string> failing;
};

struct RKAnalyticsV1Test : test::LibraryTest {
    RKAnalyticsV1Test()
    {
        config.device = engine::Device::android();
        libraryConfig.analytics.storeKeys = {.android = "GOOGLE-KEY", .iOS = "APPLE-KEY"};
    }

    /// Starts the library on the device of `config`, with the event log in its shell.
    RKLibrary& library()
    {
        // The flag keeps repeated calls from registering the log twice, and the log has to be
        // there before lib() is used.
        if (!eventLogAdded_)
            engine().nativeModules.add(EventLog::kName, eventLog);
        eventLogAdded_ = true;
        return lib();
    }
    RKAnalyticsV1& analytics()
    {
        const auto module = library().loader.require<RKAnalyticsV1>("RKAnalytics-v1");
        EXPECT_TRUE(module);
        return *module;
    }
    std::vector<std::string> eventNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : eventLog->events)
            names.push_back(name);
        return names;
    }

    std::shared_ptr<RecordingEventLog> eventLog = std::make_shared<RecordingEventLog>();

private:
    bool eventLogAdded_ = false;
};

TEST_F(RKAnalyticsV1Test, EachHitIsOneEventNamedByItsPartsJoined)
{
    analytics().sendEventHit("Game", "Start");
    analytics().sendEventHit("Game", "Start", "Level 3");
    // The parts are joined with dashes, and an absent label is skipped: "Game", "Score", no label
    // and 120 give "Game-Score-120", not a double dash.
    analytics().sendEventHit("Game", "Start", "L", 5);
    analytics().sendEventHit("Game", "Score", std::nullopt, 120);
    analytics().sendEventHit("Game", "Time", std::nullopt, 2.5);
    analytics().sendSocialHit("Network", "Post", "Wall");
    analytics().sendSocialHit("Network", "Like");

    EXPECT_THAT(eventNames(), ElementsAre("Game-Start", "Game-Start-Level 3", "Game-Start-L-5", "Game-Score-120",
                                          "Game-Time-2.5", "Network-Post-Wall", "Network-Like"));
    EXPECT_THAT(eventLog->events.front().second, IsEmpty());
    // Seven hits start the log once.
    EXPECT_THAT(eventLog->keys, ElementsAre("GOOGLE-KEY"));
    EXPECT_THAT(tracker->events, IsEmpty());
    EXPECT_EQ(std::ranges::count(console, "Using old analytics !!!"), 1);
}

TEST_F(RKAnalyticsV1Test, TheKeyIsTheStoresOwn)
{
    libraryConfig.configRK.store = RKStore::apple;
    config.device = engine::Device::ios();
    // Loading the module is enough to start the log with its key; no hit is needed.
    analytics();
    EXPECT_THAT(eventLog->keys, ElementsAre("APPLE-KEY"));
}

TEST_F(RKAnalyticsV1Test, OnADesktopNothingIsSentAndNothingFails)
{
    config.device = {};
    analytics().sendEventHit("Game", "Start");
    analytics().sendSocialHit("Network", "Post");

    EXPECT_THAT(eventLog->keys, IsEmpty());
    EXPECT_THAT(eventLog->events, IsEmpty());
    // Without a log of its own to use, the module still has a service, and the same one at each
    // call.
    EXPECT_EQ(&analytics().service(), &analytics().service());
    EXPECT_NE(&analytics().service(), eventLog.get());
}

TEST_F(RKAnalyticsV1Test, InADebugBuildEventsArePrintedInsteadOfSent)
{
    libraryConfig.configRK.debug = true;
    analytics().sendEventHit("Game", "Won", "Pack 2");
    engine().errors.run([] { throw engine::Error("broken"); });

    EXPECT_THAT(eventLog->events, IsEmpty());
    EXPECT_THAT(console, testing::Contains("Game-Won-Pack 2"));
    EXPECT_THAT(console, testing::Contains("engineError"));
    EXPECT_THAT(console, testing::Contains(testing::HasSubstr("broken")));
    // The error was raised on purpose, so it is taken out of the fixture's list.
    errors.clear();
}

TEST_F(RKAnalyticsV1Test, AFailingLogBecomesOneReportAndAFailingReportIsDropped)
{
    eventLog->failing = {"Game-Lost"};
    analytics().sendEventHit("Game", "Lost");
    EXPECT_THAT(eventLog->events, ElementsAre(Pair("analyticsError", EventParameters{{"event", "Game-Lost"}})));

    // Now the report throws too. It is not reported in turn, which could go on without end, and
    // the next hit is logged as usual.
    eventLog->failing.insert("analyticsError");
    EXPECT_NO_THROW(analytics().sendEventHit("Game", "Lost"));
    analytics().sendEventHit("Game", "Won");
    EXPECT_THAT(eventNames(), ElementsAre("analyticsError", "Game-Won"));
}

TEST_F(RKAnalyticsV1Test, AnUncaughtErrorIsLoggedAndStillReachesTheCurrentModule)
{
    // The module has to be loaded before the error is raised, or it would not hear of it.
    analytics();
    engine().errors.run([] { throw engine::Error("ERROR : Game : tap - no gloop"); });
    errors.clear();

    EXPECT_THAT(eventLog->events,
                ElementsAre(Pair("engineError",
                                 EventParameters{{"error", "ERROR : Game : tap - no gloop"}, {"stackTrace", ""}})));
    EXPECT_THAT(tracker->errors, ElementsAre("ERROR : Game : tap - no gloop"));
}

TEST_F(RKAnalyticsV1Test, ItRunsBesideTheCurrentModuleWhoseEventsPassItsGuard)
{
    // With this key the current module uses the same event log, so the log is started twice, first
    // with this key.
    libraryConfig.analytics.flurry = {{"FLURRY-KEY"}};
    library().analytics.logEvent("before");
    EXPECT_EQ(&analytics(), lib().loader.require<RKAnalyticsV1>(RKAnalyticsV1::kModulePath).get());

    eventLog->failing = {"current"};
    // The old module's guard also covers the current module: the throw becomes an "analyticsError"
    // event and does not reach the caller.
    EXPECT_NO_THROW(lib().analytics.logEvent("current", {{"a", "1"}}));
    lib().analytics.sendEventHit("Game", "Start");

    EXPECT_THAT(eventNames(), ElementsAre("before", "analyticsError"));
    EXPECT_THAT(eventLog->keys, ElementsAre("FLURRY-KEY", "GOOGLE-KEY"));
    // A hit sent through the current module goes to the tracker, which is why "Game-Start" is
    // missing from the event names above.
    EXPECT_THAT(tracker->events, ElementsAre(EventHit{"Game", "Start"}));
}

} // namespace
} // namespace rk
