/*
 * Drives the screens around a level as a player would, by pressing buttons and letting time pass,
 * and then looks at the texts, sounds, screens and saved settings that result. The helpers carry a
 * test to the level selection or to a result card. Times are in milliseconds, and several checks
 * fall just before and just after a moment in a card's show, so a change to an animation's length
 * can break them. Where a test shuts the game down and uses it again, the second start reads what
 * the first one saved.
 */
#include "support/PlayerTest.hpp"
#include "support/ScriptedSocialNetwork.hpp"
#include "support/server/LoopbackServer.hpp"

#include <fmt/format.h>

namespace game {
namespace {

using engine::TouchPhase;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kTheme = "mus_gloopgroove_menu_theme_loop";

class MenusTest : public test::PlayerTest {
protected:
    // Waits for a button of the selection to be within reach, as a press made during the journey
    // there would be lost.
    void openSelection()
    {
        player().press("btPlay");
        player().waitUntil("the selection", [&] { return player().reach("btNavigateRight").has_value(); });
    }

    void winLevel(int pack, int index)
    {
        startLevel(pack, index);
        player().playTune(5);
        player().waitFor("ContentGameOverLevelWin");
    }

    // Nobody taps, so the level's whole time has to run out. Hence the limit of five minutes for
    // the wait.
    void loseLevel()
    {
        startLevel(1, 1);
        player().waitFor("ContentGameOverLevelLose", 300'000);
    }

    /// How far the text that reads so stands below the middle of the picture just behind it.
    double dropFromHolder(const std::string& words)
    {
        // A missing text is reported as a failure, and the 0 returned merely lets the test go on
        // without dereferencing null.
        const rk::StyledText* text = findText(engine().stage, words);
        EXPECT_NE(text, nullptr) << words;
        if (!text)
            return 0;
        const auto& box = text->parent()->children();
        // Siblings are drawn in order, so the one just before the text is the picture behind it.
        // The text must not be the first child.
        const auto place = std::ranges::find_if(box, [&](const auto& child) { return child.get() == text; });
        return drive::centerOf(*text).y - drive::centerOf(**std::prev(place)).y;
    }

private:
    // Searches depth first and returns the first text that matches exactly, or null when the
    // branch has none.
    static const rk::StyledText* findText(const engine::DisplayObject& object, const std::string& words)
    {
        if (const auto* text = dynamic_cast<const rk::StyledText*>(&object); text && text->text() == words)
            return text;
        if (const auto* group = dynamic_cast<const engine::Group*>(&object))
            for (const auto& child : group->children())
                if (const rk::StyledText* found = findText(*child, words))
                    return found;
        return nullptr;
    }
};

TEST_F(MenusTest, TheStartUpReachesTheTitleAtOnceOnADesktopAndThroughTheBarOnAPhone)
{
    EXPECT_EQ(player().screen(), "ContentHome");
    EXPECT_THAT(sounds, Contains(kTheme));
    host().step();
    EXPECT_THAT(hits("RK-General"), ElementsAre("Experiments Test", "Install Google"));
    // The device is chosen in the config, so the game has to be started anew to see the change.
    shutDown();

    config.device = engine::Device::android();
    player();
    // The bar stands alone at 4.9 s and has given way to the title at 5 s.
    wait(4900);
    EXPECT_THAT(player().texts(), ElementsAre("Loading..."));
    wait(100);
    EXPECT_EQ(player().screen(), "ContentHome");
}

TEST_F(MenusTest, TheBackKeyQuitsOnlyFromTheTitle)
{
    openSelection();
    host().pressKey(engine::kBackKey);
    EXPECT_FALSE(engine().runtime.isExitRequested());

    player().goToTitle();
    host().pressKey(engine::kBackKey);
    EXPECT_TRUE(engine().runtime.isExitRequested());
}

TEST_F(MenusTest, TwoFingersOnTwoLeavingButtonsLeaveOnce)
{
    player();
    wait(3000);
    // Both places are looked up before any touch, since the buttons may be out of reach once the
    // first finger has acted.
    const engine::Point play = *player().reach("btPlay");
    const engine::Point options = *player().reach("btSettings");
    touch(TouchPhase::began, play, 1);
    touch(TouchPhase::began, options, 2);
    // Both buttons are held by now. The first release starts the way out, and the second must not
    // start another.
    touch(TouchPhase::ended, play, 1);
    touch(TouchPhase::ended, options, 2);
    wait(2000);

    EXPECT_THAT(player().surface(), ElementsAre("ContentLevelSelection"));
}

TEST_F(MenusTest, TheSwitchesActAtOnceAndAreKept)
{
    player().press("btSettings");
    player().waitFor("ContentSettings");
    wait(700);
    sounds.clear();
    // The first press sounds and stops the music. The second turns the effects off, so neither it
    // nor the two after it click, and the last brings the theme back. That leaves two sounds in
    // all.
    for (const char* id : {"btMusic", "btSound", "btAlerts", "btMusic"})
        player().press(id);
    EXPECT_THAT(sounds, ElementsAre("snd_general_button_generic", kTheme));
    // The switches are read again from a new start, which proves that they were saved.
    shutDown();

    EXPECT_TRUE(lib().audio.getEnableBgm());
    EXPECT_FALSE(lib().audio.getEnableSfx());
    EXPECT_FALSE(lib().localNotifications.getEnableLocalNotifications());
}

TEST_F(MenusTest, TheLoginRowFollowsTheSocialService)
{
    test::ScriptedSocialNetwork::installIn(engine()).answers["me"] = R"({"name": "Ann"})";
    player().press("btSettings");
    player().waitFor("ContentSettings");
    wait(700);

    player().press("LOGIN");
    wait(500);
    EXPECT_THAT(player().texts(), IsSupersetOf({"Logged in as: Ann", "LOGOUT"}));
    player().press("LOGOUT");
    wait(500);
    EXPECT_THAT(player().texts(), IsSupersetOf({"Log in to Facebook", "LOGIN"}));
}

TEST_F(MenusTest, ASwipeFromALevelButtonTurnsThePageAndALockedLevelStaysShut)
{
    openSelection();
    // 135 is three stars for each of nine levels in five packs.
    EXPECT_THAT(player().texts(), IsSupersetOf({"0/135", "01", "09"}));
    const engine::Point first = *player().reach("01");

    // The swipe begins on the button of level 01, which must take it as a turn of the page and not
    // as a tap.
    drag(first, first - engine::Point{50, 0}, 200);
    wait(500);
    EXPECT_THAT(player().texts(), IsSupersetOf({"10", "LOCKED!"}));
    // The same spot now lies on a page that is locked. No level may open, and the swipe stays the
    // last sound heard.
    tap(first);
    wait(500);

    EXPECT_THAT(player().underwater(), ElementsAre());
    EXPECT_THAT(sounds.back(), testing::StartsWith("snd_level_select_swipe"));
}

TEST_F(MenusTest, EnoughStarsOpenAPackOnce)
{
    Catalogue& catalogue = app().catalogue;
    // Wins levels of the first pack, one after the other, until the stars suffice for the second
    // pack and no further. The third must still be locked at the end.
    for (int index = 1; catalogue.earnedStars() < *catalogue.pack(2).starsToUnlock; ++index)
        catalogue.recordWin(level(1, index), 99'999);

    // The unlocking is reported on the first visit, and the second must not report it again.
    for (int visit = 0; visit < 2; ++visit) {
        player().openLevel(2, 1);
        player().goToTitle();
    }

    EXPECT_THAT(hits("Game"), ElementsAre("Unlocked Pack with Stars Pack 2"));
    EXPECT_TRUE(catalogue.pack(3).locked());
}

TEST_F(MenusTest, NoTouchGetsThroughWhileTheSeaScrolls)
{
    unlock(1, 2);
    openSelection();
    const engine::Point second = *player().reach("02");
    // screen() is empty while the sea scrolls, so this taps until the journey ends. The spot comes
    // from a function because the buttons move or change meanwhile, and each tap has to look them
    // up anew.
    const auto hammer = [&](auto spot) {
        while (player().screen().empty())
            tap(spot());
    };

    tap(second);
    hammer([&] { return drive::centerOf(*player().buttons().back()); });
    EXPECT_THAT(player().underwater(), ElementsAre("Game", "ContentPreGame"));
    EXPECT_THAT(player().texts(), IsSupersetOf({"Level 1-2", "Best: 0", "tap this color:"}));

    player().press("btBack");
    wait(700);
    // Falls into the scroll back to the selection. Had it got through, the level would open again,
    // or a button's sound would follow the theme.
    tap(second);
    wait(200);
    EXPECT_EQ(player().screen(), "ContentLevelSelection");
    EXPECT_EQ(sounds.back(), kTheme);
}

TEST_F(MenusTest, TheBestScoreStandsOnItsHolderAsLowAsTheCardsOtherTexts)
{
    unlock(1, 2);
    player().openLevel(1, 2);
    EXPECT_NEAR(dropFromHolder("Best: 0"), kTextYOffset, 0.01);

    player().startPlay();
    player().playTune(5);
    player().waitFor("ContentGameOverLevelWin");
    // Read as soon as the card comes, before its count reaches the new best score, so the text is
    // still "Best: 0".
    EXPECT_NEAR(dropFromHolder("Best: 0"), kTextYOffset, 0.01);
}

TEST_F(MenusTest, TheWinCardCountsUpLightsTheStarsAndCelebratesANewBest)
{
    startLevel(1, 1);
    // One mistake gives the card something to subtract. The score below allows for exactly one.
    player().tapWrongGloop();
    player().playTune(5);
    const GameConstants& constants = app().catalogue.constants();
    // Whole seconds count: with 42.7 seconds left, 42 are paid for.
    const int bonus = constants.pointsPerExtraSeconds * static_cast<int>(game().secondsLeft());
    const int score = bonus - constants.pointsLostPerError;
    player().waitFor("ContentGameOverLevelWin");
    sounds.clear();

    wait(1400);
    EXPECT_THAT(player().texts(), IsSupersetOf({fmt::format("extra time: +{}", bonus), std::to_string(bonus)}));
    wait(1600);
    EXPECT_THAT(player().texts(), IsSupersetOf({fmt::format("mistakes: -{}", bonus - score), std::to_string(score)}));
    // 5.8 s after the card came, the play is not counted yet. It is at 6 s, once the stars and the
    // new best have had their turn.
    wait(2800);
    EXPECT_FALSE(savedSettings().contains("PlayCount"));
    wait(200);
    EXPECT_EQ(savedSettings()["PlayCount"], 1);
    EXPECT_THAT(player().texts(), Contains(fmt::format("Best: {}", score)));
    // The counting sounds twice, once for the extra time and once for the mistakes.
    EXPECT_THAT(sounds, ElementsAre("snd_results_score_counting", "snd_results_score_counting",
                                    "snd_ingame_results_get_one_star", "snd_ingame_results_get_two_stars",
                                    "snd_ingame_results_get_three_stars", "snd_results_new_best",
                                    "snd_results_button_share_pops"));

    // No social network is installed in this test, so sharing ends in an error message.
    player().press("btFacebook");
    wait(100);
    EXPECT_EQ(engine().alerts.current()->title, "Error");
}

TEST_F(MenusTest, ASharedWinNamesItsScoreAndLevel)
{
    auto& network = test::ScriptedSocialNetwork::installIn(engine());
    network.answers["feed"] = "success?post_id=1";
    winLevel(4, 2);
    // The share button pops up at the end of the card's show, which takes about this long.
    wait(6000);
    player().press("btFacebook");
    wait(500);

    EXPECT_THAT(network.lastParams["description"],
                testing::StartsWith(fmt::format("You scored {} points on Gloop Groove's Pack 4 Level 2!",
                                                app().catalogue.bestScore(level(4, 2)))));
    EXPECT_EQ(engine().alerts.current()->message, "Message posted!");
}

TEST_F(MenusTest, NextLeadsToTheNextPackAndIsHiddenAfterTheLastLevel)
{
    winLevel(4, 9);
    player().press("btNext");
    player().waitFor("ContentLevelSelection");
    wait(600);
    // The fifth pack begins with level 4 * 9 + 1 = 37.
    EXPECT_THAT(player().texts(), Contains("37"));

    winLevel(5, 9);
    wait(2000);
    // With the retry button within reach the card's buttons have come, so a missing next button is
    // not merely late.
    EXPECT_TRUE(player().reach("btRetry"));
    EXPECT_FALSE(player().reach("btNext"));
}

TEST_F(MenusTest, TheLoseCardShowsTheFourRulesAndRetriesThroughTheLevelsTutorial)
{
    loseLevel();
    player().press("btTutorial");
    wait(400);
    // Three taps lead to the last of four pages, which stays until the fourth tap closes the
    // tutorial.
    for (int page = 0; page < 3; ++page)
        tap({160, 240});
    wait(1000);
    EXPECT_EQ(player().screen(), "ContentTutorial");
    tap({160, 240});

    player().press("btRetry");
    wait(800);
    EXPECT_THAT(player().surface(), ElementsAre());
    EXPECT_THAT(player().underwater(), ElementsAre("ContentTutorial"));
}

TEST_F(MenusTest, ALostLevelShowsAnInterstitialThatCanBeClosed)
{
    test::LoopbackServer server;
    server.answer("/ad", {.body = "<h1>Buy</h1>"});
    // The server's address is known only at run time, so the JSON is pieced together around it.
    server.answer("/ads/gloopgroove-ads-and.json",
                  {.body = R"({"networks": [{"name": "html_interstitial", "enabled": true,
        "type": ["interstitial"], "weight": 1, "networkParams": {"requestUrl": ")" +
                           server.url("/ad") + R"("}}],
        "types": {"interstitials": {"GameOverLoseScreen": {"networks": ["html_interstitial"]}}}})"});
    // Must be set before player() starts the game, or the list of ads would be asked for
    // elsewhere.
    config.settings.set("adsHost", server.url());
    player();
    // The list has to arrive before the level is lost. The later wait is for the ad's own page.
    waitForNetwork();

    loseLevel();
    wait(50);
    waitForNetwork();
    wait(500);
    EXPECT_THAT(player().texts(), Contains("Buy"));
    // The ad covers the card, so the menu button comes within reach only when the ad has been
    // closed.
    EXPECT_FALSE(player().reach("btMenu"));

    tap(drive::centerOf(*player().olderButtons().at(0)));
    EXPECT_TRUE(player().reach("btMenu"));
}

} // namespace
} // namespace game
