/*
 * Runs an old Facebook client against a scripted network whose graph address is a loopback server.
 * Requests made through the network appear in network->calls, while scores and achievements are
 * posted straight to the server and appear in server.requests(). A test scripts its answers, makes
 * requests through fb(), then uses calls() to let timers and server settle before it looks at
 * results. The client sends one request at a time and keeps the others waiting, which most of the
 * expected orders rest on.
 */
#include "rkgamekit/old/RKFBV1.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"
#include "support/ScriptedSocialNetwork.hpp"
#include "support/server/LoopbackServer.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// What a login without a list of its own asks for, in the form and order in which the scripted
// network records it.
constexpr const char* kV1Login = "login basic_info,publish_stream,user_likes,friends_likes,publish_actions";

/// The scripted network, whose graph is a real server on this machine.
class LoopbackGraphNetwork : public test::ScriptedSocialNetwork {
public:
    LoopbackGraphNetwork(engine::Timers& timers, std::string graph)
        : ScriptedSocialNetwork(timers), graph_(std::move(graph))
    {}
    std::string graphAddress() const override { return graph_; }
    void login(const std::string& appId, const std::vector<std::string>& permissions, SessionListener listener) override
    {
        // The listener is copied before it is moved on, so that endSession() can still call it
        // after the login has been answered. There has to be a login before endSession(), since
        // session_ is set nowhere else.
        session_ = listener;
        ScriptedSocialNetwork::login(appId, permissions, std::move(listener));
    }
    /// The session ends by itself, as when the player removes the app from the network.
    void endSession() const { session_(engine::SessionEvent{engine::SessionPhase::logout}); }

private:
    SessionListener session_;
    std::string graph_;
};

struct RKFBV1Test : test::LibraryTest {
    RKFBV1Test()
    {
        libraryConfig.fb.appId = "4711";
        network->token = "session-token";
        // The id in this answer is the one that later forms the path "/100/achievements".
        network->answers = {{"me", R"({"id":"100","name":"Ann"})"}};
    }

    RKFBV1& fb()
    {
        if (!installed_)
            engine().nativeModules.add(engine::SocialNetwork::kModuleName, network);
        installed_ = true;
        const auto module = lib().loader.require<RKFBV1>("RKFB-v1");
        EXPECT_TRUE(module);
        return *module;
    }
    void logIn()
    {
        fb().login();
        // Drops the calls of the login, so that a test's own list starts empty.
        calls();
    }
    /// What the network was asked since the last look, once all is quiet.
    std::vector<std::string> calls()
    {
        // The first wait lets timers send what is due, the middle step lets the real server
        // finish, and the last wait runs what its answers set off. The list is emptied on return,
        // so each look shows only new calls.
        wait(1000);
        waitForNetwork();
        wait(1000);
        return std::exchange(network->calls, {});
    }
    FBV1Callback keep(const std::string& name = "")
    {
        // The name in front tells the callbacks apart, and the order of results is the order in
        // which they ran.
        return [this, name](const Json& answer) { results.push_back(name + answer.dump()); };
    }
    std::string alert() const
    {
        // The cast is there because engine() is not callable on a const fixture. No open alert
        // gives an empty text.
        const engine::Alert* open = const_cast<RKFBV1Test*>(this)->engine().alerts.current();
        return open ? open->title + " | " + open->message + " [" + open->buttons.front() + "]" : "";
    }

    // The engine reads its build settings as it starts, which the network's timers make it do.
    const bool configured_ = [this] {
        config.settings.set(RKFBV1::kAppTokenSetting, "app|token");
        return true;
    }();
    // Declared before the network, whose initializer asks for the server's address.
    test::LoopbackServer server;
    std::shared_ptr<LoopbackGraphNetwork> network =
        std::make_shared<LoopbackGraphNetwork>(engine().timers, server.url("/"));
    std::vector<std::string> results;

private:
    bool installed_ = false;
};

TEST_F(RKFBV1Test, RequestsMadeWhileOneIsInFlightRunAfterItInTheOrderInWhichTheyWereMade)
{
    network->answers["me/feed"] = R"({"id":"post-1"})";
    // The key is the escaped path: the object "page 1" is requested as "page%201/likes".
    network->answers["page%201/likes"] = "true";
    network->answers["platform"] = "{}";
    logIn();

    fb().postToWall({{"message", "Hi"}}, keep("post "));
    fb().likeObject("page 1", keep("like "));
    fb().getPlatformInfo();
    // No answer is scripted for "ann/feed", so this request fails while in flight, and its
    // callback stays silent.
    fb().postPhotoToWall({}, keep("photo "), "ann");

    EXPECT_THAT(calls(), ElementsAre("POST me/feed", "POST page%201/likes", "GET platform", "POST ann/feed"));
    // An answer of a bare true reaches the callback as an empty array.
    EXPECT_THAT(results, ElementsAre(R"(post {"id":"post-1"})", "like []"));
    EXPECT_THAT(console, Contains(HasSubstr("MAKING REQUEST OLD\t")));
    EXPECT_THAT(console, Contains(R"(FINISH currentRequest	{"id":"post-1"})"));
}

TEST_F(RKFBV1Test, ARequestMadeWhileLoggedOutWaitsForALoginWithTheDefaultList)
{
    EXPECT_FALSE(fb().didLogin());
    // The request is kept while the client logs in and goes out afterwards. Its answer also
    // supplies userId().
    fb().getUserInfo(keep());

    EXPECT_THAT(calls(), ElementsAre(kV1Login, "GET me"));
    EXPECT_THAT(results, ElementsAre(R"({"id":"100","name":"Ann"})"));
    EXPECT_TRUE(fb().isLoggedIn() && fb().didLogin());
    EXPECT_EQ(fb().userId(), "100");
    // Asking for user info without a callback throws at once.
    EXPECT_THROW(fb().getUserInfo({}), engine::Error);
}

TEST_F(RKFBV1Test, EvenALogoutLogsInFirst)
{
    // A logout waits in line like other requests, so it too sets off a login when there is no
    // session.
    fb().logout(keep("out "));
    EXPECT_THAT(calls(), ElementsAre(kV1Login, "logout"));
    EXPECT_THAT(results, ElementsAre("out []"));
    EXPECT_FALSE(fb().didLogin());
}

TEST_F(RKFBV1Test, ACancelledLoginDropsWhatWaitedAndTheNextRequestGoesOut)
{
    // A cancelled login empties the line: neither callback runs, and the second request does not
    // start another login.
    network->loginOutcome = engine::SessionPhase::loginCancelled;
    fb().getUserInfo(keep("first "));
    fb().getUserFriends(keep("second "));

    EXPECT_THAT(calls(), ElementsAre(kV1Login));
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(fb().didLogin());

    network->loginOutcome = engine::SessionPhase::login;
    fb().login(keep("login "), Permissions{"basic_info"});
    EXPECT_THAT(calls(), ElementsAre("login basic_info"));
    EXPECT_THAT(results, ElementsAre("login []"));
}

TEST_F(RKFBV1Test, ListsGatherEveryPageOnceAndPrintNoToken)
{
    const std::string graph = server.url("/");
    network->answers["me/friends"] = Json{{"data", {{{"id", "1"}, {"installed", true}}, {{"id", "2"}}}},
                                          {"paging", {{"next", graph + "me/friends?after=2&access_token=page-token"}}}}
                                         .dump();
    network->answers["me/friends?after=2&access_token=page-token"] =
        Json{{"data", {{{"id", "3"}, {"installed", false}}, {{"id", "4"}, {"installed", true}}}}}.dump();
    // The next link leads away from the graph's own address and is not followed, so this list ends
    // with its first page.
    network->answers["ann/friends?fields=name,installed"] =
        Json{{"data", {{{"id", "5"}, {"installed", true}}, {{"id", "6"}}}},
             {"paging", {{"next", "https://elsewhere.example/ann/friends?after=6"}}}}
            .dump();
    logIn();

    fb().getUserFriends(keep("all "));
    // The second list is asked for from within a callback, which must not upset the line of
    // waiting requests.
    fb().getUserFriends([this](const Json&) { fb().getUserFriendsWithApp(keep("app "), "ann"); });

    // Nothing is kept from the first gathering: the second one reads both pages again.
    EXPECT_THAT(calls(),
                ElementsAre("GET me/friends", "GET me/friends?after=2&access_token=page-token", "GET me/friends",
                            "GET me/friends?after=2&access_token=page-token", "GET ann/friends?fields=name,installed"));
    // The list of friends with the app keeps entries whose "installed" is true, so 5 stays, and 6,
    // which lacks the key, is left out.
    EXPECT_THAT(results, ElementsAre(R"(all [{"id":"1","installed":true},{"id":"2"},{"id":"3","installed":false},)"
                                     R"({"id":"4","installed":true}])",
                                     R"(app [{"id":"5","installed":true}])"));
    EXPECT_THAT(console, Contains(HasSubstr("access_token=***")));
    EXPECT_THAT(console, Not(Contains(HasSubstr("page-token"))));
    EXPECT_THAT(console, Not(Contains(HasSubstr("session-token"))));
}

TEST_F(RKFBV1Test, ScoresGoToThePlayerWhomTheLastMeRequestNamed)
{
    // The slash shows that the id is escaped before it becomes part of a path: "ann/1" gives
    // "/ann%2F1/scores".
    network->answers["me"] = R"({"id":"ann/1","name":"Ann"})";
    network->answers["bob"] = R"({"id":"bob","name":"Bob"})";
    server.answer("/ann%2F1/scores", {.body = "true"});
    server.answer("/carl/scores", {.body = "true"});
    int scored = 0;
    const auto countScore = [&scored] { ++scored; };
    logIn();
    // Asking for somebody else must not set the player's id. The first score therefore still has
    // to ask for "me".
    fb().getUserInfo(keep(), "bob");
    calls();

    fb().setScore(120, countScore);
    EXPECT_THAT(calls(), ElementsAre("GET me"));
    fb().setScore(2.5, countScore);
    // The id is known by now, so the second score goes to the server without another question to
    // the network.
    EXPECT_THAT(calls(), IsEmpty());

    const auto posted = server.requests();
    ASSERT_EQ(posted.size(), 2);
    EXPECT_EQ(posted[0].method, "POST");
    EXPECT_EQ(posted[0].target, "/ann%2F1/scores?score=120&access_token=app%7Ctoken");
    EXPECT_EQ(posted[1].params.at("score"), "2.5");
    EXPECT_EQ(posted[1].params.at("access_token"), "app|token");
    EXPECT_EQ(scored, 2);
    // The token must stay out of the console in its plain form and in the escaped form that the
    // address carries.
    EXPECT_THAT(console, Not(Contains(HasSubstr("app|token"))));
    EXPECT_THAT(console, Not(Contains(HasSubstr("app%7Ctoken"))));

    // Another player logs in: the first one's id is gone with the logout.
    fb().logout();
    EXPECT_THAT(calls(), ElementsAre("logout"));
    network->answers["me"] = R"({"id":"carl"})";
    fb().setScore(7, countScore);
    EXPECT_THAT(calls(), ElementsAre(kV1Login, "GET me"));
    EXPECT_EQ(server.requests().back().target, "/carl/scores?score=7&access_token=app%7Ctoken");
    EXPECT_EQ(scored, 3);
}

TEST_F(RKFBV1Test, WithoutAUserNoScoreIsPostedAndTheCallbackIsNotCalled)
{
    network->answers["me"] = R"({"name":"Nobody"})";
    bool called = false;
    fb().setScore(9, [&called] { called = true; });
    fb().completeAchievement("first", [&called](bool) { called = true; });

    // The answer has no id to keep, so the achievement asks for "me" again after the score has
    // done so.
    EXPECT_THAT(calls(), ElementsAre(kV1Login, "GET me", "GET me"));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(called);
}

TEST_F(RKFBV1Test, AnAchievementIsCompletedUnlessTheRequestFailsOrTheAnswerIsAnotherError)
{
    struct Case {
        int status;
        std::string body;
        bool didComplete;
    };
    // Code 3501 counts as completed, as a number under status 400 or as a string under 200.
    // Another code, an error without one, and an empty or unreadable body under a failing status
    // count as not completed.
    const std::vector<Case> cases{
        {200, "true", true},
        {400, R"({"error":{"code":3501,"message":"already done"}})", true},
        {200, R"({"error":{"code":"3501"}})", true},
        {400, R"({"error":{"code":100}})", false},
        {200, R"({"error":{"message":"no code"}})", false},
        {500, "", false},
        {404, "not json", false},
    };
    const std::string path = "/100/achievements";
    logIn();
    for (const Case& given : cases) {
        server.answer(path, {.status = given.status, .body = given.body});
        // A fresh optional in each round tells a callback that never ran from one that was given
        // false.
        std::optional<bool> heard;
        fb().completeAchievement("https://game.example/a?b=1", [&heard](bool didComplete) { heard = didComplete; });
        calls();
        EXPECT_EQ(heard, given.didComplete) << given.status << " " << given.body;
    }
    // The achievement's address is escaped as a whole, so its own question mark and equals sign
    // cannot be read as parameters of the request.
    EXPECT_EQ(server.requests(path).front().target,
              "/100/achievements?achievement=https%3A%2F%2Fgame.example%2Fa%3Fb%3D1&access_token=app%7Ctoken");
}

TEST_F(RKFBV1Test, AnErrorFailsTheWaitingRequestsButNotTheOneInFlight)
{
    network->answers["platform"] = "{}";
    logIn();
    // No answer is scripted for this request, so it is the one that fails. The two likes behind it
    // are never sent, yet their callbacks hear of the failure.
    fb().getUserFriends(keep("in flight "));
    fb().likeObject("a", keep("first "));
    fb().likeObject("b", keep("second "));

    EXPECT_THAT(calls(), ElementsAre("GET me/friends"));
    EXPECT_EQ(alert(), "FB-Error | no such thing as me/friends [OK]");
    ASSERT_EQ(results.size(), 2);
    // The waiting callbacks get an error object that carries the message of the request that
    // failed.
    EXPECT_THAT(results[0], HasSubstr(R"(first {"isError":true)"));
    EXPECT_THAT(results[1], HasSubstr("second "));
    EXPECT_THAT(results[1], HasSubstr("no such thing as me/friends"));

    // The failure leaves the line empty and usable: the next request goes out without a new login.
    fb().getPlatformInfo();
    EXPECT_THAT(calls(), ElementsAre("GET platform"));
}

TEST_F(RKFBV1Test, ASessionThatEndsFinishesTheRequestInFlightAndItsLateAnswerIsTakenForNoOther)
{
    logIn();
    // Set after the login. The wait of 100 ms below leaves the answer to "me/friends" still under
    // way when the session ends.
    network->delay = 500;
    network->answers["me/friends"] = R"({"data":[{"id":"1"}]})";
    fb().getUserFriends(keep("friends "));
    fb().likeObject("x", keep("like "));
    wait(100);

    network->endSession();
    // This request needs a new login, and the late friends list must not be handed to its
    // callback.
    fb().getUserInfo(keep("me "));

    EXPECT_THAT(calls(), ElementsAre("GET me/friends", kV1Login, "GET me"));
    // The request in flight ended with an empty array when the session did, and the waiting like
    // was dropped without a call or a result.
    EXPECT_THAT(results, ElementsAre("friends []", R"(me {"id":"100","name":"Ann"})"));
    EXPECT_TRUE(fb().isLoggedIn());
}

TEST_F(RKFBV1Test, APostWithoutACallbackIsConfirmedByAnAlertAndDialogsAndPhotosGoOut)
{
    network->answers["me/feed"] = R"({"id":"post-1"})";
    network->answers["stream.publish"] = "";
    network->answers["me/photos"] = "not json";
    logIn();

    // With no callback to tell, the client confirms the post to the player by an alert.
    fb().postToWall({{"message", "Hi"}});
    calls();
    EXPECT_EQ(alert(), "Share on Facebook | Message posted! [Ok]");

    fb().showDialog();
    fb().postPhotoToUserAlbum(engine::Directory::temporary, "shot.png", keep("photo "));
    EXPECT_THAT(calls(), ElementsAre("dialog stream.publish", "POST me/photos"));
    // The photo travels as a JSON description of where the file lies, not as its contents.
    EXPECT_EQ(Json::parse(network->lastParams.at("source")),
              (Json{{"baseDir", "temporary"}, {"filename", "shot.png"}, {"type", "image"}}));
    // An answer that is not JSON reaches the callback as null.
    EXPECT_THAT(results, ElementsAre("photo null"));
}

TEST_F(RKFBV1Test, ItSharesTheLoginFlagWithTheCurrentClient)
{
    logIn();
    EXPECT_TRUE(lib().fb.didLogin());
    // The flag is shared, but the session is not: the current client still has to log in for its
    // own requests.
    EXPECT_FALSE(lib().fb.isLoggedIn());
    EXPECT_EQ(&fb(), lib().loader.require<RKFBV1>(RKFBV1::kModulePath).get());

    lib().fb.getUserInfo([this](const std::optional<Json>& user) { results.push_back(user ? user->dump() : "none"); });
    fb().logout();
    // The two clients do not wait for each other, so the old one's logout falls between the
    // current one's login and its requests.
    EXPECT_THAT(calls(), ElementsAre("login public_profile", "logout", "GET me/permissions", "GET me"));
    EXPECT_THAT(results, ElementsAre(R"({"id":"100","name":"Ann"})"));
    EXPECT_TRUE(lib().fb.isLoggedIn());
    EXPECT_FALSE(fb().isLoggedIn());
}

} // namespace
} // namespace rk
