/*
 * Runs the Facebook service against a scripted network and compares two results: what it posts to
 * its listeners and what it saves in its file. Most steps need time to pass, so posts() lets the
 * clock run before it hands over what was heard. The last test stands apart and checks with mocks
 * which native modules the social bridges call.
 */
#include "rkgamekit/services/social/RKFBInstall.hpp"
#include "support/LibraryTest.hpp"
#include "support/ScriptedSocialNetwork.hpp"
#include "support/server/LoopbackServer.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::ElementsAre;

class RKFBServiceTest : public test::LibraryTest {
protected:
    Json saved(const std::string& field)
    {
        // Reads the file anew each time, so that a test sees what was written and not what the
        // service holds in memory.
        const auto text = engine().files.read("rkfbservice.json", engine::Directory::documents);
        return engine::json::field(engine::json::parse(text.value_or("")), field);
    }

    std::vector<std::string> posts()
    {
        wait(1000);
        // Hands over the list and empties it, so each look shows only what came since the one
        // before.
        return std::exchange(posts_, {});
    }

    // Members are built in this order: the network has to be in place before lib() builds the
    // service that uses it.
    test::ScriptedSocialNetwork& network = test::ScriptedSocialNetwork::installIn(engine());
    RKFBService& service = lib().fbService;

private:
    std::vector<std::string> posts_;
    engine::Subscription listener_ =
        lib().notifications.registerListener(kFacebookService, [this](const Json& value, const std::string& field) {
            // Posts with a null value are left out of the expected lists.
            if (!value.is_null())
                posts_.push_back(field + "=" + value.dump());
        });
};

TEST_F(RKFBServiceTest, KeepsThePlayerFromConnectToDisconnect)
{
    network.answers["me"] = R"({"name":"Ann"})";
    service.connect();
    EXPECT_THAT(posts(), ElementsAre()) << "it has not been started";

    service.start();
    service.connect();
    EXPECT_THAT(posts(), ElementsAre("loggedIn=true", R"(userInfo={"name":"Ann"})"));

    // After a stop and a start the player is posted again without a new connect.
    service.stop();
    service.start();
    service.broadcastCurrentState();
    EXPECT_THAT(posts(), ElementsAre(R"(userInfo={"name":"Ann"})", R"(userInfo={"name":"Ann"})"));

    // Without a scripted answer the fetch is refused, which posts false. The disconnect then
    // clears the saved user to null.
    network.answers.erase("me");
    service.fetchUserInfo();
    service.disconnect();
    EXPECT_THAT(posts(), ElementsAre("userInfo=false", "loggedIn=false"));
    EXPECT_TRUE(saved("userInfo").is_null());
}

TEST_F(RKFBServiceTest, AUserFetchThatTimesOutKeepsTheStoredUser)
{
    network.answers["me"] = R"({"name":"Ann"})";
    service.start();
    service.connect();
    posts();

    // The answer comes 1000 after the service has given up. The wait below lasts beyond it, so a
    // late answer would show if it were still used.
    network.delay = RKFBConfig().timeoutTime + 1000;
    service.fetchUserInfo();
    wait(network.delay + 1000);
    EXPECT_THAT(posts(), ElementsAre());
    EXPECT_EQ(saved("userInfo"), Json::parse(R"({"name":"Ann"})"));

    network.delay = 0;
    // A refusal, unlike a timeout, is an answer: it replaces the stored user with false.
    network.answers.erase("me");
    service.fetchUserInfo();
    EXPECT_THAT(posts(), ElementsAre("userInfo=false"));
    EXPECT_EQ(saved("userInfo"), false);
}

TEST_F(RKFBServiceTest, KeepsOnlyRequestsWithDataAndHandledOnesDoNotComeBack)
{
    service.start();
    const auto fetch = [&](const char* list) {
        network.answers["me/apprequests"] = Json{{"data", Json::parse(list)}}.dump();
        service.fetchInboundRequests();
        wait(1000);
    };

    // Request 2 carries no data, so it is not saved but deleted from the network.
    fetch(R"([{"id":"1","data":"a"}, {"id":"2"}, {"id":"3","data":"c"}])");
    EXPECT_EQ(saved("inboundRequests").size(), 2);
    EXPECT_THAT(network.calls.back(), testing::StartsWith("POST 2?method=delete"));

    service.deleteRequest(saved("inboundRequests")[0]);
    EXPECT_EQ(saved("inboundRequests"), Json::parse(R"([{"id":"3","data":"c"}])"));
    service.deleteAllInboundRequests();
    wait(1000);
    EXPECT_EQ(saved("inboundRequests"), Json::array());
    EXPECT_THAT(network.calls.back(), testing::StartsWith("POST 3?method=delete"));

    fetch(R"([{"id":"4","data":"d"}])");
    // The fetched list replaces the saved one, so request 4 goes although nobody handled it here.
    fetch("[]");
    EXPECT_EQ(saved("inboundRequests"), Json::array());
}

TEST_F(RKFBServiceTest, StoresADownloadedPictureUnderItsUser)
{
    test::LoopbackServer server;
    server.answer("/face.png", {.body = "picture"});
    // The network is asked for 80 by 80, twice the size that the file records for the picture.
    network.answers["9/picture?redirect=false&width=80&height=80&"] =
        Json{{"data", {{"url", server.url("/face.png")}}}}.dump();

    service.start();
    service.fetchPicture({.userId = "9"});
    // This wait gives the network time to answer with the address; the next covers the download
    // itself.
    wait(200);
    waitForNetwork();

    EXPECT_EQ(
        saved("pictures"),
        Json::parse(R"({"9": {"filename":"face.png", "directory":"TemporaryDirectory", "width":40, "height":40}})"));
}

struct MockGooglePlus : NativeGooglePlus {
    MOCK_METHOD(void, init, (const std::string&), (override));
    MOCK_METHOD(void, createPlusOneButton, (double, double, PlusOneSize, PlusOneAnnotation), (override));
    MOCK_METHOD(void, removePlusOneButton, (), (override));
};

struct MockFacebook : NativeFacebook {
    MOCK_METHOD(void, registerInstall, (const std::string&), (override));
};

using SocialBridgesTest = test::EngineTest;

TEST_F(SocialBridgesTest, CallTheirNativeModulesAndThePlusOneButtonOnlyInTheGoogleStore)
{
    const auto plus = std::make_shared<testing::StrictMock<MockGooglePlus>>();
    const auto facebook = std::make_shared<testing::StrictMock<MockFacebook>>();
    engine().nativeModules.add("RKNGooglePlus", plus);
    engine().nativeModules.add("RKNFacebook", facebook);
    // Each of these expects exactly one call, and a strict mock fails on calls that nobody
    // expected. The loop runs for two stores, so the round for apple must not reach the module at
    // all.
    EXPECT_CALL(*plus, init("app.bundle"));
    // The caller gives only the position; size 3 and annotation 0 are filled in by the bridge.
    EXPECT_CALL(*plus, createPlusOneButton(1, 2, PlusOneSize{3}, PlusOneAnnotation{0}));
    EXPECT_CALL(*plus, removePlusOneButton());
    EXPECT_CALL(*facebook, registerInstall("42"));

    for (const RKStore store : {RKStore::google, RKStore::apple}) {
        RKGooglePlus bridge(engine(), {.store = store, .androidBundle = "app.bundle"});
        bridge.newPlusOneButton(1, 2);
        bridge.removePlusOneButton();
    }
    RKFBInstall(engine(), {.appId = "42"}).registerInstall();
}

} // namespace
} // namespace rk
