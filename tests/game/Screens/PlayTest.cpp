/*
 * Plays single levels and checks the rules: notes and phrases, the clock and its penalties,
 * pauses, wins and losses. The tests tap right or wrong gloops through the player, let time pass,
 * and compare the game's state with the sounds heard, the hits sent and the progress saved.
 * Seconds left are in seconds, while waits are in milliseconds. Much depends on moments close to a
 * limit, such as a suspend in the last tick or a note just before the end, so the order of taps
 * and waits matters.
 */
#include "support/PlayerTest.hpp"

#include <fmt/format.h>

namespace game {
namespace {

using engine::TouchPhase;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class PlayTest : public test::PlayerTest {
protected:
    double clock() { return game().secondsLeft(); }
    double penalty() { return app().catalogue.constants().secondLostPerError; }
    const Song& song() { return *findSong(game().level().config.song); }
    // The game counts phrases from 1 and the song from 0.
    int phraseLength() { return static_cast<int>(song()[game().currentPhraseIndex() - 1].size()); }

    long glowingGloops() { return std::ranges::count_if(player().gloops(), &Gloop::isGlowing); }

    /// The test plays the sea's part, and moves a gloop to where it needs one.
    engine::Point moveGloop(bool isRight, engine::Point place)
    {
        const auto gloops = game().wave()->gloops();
        // Takes the first gloop that is right, or wrong, for the present goal. The wave must hold
        // one, as the result is dereferenced at once.
        Gloop& gloop = **std::ranges::find(gloops, isRight, [&](Gloop* g) { return g->isCorrect(game().goal()); });
        // Moves by the distance between the middles, so that the touch area and not the gloop's
        // origin ends up at the place.
        gloop.translate(place - drive::centerOf(gloop.touchArea()));
        return place;
    }

    void playAllButTheLastNote()
    {
        // Stops with the last note of the last phrase still to play. In a song of three phrases
        // that ends with four notes, that is phrase 3, note 4.
        while (game().currentPhraseIndex() < std::ssize(song()) || game().currentNoteIndex() < phraseLength())
            player().tapRightGloop();
    }

    // The clock must still show more than the seconds asked for.
    void waitUntilSecondsLeft(double seconds) { wait((clock() - seconds) * 1000); }
};

TEST_F(PlayTest, PlayBeginsAfterTheIntroWithTheWholeTimeOnTheClock)
{
    player().openLevel(1, 1);
    player().press("btPlay");
    player().waitFor("Game");
    // Play begins between 1850 and 1910 ms after the game's screen has come.
    wait(1850);
    EXPECT_FALSE(game().isActive());
    wait(60);

    const LevelConfig& rules = game().level().config;
    const int seconds = static_cast<int>(rules.time);
    EXPECT_EQ(player().gloops().size(), rules.maxElements);
    // Minutes and seconds have two digits each: 75 seconds read "01:15".
    EXPECT_THAT(player().texts(), Contains(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60)));
    EXPECT_EQ(tracker->views.back(), "GameLevel-Pack1-Level1");
}

TEST_F(PlayTest, WrongTapCostsSecondsAndRestartsThePhrase)
{
    startLevel(1, 1);
    tapRightGloops(2);
    const double before = clock();

    player().tapWrongGloop();

    // The tolerance leaves room for the time that passes during the tap itself.
    EXPECT_NEAR(clock(), before - penalty(), 0.15);
    EXPECT_EQ(game().currentNoteIndex(), 1);
    // After a mistake the gloops of the whole phrase glow as a hint, until the next right tap puts
    // them out.
    EXPECT_EQ(glowingGloops(), phraseLength());
    EXPECT_THAT(sounds.back(), StartsWith("snd_ingame_wrong_gloop"));

    tapRightGloops(1);
    // The same sound as the very first tap shows that the phrase starts again at its first note.
    EXPECT_EQ(sounds.back(), sounds.front());
    EXPECT_EQ(glowingGloops(), 0);
}

TEST_F(PlayTest, ATouchFallsThroughAWrongGloopToARightOneAndOpenWaterCostsNothing)
{
    startLevel(1, 1);
    // The inner call runs first and returns its place, so both gloops lie on the same spot when
    // the tap comes.
    tap(moveGloop(false, moveGloop(true, {160, 240})));
    tap({160, -500});

    EXPECT_EQ(game().currentNoteIndex(), 2);
    EXPECT_EQ(game().errors(), 0);
}

TEST_F(PlayTest, AWrongGloopOverThePauseButtonIsForgotten)
{
    startLevel(1, 1);
    // Clears the others away from the button, so that the tap there meets just the wrong gloop.
    for (Gloop* gloop : game().wave()->gloops())
        gloop->setPosition({});
    tap(moveGloop(false, *player().reach("btPause")));
    player().waitFor("ContentPause");
    wait(300);
    tap({5, 5});
    player().press("btResume");
    player().waitFor("Game");
    // A wrong tap still remembered from before the pause would be counted by now.
    tap({5, 5});

    EXPECT_EQ(game().errors(), 0);
}

TEST_F(PlayTest, TheLastSecondsAreCountedAloudAndThenTheLevelIsLost)
{
    startLevel(1, 1);
    player().tapWrongGloop();
    player().waitUntil(
        "the end", [&] { return !game().isActive(); }, 300'000);
    // The first sound is that of the wrong tap, which has several variants. Then come six cues,
    // one for each second from 6 down to 1.
    EXPECT_THAT(sounds, ElementsAre(testing::_, "snd_ingame_time_countdown_01", "snd_ingame_time_countdown_01",
                                    "snd_ingame_time_countdown_02", "snd_ingame_time_countdown_02",
                                    "snd_ingame_time_countdown_03", "snd_ingame_time_countdown_03",
                                    "snd_ingame_times_up", "snd_endlevel_game_over"));

    suspendAndResume(); // Refused: the way out must not freeze.
    // The card is still away after 1780 ms and is there 450 ms later, although a suspend came
    // between the end and the card.
    wait(1780);
    EXPECT_THAT(player().surface(), ElementsAre());
    wait(450);
    EXPECT_EQ(player().screen(), "ContentGameOverLevelLose");
    EXPECT_THAT(hits("Game Level Finished"), ElementsAre("Mistakes <5", "Lost"));
    EXPECT_EQ(savedSettings()["PlayCount"], 1);
    EXPECT_TRUE(level(1, 2).locked());
}

TEST_F(PlayTest, TheCuesThatAPenaltyJumpsOverFollowOneATick)
{
    startLevel(1, 1);
    // From 6.55 s left, a penalty of about 2 s jumps over the cues of 6 and 5 s, and not over that of 4.
    ASSERT_NEAR(penalty(), 2, 0.2);
    std::vector<double> heardAt; // The seconds left as each cue began.
    const engine::Subscription hearing = engine().audio.began().subscribe([&](std::string_view file) {
        if (file.find("countdown") != std::string_view::npos)
            heardAt.push_back(clock());
    });
    waitUntilSecondsLeft(6.55);
    // About 6.55 - 2 = 4.55 seconds, which lies past the cues of 6 and 5.
    const double penalized = clock() - penalty();

    player().tapWrongGloop();
    waitUntilSecondsLeft(3.9);

    ASSERT_EQ(heardAt.size(), 3);
    // The cue of 6 sounds at once, and that of 5 a tick of 0.1 s later, so the two do not sound
    // together. The cue of 4 keeps its own time, at most about a tick late.
    EXPECT_NEAR(heardAt[0], penalized, 0.001);
    EXPECT_NEAR(heardAt[0] - heardAt[1], 0.1, 0.02);
    EXPECT_LT(heardAt[2], 4);
    EXPECT_GT(heardAt[2], 4 - 0.12);
}

TEST_F(PlayTest, ALastNoteThatCameInTimeWins)
{
    startLevel(1, 1);
    playAllButTheLastNote();
    // Less time is left than the way to the card takes, so the last note itself must stop the
    // countdown.
    waitUntilSecondsLeft(0.25);
    tapRightGloops(1);
    player().waitFor("ContentGameOverLevelWin");

    EXPECT_THAT(sounds, Not(Contains("snd_ingame_times_up")));
    EXPECT_EQ(level(1, 1).stars(), 1);
    EXPECT_THAT(hits("Game Level Finished"), ElementsAre("Earned Stars 1", "Score <1000", "Won"));
}

TEST_F(PlayTest, AWinIsSavedBeforeItsCardComes)
{
    startLevel(1, 1);
    player().playTune(5);
    // Shuts down right after the last note, so the stars checked below can only come from what was
    // saved by then.
    shutDown();

    EXPECT_EQ(level(1, 1).stars(), 3);
    EXPECT_FALSE(level(1, 2).locked());
}

TEST_F(PlayTest, APauseStopsTheClockAndHoldsTheWin)
{
    startLevel(1, 1);
    playAllButTheLastNote();
    tapRightGloops(1);
    // The win is already certain but its card has not come, so the pause falls between the two and
    // must hold the card back.
    wait(200);
    player().press("btPause");
    const double left = clock();
    wait(10'000);
    EXPECT_EQ(player().screen(), "ContentPause");
    EXPECT_EQ(clock(), left);

    player().press("btResume");
    player().waitFor("ContentGameOverLevelWin");
}

TEST_F(PlayTest, ASuspendThatOvertakesThePauseButtonPausesOnce)
{
    startLevel(1, 1);
    player().press("btPause");
    // The button and both suspends ask for a pause. One press of resume must be enough to get
    // back, so they may not stack up.
    suspendAndResume();
    suspendAndResume();
    player().press("btResume");
    wait(2000);

    EXPECT_EQ(player().screen(), "Game");
    EXPECT_TRUE(player().reach("btPause"));
    tapRightGloops(1);
    EXPECT_EQ(game().currentNoteIndex(), 2);
}

TEST_F(PlayTest, APauseThatFindsTheTimeUpEndsTheLevel)
{
    startLevel(1, 1);
    player().waitUntil(
        "the last tick", [&] { return clock() < 0.09; }, 300'000);
    // Moves the clock on by 95 ms without a frame. Less than 90 ms were left, so the suspend is
    // the first to find the time up.
    engine().clock.set(engine().clock.now() + 95, engine().clock.wallTime());
    suspendAndResume();

    EXPECT_THAT(player().underwater(), Not(Contains("ContentPause")));
    player().waitFor("ContentGameOverLevelLose");
}

TEST_F(PlayTest, TheIntroCanBePausedResumedAndRetried)
{
    player().openLevel(1, 1);
    player().press("btPlay");
    player().waitFor("Game");
    suspendAndResume();
    player().press("btResume");
    // Well short of the intro's length, so the second pause interrupts it as well.
    wait(500);
    suspendAndResume();
    player().press("btRetry");

    player().waitFor("ContentPreGame");
    EXPECT_THAT(player().underwater(), ElementsAre("Game", "ContentPreGame"));
    player().startPlay();
}

TEST_F(PlayTest, RetryFromUnderAClosingTutorialLeavesOneNewGameAndCountsTheReplay)
{
    startLevel(4, 2);
    player().press("btPause");
    player().press("btTutorial");
    wait(400);
    for (int page = 0; page < 4; ++page)
        tap({160, 240});
    // The last tap has just begun to close the tutorial, so the retry comes from the pause card
    // beneath it.
    player().press("btRetry");

    player().startPlay();
    EXPECT_EQ(std::ranges::count(player().underwater(), "Game"), 1);
    player().goToTitle();
    EXPECT_THAT(hits("Game"), ElementsAre("Replay Count <5"));
}

TEST_F(PlayTest, EveryWaveHoldsAsManyRightGloopsAsItsPhraseHasNotesLeft)
{
    // The first pair is spelled out to give the braced ones after it their type.
    for (const auto& [pack, index] : {std::pair(2, 5), {3, 9}, {4, 9}, {5, 9}}) {
        startLevel(pack, index);
        for (int tap = 0; tap < 25; ++tap) {
            // The thirteenth tap is wrong, so the rule is also checked on a phrase that starts
            // again.
            tap == 12 ? player().tapWrongGloop() : player().tapRightGloop();
            const auto right =
                std::ranges::count_if(player().gloops(), [&](auto* g) { return g->isCorrect(game().goal()); });
            // The current note is still to play, hence the 1: at note 2 of 5, four right gloops
            // must be there.
            ASSERT_EQ(right, phraseLength() - game().currentNoteIndex() + 1) << pack << "-" << index;
        }
        player().goToTitle();
    }
}

TEST_F(PlayTest, AGoalChangeDuringAnotherLeavesOnlyTheNewGoalInTheGlass)
{
    // With color as the sole objective and a single shape, goals can differ in nothing but their
    // color.
    const LevelConfig rules{.objectives = {GoalKind::color},
                            .colors = {GloopColor::red, GloopColor::green, GloopColor::blue},
                            .shapes = {GloopShape::tri}};
    auto& objective = stage().add<Objective>(lib(), rules);
    objective.gameObject_start();
    objective.showNextObjective();

    for (int change = 0; change < 3; ++change) {
        const Goal before = objective.goal();
        // The changes come 100 ms apart, each before the last has finished its show. The goal
        // itself must be new as soon as the call returns.
        objective.change([&] { objective.showNextObjective(); });
        EXPECT_NE(objective.goal(), before);
        wait(100);
    }
    wait(1000);

    // The glass, its flash, the goal and the next preview.
    ASSERT_EQ(objective.numChildren(), 4);
    const auto& picture = dynamic_cast<engine::Group&>(objective.child(2));
    EXPECT_EQ(picture.position(), objective.child(0).position());
    EXPECT_EQ(dynamic_cast<engine::Shape&>(picture.child(0)).fillColor(), rgbOf(*objective.goal().color));
}

} // namespace
} // namespace game
