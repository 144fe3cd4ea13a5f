/*
 * Plays the part of the system towards RKPush: it emits device tokens and arriving pushes as
 * runtime events, and looks at the requests, alerts and opened links that follow. Tokens end as
 * requests to a local server, which the constructor enters in the settings as the push host. Texts
 * end as an alert or as an opened link, depending on the state of the app. The last test covers
 * the Base64 coding that the authentication header needs.
 */
#include "rkgamekit/services/prompts/RKPush.hpp"

#include "engine/base/Strings.hpp"
#include "support/EngineTest.hpp"
#include "support/server/LoopbackServer.hpp"

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kShortLinks = "https://go.example/";

struct RKPushTest : test::EngineTest {
    RKPushTest()
    {
        config.settings.set("pushHost", server.url());
        config.settings.set("pushAppKey", "key");
        config.settings.set("pushAppSecret", "s3cret");
        config.settings.set("pushLinkBaseUrl", kShortLinks);
    }

    // Builds RKPush at the first call and not with the fixture, so that a test can change the
    // settings before it.
    RKPush& push()
    {
        if (!push_) {
            push_.emplace(RKPushServices{engine().runtime, engine().http, engine().alerts, engine().urls,
                                         engine().config.settings});
            opened_ = engine().urls.opened.subscribe([this](std::string_view url) { opened.emplace_back(url); });
        }
        return *push_;
    }

    void registerToken(std::optional<std::string> token)
    {
        // Without this call nothing would be listening yet when the event goes out.
        push();
        engine().runtime.custom<engine::RemoteRegistrationEvent>().emit({std::move(token)});
        waitForNetwork();
    }

    // In the state "active" the text is shown as an alert, in "inactive" its link is opened
    // without asking.
    void arrive(std::string text, std::string state = "active")
    {
        push();
        engine().runtime.custom<engine::RemoteNotificationEvent>().emit({std::move(text), std::move(state)});
    }

    test::LoopbackServer server;
    std::vector<std::string> opened;

private:
    std::optional<RKPush> push_;
    engine::Subscription opened_;
};

TEST_F(RKPushTest, TheDeviceIsRegisteredByPutWithBasicAuthenticationAndAnEncodedToken)
{
    registerToken("ab/cd ef");
    // A missing token and an empty one send nothing, which is why one request is expected from
    // three calls.
    registerToken(std::nullopt);
    registerToken("");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].target, "/api/device_tokens/ab%2Fcd%20ef");
    // This is the Base64 form of "key:s3cret", the key and the secret joined by a colon.
    EXPECT_EQ(requests[0].headers.at("Authorization"), "Basic a2V5OnMzY3JldA==");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(RKPushTest, WithoutTheServiceItsKeyOrItsSecretNothingIsSent)
{
    for (const char* setting : {"pushHost", "pushAppKey", "pushAppSecret"}) {
        shutDown();
        config.settings.set(setting, "");
        registerToken("token");
        config.settings.set(setting, setting == std::string("pushHost") ? server.url() : "x");
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(RKPushTest, APushInFrontIsShownAndViewOpensItsLink)
{
    // The text holds both a "try" phrase and a written address. The address wins, and it ends at
    // the space before "now".
    arrive("Try our new levels today! Or http://games.example/new now");
    ASSERT_TRUE(engine().alerts.current());
    EXPECT_EQ(engine().alerts.current()->title, "Push Alert");
    EXPECT_EQ(engine().alerts.current()->buttons, (std::vector<std::string>{"Close", "View"}));

    // Buttons are counted from 1 in the order shown, so 2 is "View".
    engine().alerts.press(2);

    EXPECT_THAT(opened, ElementsAre("http://games.example/new"));
}

TEST_F(RKPushTest, APushThatOpenedTheAppOpensItsLinkAtOnce)
{
    // The phrase ends at the exclamation mark, is put in lower case and gets hyphens for its
    // spaces.
    arrive("Try Our New Levels! now", "inactive");
    EXPECT_FALSE(engine().alerts.current());
    EXPECT_THAT(opened, ElementsAre(std::string(kShortLinks) + "try-our-new-levels"));
}

TEST_F(RKPushTest, AnOverlongTextIsMatchedOnlyAsFarAsAPushCanReach)
{
    arrive("Try " + std::string(100'000, 'a') + "!", "inactive");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].starts_with(std::string(kShortLinks) + "try-aaa"));
    // The whole path after the base may have at most 4096 characters, though the text has over
    // 100,000.
    EXPECT_LE(opened[0].size(), std::string(kShortLinks).size() + 4096);
}

TEST_F(RKPushTest, APushWithoutALinkIsShownAndViewDoesNothing)
{
    arrive("A new pack is here.");
    engine().alerts.press(2);
    arrive("Close this one");
    engine().alerts.press(1);

    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(push().linkOf("tryout"), "");
}

TEST_F(RKPushTest, ThePatternTakesTryOnlyAsAWordOfItsOwn)
{
    const std::string base = kShortLinks;
    const struct {
        const char* text;
        std::string link;
    } cases[] = {{"Country roads, take me home", ""},
                 {"Entry fee waived today!", ""},
                 {"Retry the wreck!", ""},
                 {"Why not try the reef, or the wreck?", base + "try-the-reef"},
                 {"(TRY AGAIN)", base + "try-again"}};
    for (const auto& [text, link] : cases)
        EXPECT_EQ(push().linkOf(text), link) << text;
}

TEST_F(RKPushTest, WithoutALinkBaseThePatternMakesNoLink)
{
    // Has to come before arrive, which builds RKPush.
    config.settings.set("pushLinkBaseUrl", "");
    arrive("Try this!", "inactive");
    EXPECT_THAT(opened, IsEmpty());
}

TEST(Base64, EachLengthIsPadded)
{
    EXPECT_EQ(engine::base64(""), "");
    EXPECT_EQ(engine::base64("f"), "Zg==");
    EXPECT_EQ(engine::base64("fo"), "Zm8=");
    EXPECT_EQ(engine::base64("foo"), "Zm9v");
    // Bytes above 127 must be taken as unsigned. Their 16 bits are filled up to 18 and give the
    // values 63, 63 and 56, which are "/", "/" and "4".
    EXPECT_EQ(engine::base64("\xff\xfe"), "//4=");
}

} // namespace
} // namespace rk
