/*
 * Checks the order and the form of what RKFB asks of a scripted network, and what its callbacks
 * get back. A request may first need a login or more permissions, and requests that wait are sent
 * one after another. The network records each call in a list that calls() takes away after letting
 * time pass, while the callbacks made by keep() and keepAnswer() write to results. A test can
 * change answers, token, delay and refusals between steps to stand for a slow network or another
 * player.
 */
#include "support/LibraryTest.hpp"
#include "support/ScriptedSocialNetwork.hpp"
#include "support/server/LoopbackServer.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::ElementsAre;

constexpr double kTimeout = 5000;

class RKFBTest : public test::LibraryTest {
protected:
    // Set here because the library takes its settings when lib() first builds it.
    RKFBTest() { libraryConfig.fb.timeoutTime = kTimeout; }

    RKFB& fb() { return lib().fb; }

    void logIn(Permissions permissions = RKFB::basicPermissions)
    {
        fb().login({}, std::move(permissions));
        // Drops the login from the record, so that a test sees only its own calls.
        calls();
    }

    /// What the network was asked since the last look, once all is quiet.
    std::vector<std::string> calls()
    {
        wait(1000);
        return std::exchange(network.calls, {});
    }

    JsonCallback keep()
    {
        // Writes "failed" for a missing value, which differs from the JSON value false that a
        // refusal gives.
        return [this](const std::optional<Json>& value) { results.push_back(value ? value->dump() : "failed"); };
    }

    RKFBCallback keepAnswer(const std::string& name = "")
    {
        return
            [this, name](const RKFBAnswer& answer) { results.push_back(name + (answer.isError ? "failed" : "done")); };
    }

    test::ScriptedSocialNetwork& network = test::ScriptedSocialNetwork::installIn(engine());
    std::vector<std::string> results;
};

TEST_F(RKFBTest, RequestsWaitForAnAutomaticLoginAndKeepTheirOrder)
{
    network.answers = {{"me", R"({"name":"Ann"})"}, {"a%2Fb/scores", R"({"data":[7]})"}};
    // Nobody has logged in, so this request starts the login and the ones after it wait behind it.
    fb().getUserInfo(keep());
    // The exception is logged and must not keep the requests behind it from being sent.
    fb().getScore([](const auto&) { throw std::runtime_error("oops"); });
    fb().getScore(keep(), "a/b");
    fb().getPlatformInfo();

    EXPECT_THAT(calls(), ElementsAre("login public_profile", "GET me/permissions", "GET me", "GET me/scores",
                                     "GET a%2Fb/scores", "GET platform"));
    EXPECT_THAT(results, ElementsAre(R"({"name":"Ann"})", "[7]"));
    EXPECT_THAT(console, testing::Contains("Failed on request callback\toops"));
    EXPECT_TRUE(fb().isLoggedIn() && fb().didLogin());

    // The permissions were read during the login, so this is answered without a call.
    fb().getPermissions({.callback = keep()});
    EXPECT_THAT(calls(), ElementsAre());
    EXPECT_THAT(results.back(), testing::HasSubstr("public_profile"));
}

TEST_F(RKFBTest, ACancelledLoginFailsAllThatWaits)
{
    network.loginOutcome = engine::SessionPhase::loginCancelled;
    for (const char* name : {"first ", "second ", "third "})
        fb().postToWall({}, keepAnswer(name));

    // Three requests share one login. When it is cancelled they fail from the last to the first,
    // the reverse of the order in which they are sent after a success.
    EXPECT_THAT(calls(), ElementsAre("login public_profile"));
    EXPECT_THAT(results, ElementsAre("third failed", "second failed", "first failed"));
    EXPECT_FALSE(fb().didLogin());
}

TEST_F(RKFBTest, ARefusedUpgradeStillSendsAPostButNoRequestThatNeedsTheToken)
{
    logIn();
    // The login itself goes through but leaves this permission out, which is seen when the
    // permissions are read after it.
    network.refused = {"publish_actions"};
    network.answers["feed"] = "fbconnect://success?post_id=1";

    fb().postToWall({{"name", "Hello"}}, keepAnswer());
    EXPECT_THAT(calls(), ElementsAre("login public_profile,publish_actions", "GET me/permissions", "dialog feed"));
    EXPECT_EQ(network.lastParams["name"], "Hello");

    // The refusal is not remembered: the score asks for the permission once more, and fails
    // without being sent when it is still missing.
    fb().setScore(10, keepAnswer());
    EXPECT_THAT(calls(), ElementsAre("login public_profile,publish_actions", "GET me/permissions"));
    EXPECT_THAT(results, ElementsAre("done", "failed"));
}

TEST_F(RKFBTest, EachOperationAsksForItsOwnPath)
{
    // The ampersand shows whether the token is encoded; raw, it would split the query.
    network.token = "t&k";
    // All permissions needed below are granted here, so no further login gets between the expected
    // calls.
    logIn({"public_profile", "publish_actions", "user_friends"});
    network.answers["send"] = "closed";

    fb().setScore(1200);
    fb().deleteScore({}, "7");
    fb().getUserFriends({});
    // Each field is encoded on its own, and the comma between them stays as it is.
    fb().getReceivedRequests({}, {.fields = {"data", "a&b"}});
    fb().deleteRequest({{"id", "1?x"}});
    // Without an id there is nothing to delete and no call is made, so the list below has one
    // entry fewer than there are operations.
    fb().deleteRequest({{"from", "nobody"}});
    fb().postPhotoToUserAlbum({});
    fb().postPhotoToWall({});
    fb().showRequestDialog({});
    fb().showMessageDialog({}, [](const RKFBAnswer& answer) { EXPECT_EQ(answer.response, "User cancelled"); });

    EXPECT_THAT(calls(),
                ElementsAre("POST me/scores?score=1200&access_token=t%26k&",
                            "POST 7/scores?method=delete&access_token=t%26k&", "GET me/friends?access_token=t%26k&",
                            "GET me/apprequests?fields=data,a%26b", "POST 1%3Fx?method=delete&access_token=t%26k&",
                            "POST me/photos", "dialog feed", "dialog apprequests", "dialog send"));
}

TEST_F(RKFBTest, PagesAreGatheredInOrderAndNeverFetchedFromElsewhere)
{
    logIn({"public_profile", "user_friends"});
    const auto page = [](int id, const std::string& next) {
        // Of the two friends on each page only the one with the positive id has the app, so the
        // result also shows the filter.
        return Json{{"data", {{{"id", -id}}, {{"id", id}, {"installed", true}}}}, {"paging", {{"next", next}}}}.dump();
    };
    network.answers["me/friends?fields=name,installed&access_token=s3cret&"] =
        page(1, network.graphAddress() + "two?a");
    // This next page lies outside the graph address. It is not fetched, and the friends gathered
    // so far are still delivered.
    network.answers["two?a&"] = page(2, "https://graph.example.evil/three");

    fb().getUserFriendsWithApp(keep());
    fb().getPlatformInfo();

    // The platform request waits until both pages are in.
    EXPECT_THAT(calls(), ElementsAre(testing::_, "GET two?a&", "GET platform"));
    EXPECT_THAT(results, ElementsAre(R"([{"id":1,"installed":true},{"id":2,"installed":true}])"));
}

TEST_F(RKFBTest, ATimeOutIsAFailureAndALateAnswerIsDropped)
{
    // Even the login gets no answer in time, so the post that waits for it fails without being
    // sent.
    network.delay = 10 * kTimeout;
    fb().postToWall({}, keepAnswer());
    wait(3 * kTimeout);
    EXPECT_THAT(calls(), ElementsAre("login public_profile"));
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("failed"));

    network.delay = 0;
    logIn();
    network.answers.insert({{"late", "1"}, {"next", "2"}});
    network.delay = kTimeout + 100;
    fb().getUserInfo(keep(), "late");
    fb().getUserInfo(keep(), "next");
    // "late" has gone out with a delay of 5100 and fails at 5000. Only then is "next" sent, with a
    // delay of 500, so the late answer comes at 5100 while "next" is waiting until 5500. It must
    // not be taken for the answer to "next".
    network.delay = 500;
    wait(2 * kTimeout);
    EXPECT_THAT(results, ElementsAre("failed", "2"));
}

TEST_F(RKFBTest, AUserFetchAnswersFalseWhenRefusedAndNothingWhenItTimesOut)
{
    network.delay = 2 * kTimeout;
    fb().getUserInfo(keep());
    wait(3 * kTimeout);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("failed")) << "the login that it waited for timed out";

    network.delay = 0;
    logIn();
    network.answers["me"] = R"({"name":"Ann"})";
    fb().getUserInfo(keep());
    // The network has no answer for this name and refuses, which gives false. A timeout gives no
    // value at all, so a caller can tell the two apart.
    fb().getUserInfo(keep(), "nobody");
    calls();
    network.delay = kTimeout + 100;
    fb().getUserInfo(keep());
    wait(2 * kTimeout);
    EXPECT_THAT(results, ElementsAre(R"({"name":"Ann"})", "false", "failed"));
}

TEST_F(RKFBTest, NothingOfOnePlayerServesTheNext)
{
    logIn({"public_profile", "publish_actions"});
    fb().logout(keepAnswer());
    calls();
    // Stands for another player. The score must ask for its permission again and carry this token,
    // as nothing of the first login may be left.
    network.token = "other";

    fb().setScore(5);

    EXPECT_THAT(results, ElementsAre("done"));
    EXPECT_THAT(calls(), testing::IsSupersetOf(
                             {"login public_profile,publish_actions", "POST me/scores?score=5&access_token=other&"}));
}

TEST_F(RKFBTest, PicturesAreDownloadedOnceAndStayInTheTemporaryDirectory)
{
    test::LoopbackServer server;
    server.answer("/a/../../face.png", {.body = "picture"});
    // The address hides slashes as %2F. Once decoded they would lead out of the directory, so the
    // file name must not contain them.
    network.answers["1/picture?redirect=false&width=80&height=80&"] =
        Json{{"data", {{"url", server.url("/a/..%2F..%2Fface.png?size=2")}}}}.dump();
    std::vector<UserPicture> pictures;
    const auto fetch = [&] {
        fb().getUserListPictures(Json::parse(R"([{"id":"1"}, {"id":"2"}])"), {.width = 40, .height = 40},
                                 [&](const auto& list) { pictures = list; });
        wait(200);
        waitForNetwork();
        wait(200);
    };

    fetch();
    // The second round finds the file on disk, which leaves the server with one request.
    fetch();

    ASSERT_EQ(pictures.size(), 2);
    ASSERT_TRUE(pictures[0].picture);
    // A user whose picture can't be had stays in the list, with no picture.
    EXPECT_FALSE(pictures[1].picture);
    const std::string name = pictures[0].picture->filename;
    EXPECT_THAT(name, testing::Not(testing::HasSubstr("/")));
    EXPECT_EQ(engine().files.read(name, engine::Directory::temporary), "picture");
    EXPECT_EQ(server.requests().size(), 1);

    // With the file gone the picture has to be downloaded again.
    engine().files.remove(name, engine::Directory::temporary);
    fetch();
    EXPECT_EQ(server.requests().size(), 2);
}

using RKFBDesktopTest = test::LibraryTest;

TEST_F(RKFBDesktopTest, WithoutANetworkARequestFailsOnALaterFrame)
{
    std::optional<bool> failed;
    lib().fb.postToWall({}, [&](const RKFBAnswer& answer) { failed = answer.isError; });
    // The callback must not run inside the call, even when the failure is certain from the start;
    // it comes with the next frame.
    EXPECT_EQ(failed, std::nullopt);
    host().step();
    EXPECT_EQ(failed, true);
}

} // namespace
} // namespace rk
