/*
 * Starts the library with different settings, devices and native modules, and checks what its
 * analytics send. The fixture sets the ids, and a recording tracker keeps the hits for comparison.
 * Native modules are replaced by strict mocks, so an unexpected call to one fails the test.
 * Configuration is changed before the library starts; tests that need another start call
 * shutDown() first.
 */
#include "rkgamekit/core/analytics/RKAnalytics.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/analytics/RKAppTracker.hpp"
#include "support/LibraryTest.hpp"
#include "support/server/LoopbackServer.hpp"

namespace rk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct MockEventLog : EventLog {
    MOCK_METHOD(void, init, (const std::string&), (override));
    MOCK_METHOD(void, logEvent, (const std::string&, const EventParameters&), (override));
};

struct MockAttribution : AttributionTracker {
    MOCK_METHOD(void, init, (const std::string&, const std::string&), (override));
};

struct MockUserAgent : UserAgentSource {
    MOCK_METHOD(std::string, getUserAgent, (), (override));
};

struct RKAnalyticsTest : test::LibraryTest {
    RKAnalyticsTest() { libraryConfig.analytics = {.propertyId = {{"UA-1", "UA-2", "UA-3"}}, .flurry = {{"KEY"}}}; }

    RKAnalytics& analytics() { return lib().analytics; }

    // Registers the mock under the name its interface declares. The local pointer ends on return,
    // so the reference handed back is valid only as long as the engine keeps the module.
    template <class Mock>
    Mock& addNative()
    {
        const auto mock = std::make_shared<testing::StrictMock<Mock>>();
        engine().nativeModules.add(Mock::kName, mock);
        return *mock;
    }
};

TEST_F(RKAnalyticsTest, TheInstallIsReportedOnTheFirstFrameOfTheFirstStartOnly)
{
    libraryConfig.configRK.store = RKStore::amazon;
    lib();
    // The Amazon store takes the third of the three property ids.
    EXPECT_EQ(tracker->propertyId, "UA-3");
    EXPECT_THAT(tracker->events, IsEmpty());

    host().step();
    // The second start sends no install event, since the settings saved by the first one survive
    // the shutdown.
    shutDown();
    lib();
    host().step();

    EXPECT_THAT(tracker->events, ElementsAre(EventHit{"RK-General", "Install", "Amazon"}));
}

TEST_F(RKAnalyticsTest, WithoutConfigurationOrNativeModulesItSaysSoAndDoesNothing)
{
    libraryConfig.analytics = {};
    tracker = nullptr;

    analytics().sendEventHit("a", "b");
    EXPECT_FALSE(engine().http.isBusy());
    host().step();

    EXPECT_THAT(console,
                IsSupersetOf({"RKAnalytics:: WARNING :: Analytics configuration not found",
                              "Native bridge: RKNGoogleAnalytics missing.", "Native bridge: RKNNativeInfo missing."}));
    // The install is not marked as logged when there was no tracker to send it to.
    EXPECT_FALSE(savedSettings().contains("kLoggedInstall"));
}

TEST_F(RKAnalyticsTest, OnlyAUsableDocumentSetsTheSampleRate)
{
    struct Case {
        test::LoopbackServer::Answer answer;
        // No value means that the document leaves the tracker's rate untouched.
        std::optional<double> rate;
        bool complains = false;
    };
    test::LoopbackServer server;
    libraryConfig.analytics.url = server.url("/rate");

    // An object without the field gives the default of 100. A field of the wrong type, a document
    // that is no object and text that is no JSON are passed over silently; only an empty body or
    // an error status is reported as a failed download.
    for (const Case& row : {Case{{.body = R"({"sampleRate":25})"}, 25},
                            {{.body = "{}"}, 100},
                            {{.body = R"({"sampleRate":"25"})"}},
                            {{.body = "7"}},
                            {{.body = "<html>"}},
                            {.answer = {.body = ""}, .complains = true},
                            {.answer = {.status = 500, .body = "{}"}, .complains = true}}) {
        SCOPED_TRACE(row.answer.body);
        // Each row needs a start of its own, because the document is downloaded at the start. The
        // tracker outlives the starts, so its rate is reset as well.
        shutDown();
        console.clear();
        tracker->sampleRate.reset();
        server.answer("/rate", row.answer);

        lib();
        waitForNetwork();

        EXPECT_EQ(tracker->sampleRate, row.rate);
        // The flag converts to 0 or 1, so the same check also proves that the message is absent.
        EXPECT_THAT(console,
                    Contains("RKAnalytics :: Error ::  Download of analytics information failed").Times(row.complains));
    }
}

TEST_F(RKAnalyticsTest, ScreensEventsAndUncaughtErrorsReachTheTracker)
{
    // With two numbers the first is the pack; a single number is the level alone.
    analytics().setGameLevel(3, 7);
    analytics().setGameLevel(7);
    analytics().sendMultipleHits({{"a", {{"x", {.label = "l"}}, {"y", {.value = 2}}}}});
    analytics().sendSocialHit("net", "post");
    engine().errors.run([] { throw engine::Error("oops"); });

    EXPECT_THAT(tracker->views, ElementsAre("GameLevel-Pack3-Level7", "GameLevel-Level7"));
    EXPECT_THAT(tracker->events, ElementsAre(EventHit{"a", "x", "l"}, EventHit{"a", "y", std::nullopt, 2}));
    EXPECT_THAT(tracker->socialHits, ElementsAre(SocialHit{"net", "post"}));
    EXPECT_THAT(tracker->errors, ElementsAre("oops"));
    errors.clear();
}

TEST_F(RKAnalyticsTest, ASegmentHoldsItsLowerBound)
{
    // A value equal to a threshold belongs to the segment above it: 5 gives "5~7.5" and 50000
    // gives ">50000".
    for (const auto& [value, label] : std::map<double, std::string>{
             {3, "<5"}, {5, "5~7.5"}, {7.5, "7.5~50000"}, {49'999, "7.5~50000"}, {50'000, ">50000"}}) {
        analytics().sendSegmentedValueHit("a", "b", {5, 7.5, 50'000}, value);
        // Without thresholds nothing is sent, so the list below holds one hit and not two.
        analytics().sendSegmentedValueHit("no", "thresholds", {}, value);
        EXPECT_THAT(std::exchange(tracker->events, {}), ElementsAre(EventHit{"a", "b", label, value}));
    }

    // The segments are multiples of the first number up to the second, which is included only if a
    // multiple meets it: 30 is, 29 is not. Zero or a negative step gives none.
    EXPECT_THAT(RKAnalytics::buildSegments(10, 30), ElementsAre(10, 20, 30));
    EXPECT_THAT(RKAnalytics::buildSegments(10, 29), ElementsAre(10, 20));
    EXPECT_THAT(RKAnalytics::buildSegments(0, 30), IsEmpty());
    EXPECT_THAT(RKAnalytics::buildSegments(-1, 30), IsEmpty());
}

TEST_F(RKAnalyticsTest, ADebugBuildPrintsInPlaceOfSending)
{
    libraryConfig.configRK.debug = true;

    analytics().sendEventHit("Game", "Won", std::nullopt, 3);

    // The fields are category, action, label and value, separated by tabs, with an absent label
    // printed as "nil".
    EXPECT_EQ(console.back(), "RKAnalytics :: debug :: Sending event hit \tGame\tWon\tnil\t3");
    EXPECT_TRUE(analytics().isDryRunEnabled());
    EXPECT_THAT(tracker->events, IsEmpty());
}

TEST_F(RKAnalyticsTest, TheEventLogRunsOnPhonesOnly)
{
    // No call is expected on this strict mock, so either an init or a logged event on the desktop
    // would fail the test.
    addNative<MockEventLog>();
    analytics().logEvent("desktop");

    shutDown();
    config.device = engine::Device::android();
    auto& eventLog = addNative<MockEventLog>();
    // The key comes from the flurry setting of the fixture.
    EXPECT_CALL(eventLog, init("KEY"));
    EXPECT_CALL(eventLog, logEvent("phone", EventParameters{{"a", "1"}}));
    analytics().logEvent("phone", {{"a", "1"}});
}

TEST_F(RKAnalyticsTest, TheAttributionTrackerStartsOutsideDebugBuilds)
{
    config.settings.set("appTrackerKey", "key");
    // Exactly one init is expected, with the key from the settings. The debug tracker below must
    // not call it, or the id "debug" would not match.
    EXPECT_CALL(addNative<MockAttribution>(), init("key", "123"));

    RKAppTracker(engine(), {.debug = true, .appstoreID = "debug"});
    RKAppTracker(engine(), {.appstoreID = "123"});
}

TEST_F(RKAnalyticsTest, TheUserAgentIsTheDevicesOrElseACommonPhones)
{
    config.device = engine::Device::android();
    // Without the native module the text is an iPhone's, even on an Android device.
    EXPECT_THAT(lib().nativeInfo.getUserAgent(), HasSubstr("iPhone"));

    EXPECT_CALL(addNative<MockUserAgent>(), getUserAgent())
        .WillOnce(testing::Return("mine"))
        .WillOnce(testing::Return(""));
    // Built anew now that the module is registered. An empty answer from the module falls back to
    // an Android text, unlike a missing module.
    const RKNativeInfo nativeInfo(engine(), lib().platform);
    EXPECT_EQ(nativeInfo.getUserAgent(), "mine");
    EXPECT_THAT(nativeInfo.getUserAgent(), HasSubstr("Android 2.2"));
}

} // namespace
} // namespace rk
