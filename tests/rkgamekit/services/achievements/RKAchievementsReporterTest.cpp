/*
 * Completes achievements through the manager and checks what the reporter passes on to two
 * scripted back ends, a game service and a social network, each of which lists the calls it
 * receives. The network and the reporter are built at the first call of reporter(), so a test
 * makes that call before it completes anything. The tests then drive the manager, and wait() gives
 * the reports time to arrive before the lists are read.
 */
#include "rkgamekit/services/achievements/RKAchievementsReporter.hpp"

#include "AchievementsFixture.hpp"
#include "rkgamekit/services/network/RKGameNetwork.hpp"
#include "support/ScriptedGameService.hpp"
#include "support/ScriptedSocialNetwork.hpp"

namespace rk {
namespace {

using testing::ElementsAre;

class RKAchievementsReporterTest : public test::AchievementsFixture {
protected:
    RKAchievementsReporterTest()
    {
        managerConfig = titled({"First", "Second"});
        managerConfig.achievements[1].facebookURL = "https://game.example/achievements/second";
        // This third achievement has an address but no entry in the network's achievement table in
        // reporter().
        managerConfig.achievements.push_back(
            {.conditions = AchievementConditions{{"untracked", {.value = 1}}}, .facebookURL = "https://x.example/"});
        managerConfig.achievementsBufferSize = 3;
    }

    RKAchievementsReporter& reporter()
    {
        if (!reporter_) {
            network_.emplace(
                GameNetworkServices{lib().settings, engine().gameService(), engine().console},
                RKGameNetworkConfig{.achievements = {{"ach.First", {"gc.first"}}, {"ach.Second", {"gc.second"}}}});
            reporter_.emplace(AchievementsReporterServices{engine().runtime, *network_, lib().fb});
            manager();
        }
        return *reporter_;
    }

    // The reporter was given a reference to the network, so it goes first. Both go before the
    // library, whose settings and fb they were built on.
    void shutDown() override
    {
        reporter_.reset();
        network_.reset();
        AchievementsFixture::shutDown();
    }

    test::ScriptedGameService& service = test::ScriptedGameService::installIn(engine());
    test::ScriptedSocialNetwork& social = test::ScriptedSocialNetwork::installIn(engine());

private:
    std::optional<RKGameNetwork> network_;
    std::optional<RKAchievementsReporter> reporter_;
};

TEST_F(RKAchievementsReporterTest, CompletionsUnlockOnTheServiceWithTheManagersBannerFlag)
{
    reporter();
    complete({0});
    manager().setShowBanner(false);
    complete({1});
    manager().updateLevel();
    wait(100);
    EXPECT_THAT(service.calls, ElementsAre("init", "unlock gc.first 100 banner", "unlock gc.second 100 quiet"));
    // Nobody logged in, so nothing was published.
    EXPECT_TRUE(social.calls.empty());
}

TEST_F(RKAchievementsReporterTest, APlayerWhoLoggedInPublishesTheAchievementsThatHaveAnAddress)
{
    reporter();
    lib().fb.login();
    wait(1000);
    social.calls.clear();
    social.answers["me/achievements"] = R"({"id":"1"})";

    // Three achievements complete in this test, but First has no address, so two posts are
    // expected and the last one is for the third achievement.
    complete({1, 0});
    manager().postEvent("untracked", 1);
    wait(1000);
    // Publishing asks for the permission to publish first.
    EXPECT_EQ(std::ranges::count(social.calls, "POST me/achievements"), 2);
    EXPECT_EQ(social.lastParams.at("achievement"), "https://x.example/");
}

TEST_F(RKAchievementsReporterTest, AfterShutdownNothingIsReported)
{
    reporter().shutdown();
    complete({0});
    wait(100);
    EXPECT_THAT(service.calls, ElementsAre("init"));
    // Two calls in all mean that the completion missed during the shutdown is not sent late and
    // that starting again adds no second "init".
    reporter().init();
    complete({1});
    wait(100);
    EXPECT_EQ(service.calls.size(), 2u);
}

} // namespace
} // namespace rk
