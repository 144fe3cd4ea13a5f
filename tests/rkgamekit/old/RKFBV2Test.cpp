/*
 * Exercises a Facebook client that widens its permissions as each operation needs them. The
 * scripted network is registered while the fixture is built, records what it is asked, and
 * rebuilds its "me/permissions" answer at each login from the names it did not refuse. Tests
 * usually start from logIn(), which drops the calls it caused, then make a request and let calls()
 * run the timers. The tracker shows the social hits and results the values given to callbacks made
 * by keep().
 */
#include "rkgamekit/old/RKFBV2.hpp"

#include "support/LibraryTest.hpp"
#include "support/ScriptedSocialNetwork.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers "me/permissions" as the network did then: one object whose keys are the granted names.
class GrantedKeysNetwork : public test::ScriptedSocialNetwork {
public:
    using ScriptedSocialNetwork::ScriptedSocialNetwork;

    void login(const std::string& appId, const std::vector<std::string>& permissions, SessionListener listener) override
    {
        ScriptedSocialNetwork::login(appId, permissions, std::move(listener));
        // Grants add up from one login to the next until a logout clears them. A refused name is
        // simply left out, and the login itself still goes through.
        for (const std::string& name : permissions)
            if (!refused.contains(name))
                granted_[name] = 1;
        // The keys sit in one object inside the array: after a login with "basic_info" the text is
        // {"data":[{"basic_info":1}]}.
        answers["me/permissions"] = Json{{"data", Json::array({granted_})}}.dump();
    }
    void logout(SessionListener listener) override
    {
        granted_ = Json::object();
        ScriptedSocialNetwork::logout(std::move(listener));
    }
    void showDialog(const std::string& action, const engine::SocialParams& params, ResponseListener listener) override
    {
        // The hook runs before the dialog is passed on, so a test sees the state at the moment the
        // client opens it.
        if (onDialog)
            onDialog();
        ScriptedSocialNetwork::showDialog(action, params, std::move(listener));
    }

    std::function<void()> onDialog;

private:
    Json granted_ = Json::object();
};

struct RKFBV2Test : test::LibraryTest {
    RKFBV2& fb()
    {
        const auto module = lib().loader.require<RKFBV2>("RKFB-v2");
        EXPECT_TRUE(module);
        return *module;
    }
    /// What the network was asked since the last look, once all is quiet.
    std::vector<std::string> calls()
    {
        wait(1000);
        return std::exchange(network->calls, {});
    }
    void logIn(Permissions permissions)
    {
        fb().login({}, std::move(permissions));
        calls();
    }
    std::vector<std::string> hits() const
    {
        std::vector<std::string> actions;
        for (const SocialHit& hit : tracker->socialHits)
            actions.push_back(hit.network + " " + hit.action);
        return actions;
    }
    JsonCallback keep()
    {
        // A request that failed gives no value, which is kept as "failed" so that it can be told
        // from a JSON null.
        return [this](const std::optional<Json>& value) { results.push_back(value ? value->dump() : "failed"); };
    }

    std::shared_ptr<GrantedKeysNetwork> network = [this] {
        auto scripted = std::make_shared<GrantedKeysNetwork>(engine().timers);
        engine().nativeModules.add(engine::SocialNetwork::kModuleName, scripted);
        return scripted;
    }();
    std::vector<std::string> results;
};

TEST_F(RKFBV2Test, AFirstRequestLogsInWithBasicInfoAloneAndReadsTheKeysOfTheFirstEntry)
{
    network->answers["me"] = R"({"name":"Ann"})";
    fb().getUserInfo(keep());

    // The granted names are read after the login and before the request that caused it.
    EXPECT_THAT(calls(), ElementsAre("login basic_info", "GET me/permissions", "GET me"));
    EXPECT_THAT(results, ElementsAre(R"({"name":"Ann"})"));
    EXPECT_THAT(hits(), IsEmpty());
    EXPECT_TRUE(fb().isLoggedIn() && fb().didLogin());

    fb().getPermissions({.callback = keep()});
    // The permissions were read with the first request, so the callback is served from what the
    // client has kept.
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(results.back(), R"([{"basic_info":1}])");

    // Without a list, a login asks for all that the games of the day wanted.
    fb().login();
    // Only the first call is looked at, because the login is followed by others.
    EXPECT_THAT(calls().front(), "login basic_info,user_likes,friends_likes,publish_stream,publish_actions");
}

TEST_F(RKFBV2Test, EachOperationAsksForItsOwnPermissionsOnce)
{
    struct Case {
        std::string name;
        std::function<void(RKFBV2&)> call;
        std::string login;
    };
    const std::vector<Case> cases{
        {"friends", [](RKFBV2& fb) { fb.getUserFriends({}); }, "login basic_info,user_friends"},
        {"album", [](RKFBV2& fb) { fb.postPhotoToUserAlbum({}); }, "login basic_info,photo_upload"},
        {"wall", [](RKFBV2& fb) { fb.postToWall({}); }, "login basic_info,publish_stream"},
        {"dialog", [](RKFBV2& fb) { fb.showDialog({}); }, "login basic_info,publish_stream"},
        {"message", [](RKFBV2& fb) { fb.showMessageDialog({}); }, "login basic_info,publish_stream"},
        {"score", [](RKFBV2& fb) { fb.setScore(5); }, "login basic_info,publish_actions"},
        {"delete score", [](RKFBV2& fb) { fb.deleteScore(); }, "login basic_info,publish_actions"},
        {"request", [](RKFBV2& fb) { fb.showRequestDialog({}); }, "login basic_info,publish_actions"},
        {"delete request",
         [](RKFBV2& fb) {
             fb.deleteRequest({{"id", "r1"}});
         },
         "login basic_info,publish_actions"},
    };
    logIn({"basic_info"});
    // Refusing these names means that no case leaves a grant behind that would spare a later one
    // its login.
    network->refused = {"user_friends", "photo_upload", "publish_stream", "publish_actions"};
    for (const Case& given : cases) {
        given.call(fb());
        // Taking the calls empties the list, so each case is judged by its own.
        const std::vector<std::string> asked = calls();
        ASSERT_FALSE(asked.empty()) << given.name;
        EXPECT_EQ(asked.front(), given.login) << given.name;
        // A second login here would mean that the client asks again after a refusal. It must ask
        // once and then carry on.
        EXPECT_EQ(std::ranges::count_if(asked, [](const std::string& call) { return call.starts_with("login"); }), 1)
            << given.name;
    }
}

TEST_F(RKFBV2Test, APostToTheWallIsSentAfterItsUpgradeEvenWhenTheUserGrantsNothing)
{
    logIn({"basic_info"});
    // The grant of "basic_info" from the login above stays in place, and the upgrade adds nothing
    // to it.
    network->refused = {"basic_info", "publish_stream"};
    // The dialog's answer is an address instead of JSON, and the client takes it for a success.
    network->answers["feed"] = "fbconnect://success?post_id=1_2";
    std::vector<std::string> posted;
    fb().postToWall({{"message", "Hi"}},
                    [&posted](const RKFBAnswer& answer) { posted.push_back(answer.isError ? "failed" : "posted"); });

    // The dialog opens although "publish_stream" was not granted: the client does not hold the
    // post back.
    EXPECT_THAT(calls(), ElementsAre("login basic_info,publish_stream", "GET me/permissions", "dialog feed"));
    EXPECT_THAT(posted, ElementsAre("posted"));
    EXPECT_THAT(hits(), ElementsAre("Facebook Post to Wall"));
}

TEST_F(RKFBV2Test, DialogsSendTheirHitBeforeTheDialogAndTheAlbumAfterItsRequest)
{
    logIn(RKFBV2::kPolicy.loginDefault);
    std::vector<std::size_t> hitsAtDialog;
    // Keeps how many hits had been sent when each dialog opened.
    network->onDialog = [&] { hitsAtDialog.push_back(tracker->socialHits.size()); };

    fb().showDialog({});
    calls();
    fb().showRequestDialog({});
    calls();
    fb().showMessageDialog({});
    calls();
    fb().postPhotoToWall({});
    calls();
    fb().postPhotoToUserAlbum({});
    calls();
    fb().getUserInfo({});
    calls();

    EXPECT_THAT(hits(), ElementsAre("Facebook Show Dialog", "Facebook App Request", "Facebook Send Message",
                                    "Facebook Post to Wall", "Facebook Post Photo to Album"));
    // The first dialog already finds one hit, its own, so the hit comes first. There are four
    // entries for five hits because the album photo opens no dialog, and getUserInfo adds neither.
    EXPECT_THAT(hitsAtDialog, ElementsAre(1, 2, 3, 4));
}

TEST_F(RKFBV2Test, TheNextRequestGoesOutBeforeAFinishedOnesCallback)
{
    network->answers["me/scores"] = R"({"data":[1]})";
    network->answers["ann/scores"] = R"({"data":[2]})";
    logIn({"basic_info"});
    std::vector<std::string> seenByFirst;
    fb().getScore([&](const std::optional<Json>&) {
        // Copies the calls made so far: the second request is already among them when the first
        // one's callback runs.
        seenByFirst = network->calls;
        // The exception is caught and printed, and the second request still gets its answer.
        throw std::runtime_error("a bad callback");
    });
    fb().getScore(keep(), "ann");

    EXPECT_THAT(calls(), ElementsAre("GET me/scores", "GET ann/scores"));
    EXPECT_THAT(seenByFirst, ElementsAre("GET me/scores", "GET ann/scores"));
    // The callback is given the "data" array alone: {"data":[2]} arrives as [2].
    EXPECT_THAT(results, ElementsAre("[2]"));
    EXPECT_THAT(console, testing::Contains("Failed on request callback\ta bad callback"));

    // The current client answers first.
    seenByFirst.clear();
    lib().fb.login();
    calls();
    lib().fb.getScore([&](const std::optional<Json>&) { seenByFirst = network->calls; });
    lib().fb.getScore({}, "ann");
    calls();
    // The same two requests through the current client: the first callback runs before the second
    // request has gone out.
    EXPECT_THAT(seenByFirst, ElementsAre("GET me/scores"));
}

TEST_F(RKFBV2Test, ARequestWithoutAnAnswerEndsAfterFiveMinutesAndALoginThatHangsIsNotRetried)
{
    // A delay of a day leaves the login unanswered for the whole test.
    network->delay = 24 * 3600 * 1000.0;
    fb().getUserInfo(keep());
    wait(299'000);
    EXPECT_THAT(results, IsEmpty());
    // This brings the time to 301 seconds, just past the limit of 300. The request made at the
    // start has then failed, although it was never sent.
    wait(2000);

    EXPECT_THAT(results, ElementsAre("failed"));
    // One login in all: the client does not try again after the time has run out.
    EXPECT_THAT(calls(), ElementsAre("login basic_info"));
    EXPECT_FALSE(fb().isLoggedIn());
}

TEST_F(RKFBV2Test, ItRunsBesideTheCurrentClientAndSharesOnlyTheLoginFlag)
{
    logIn({"basic_info"});
    EXPECT_TRUE(lib().fb.didLogin());
    EXPECT_FALSE(lib().fb.isLoggedIn());
    EXPECT_EQ(&fb(), lib().loader.require<RKFBV2>(RKFBV2::kModulePath).get());

    // A cancelled login fails whatever waits for it.
    fb().logout();
    calls();
    network->answers["me/scores"] = R"({"data":[1]})";
    network->loginOutcome = engine::SessionPhase::loginCancelled;
    std::vector<std::string> answers;
    // Both requests wait for the same login, so its cancelling fails both, and "me/scores" is
    // never asked for.
    for (int request = 0; request < 2; ++request)
        fb().getScore(
            [&answers](const std::optional<Json>& scores) { answers.push_back(scores ? "scores" : "failed"); });
    EXPECT_THAT(calls(), ElementsAre("login basic_info"));

    EXPECT_THAT(answers, ElementsAre("failed", "failed"));
    EXPECT_FALSE(fb().didLogin());
    EXPECT_FALSE(lib().fb.didLogin());
}

} // namespace
} // namespace rk
