/*
 * Checks the connectivity probe and the web popup against a server on the loopback address.
 * Callbacks made by tell() write their word into one string, so the order in which queued
 * functions run can be compared directly. internet() builds its object on first use from the
 * services and the simulator flag, so a test sets the flag before calling it. Answers arrive in
 * later frames, which is why tests step the host or wait for the network before they look.
 */
#include "rkgamekit/core/net/RKInternet.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "support/EngineTest.hpp"
#include "support/server/LoopbackServer.hpp"

#include <optional>
#include <string>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class RKInternetTest : public test::EngineTest {
protected:
    RKInternet& internet()
    {
        if (!internet_)
            internet_.emplace(RKInternetServices{engine().http,
                                                 engine().config.settings,
                                                 engine().errors,
                                                 {engine().webPopup, engine().stage.panels, simulator}});
        return *internet_;
    }

    std::function<void()> tell(std::string word)
    {
        return [this, word] { story += word + " "; };
    }

    void probeAt(const std::string& host) { config.settings.set(RKInternet::kProbeHostKey, host); }

    test::LoopbackServer server;
    bool simulator = false;
    std::string story;

private:
    std::optional<RKInternet> internet_;
};

TEST_F(RKInternetTest, TheProbesAnswerRunsTheQueueLatestFirstAndLaterCallsAtOnce)
{
    struct Case {
        const char* server;
        std::optional<int> status;
        bool online;
    };
    // The server is destroyed when the lambda returns, which leaves an address where nothing
    // listens any more.
    const std::string closed = [] {
        const test::LoopbackServer gone;
        return gone.url();
    }();
    // Any response counts as online, even a 503; only a failed connection counts as offline.
    for (const Case& c : {Case{"answering", 200, true}, {"refusing", 503, true}, {"closed", std::nullopt, false}}) {
        // Ends the previous engine first, so that the next one starts with the probe host set
        // below.
        shutDown();
        story.clear();
        const std::string path = "/" + std::string(c.server);
        probeAt(c.status ? server.url(path) : closed);
        if (c.status)
            server.answer(path, {.status = *c.status});
        // Built anew for each case, because internet() would keep the object, and the answer, of
        // the first one.
        RKInternet probe(
            {engine().http, engine().config.settings, engine().errors, {engine().webPopup, engine().stage.panels}});

        // An empty result means that the answer is not known yet and the functions were queued.
        EXPECT_EQ(probe.executeIfInternet(tell("online1"), tell("offline1")), std::nullopt);
        EXPECT_EQ(probe.executeIfInternet(tell("online2"), tell("offline2")), std::nullopt);
        EXPECT_EQ(probe.internet(), std::nullopt);
        waitForNetwork();
        // With the answer known, the call returns it and runs its function at once, after the
        // queue has been emptied latest first: "online2 online1 online3".
        EXPECT_EQ(probe.executeIfInternet(tell("online3"), tell("offline3")), c.online);
        wait(1000);

        EXPECT_EQ(probe.internet(), c.online) << c.server;
        EXPECT_EQ(story, c.online ? "online2 online1 online3 " : "offline2 offline1 offline3 ") << c.server;
        if (c.status) {
            // One request for three calls: the answer is kept and the probe is not repeated.
            EXPECT_THAT(server.requests(path), SizeIs(1)) << c.server;
        }
    }
}

TEST_F(RKInternetTest, WithoutAHostNothingIsSentAndTheAnswerIsOfflineInALaterFrame)
{
    int sent = 0;
    const engine::Subscription counting = engine().http.sent.subscribe([&](const engine::HttpRequest&) { ++sent; });
    // Even without a host the answer must not come inside the call, so a caller can rely on its
    // function running later in both situations.
    EXPECT_EQ(internet().executeIfInternet(tell("online"), tell("offline")), std::nullopt);
    EXPECT_EQ(internet().internet(), std::nullopt);

    host().step();

    EXPECT_EQ(internet().internet(), false);
    EXPECT_EQ(story, "offline ");
    EXPECT_EQ(sent, 0);
    EXPECT_THAT(server.requests(), SizeIs(0));
}

TEST_F(RKInternetTest, EachQueuedFunctionRunsWhateverTheOthersThrowAndBothMustBeGiven)
{
    internet().executeIfInternet(tell("no"), tell("first"));
    internet().executeIfInternet(tell("no"), [] { throw engine::Error("broken"); });
    internet().executeIfInternet(tell("no"), tell("third"));

    host().step();

    // The queue runs backwards, so the throwing function sits between the two words. Its error is
    // reported to the engine's errors and does not stop the one queued first.
    EXPECT_EQ(story, "third first ");
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("broken")));
    errors.clear();
    EXPECT_THROW(internet().executeIfInternet(tell("online"), {}), engine::Error);
    EXPECT_THROW(internet().executeIfInternet({}, tell("offline")), engine::Error);
}

TEST_F(RKInternetTest, APopupIsTheEnginesUnlessOnASimulator)
{
    server.answer("/page", {.body = "<p>Hello"});
    const engine::Bounds frame{20, 40, 220, 140};
    internet().webPopup.show(server.url("/page"), {.frame = frame});
    host().step();
    waitForNetwork();

    ASSERT_NE(engine().webPopup.view(), nullptr);
    EXPECT_EQ(engine().webPopup.view()->url(), server.url("/page"));
    EXPECT_THAT(server.requests("/page"), SizeIs(1));

    internet().webPopup.cancel();
    EXPECT_EQ(engine().webPopup.view(), nullptr);
    EXPECT_EQ(engine().stage.panels.numChildren(), 0);
}

TEST_F(RKInternetTest, OnASimulatorAGreyRectangleStandsInUntilItIsCancelled)
{
    simulator = true;
    server.answer("/page", {.body = "<p>Hello"});
    engine().webPopup.show(server.url("/page"), {.frame = {0, 0, 10, 10}});
    auto& panels = engine().stage.panels;

    internet().webPopup.show(server.url("/page"), {.frame = {0, 0, 50, 50}});
    internet().webPopup.show(server.url("/page"), {.frame = {20, 40, 220, 140}});
    host().step();
    waitForNetwork();

    ASSERT_EQ(panels.numChildren(), 2);
    const auto* standIn = dynamic_cast<const engine::Rect*>(&panels.child(1));
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->contentBounds(), (engine::Bounds{20, 40, 220, 140}));
    EXPECT_EQ(standIn->fillColor(), engine::Color::fromBytes(100, 100, 100));
    EXPECT_THAT(server.requests("/page"), SizeIs(1)); // Only the engine's own popup has asked.

    internet().webPopup.cancel();
    EXPECT_EQ(panels.numChildren(), 1);
    EXPECT_NE(engine().webPopup.view(), nullptr);
    internet().webPopup.cancel();
    EXPECT_EQ(engine().webPopup.view(), nullptr);
}

} // namespace
} // namespace rk
