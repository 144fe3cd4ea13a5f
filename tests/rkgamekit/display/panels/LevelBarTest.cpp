/*
 * Checks a level bar whose fill slides behind a mask, through its position, label, queue of calls
 * and sounds at chosen moments. Calls made while the bar is moving wait their turn, so a test
 * makes several at once and then lets time pass. The moments rest on a pace of about 12 ms for
 * each per cent, as in 30 per cent taking 360 ms.
 */
#include "support/Recording.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

/// How far the fill gets in a frame or two.
constexpr double kSlack = 4;

const rk::SoundInfo kHum{.file = "hum.wav"};
const rk::SoundInfo kChime{.file = "chime.wav"};

class LevelBarTest : public SheetTest {
protected:
    /// A red bar of 100 x 20, into which a green fill slides from the left: one unit for each per cent.
    rk::LevelBar& addBar(double percent)
    {
        writePicture("red.png", {"r"});
        writePicture("green.png", {"g"});
        writePicture("mask.png", {"wwwww"}, 20);
        writeWav(resources.path() / kHum.file, 5000, steady(0.1));
        writeWav(resources.path() / kChime.file, 5000, steady(0.1));
        const rk::LevelBarStyle look{.text = rk::TextStyle{.size = 10},
                                     .background = {.name = "red.png", .width = 100, .height = 20},
                                     .fill = {.name = "green.png", .width = 100, .height = 20},
                                     .mask = "mask.png"};
        return stage().insert(style().newLevelBar({.style = look, .initialPercent = percent, .minX = -100}));
    }

    // Reads where the fill is now, which during a move differs from the bar's currentPercent().
    static double shownPercent(const rk::LevelBar& bar) { return bar.fill().x + 100; }

    int soundsPlaying()
    {
        int count = 0;
        for (engine::Channel channel = 1; channel <= engine::Audio::kChannelCount; ++channel)
            count += engine().audio.isChannelPlaying(channel);
        return count;
    }
};

TEST_F(LevelBarTest, ShowsOnlyThePartOfTheFillThatIsInsideTheMask)
{
    const rk::LevelBar& bar = addBar(40);
    const engine::Bounds track = bar.child(1).contentBounds();

    const Screenshot shot(host());
    EXPECT_EQ(bar.levelTextLabel().text(), "LEVEL 01");
    EXPECT_NEAR(track.xMin - bar.levelTextLabel().contentBounds().xMax, 5, 1e-6);
    // At 40 per cent the fill reaches 60 units out to the left of the track; the mask must hide
    // that part, so black shows here.
    EXPECT_THAT(shot.at({track.xMin - 3, track.center().y}), IsColor(engine::kBlack));
    EXPECT_THAT(shot.at({track.xMin + 38, track.center().y}), IsColor(kGreen));
    EXPECT_THAT(shot.at({track.xMin + 42, track.center().y}), IsColor(kRed));
}

TEST_F(LevelBarTest, SlidesUpJumpsDownAndStandsStillMeanwhile)
{
    rk::LevelBar& bar = addBar(40);
    const engine::Bounds track = bar.child(1).contentBounds();

    bar.setPercentComplete(70);
    // Half of the 360 ms that 40 to 70 takes, so the fill should be half way, at 55.
    wait(180);
    EXPECT_NEAR(shownPercent(bar), 55, kSlack);
    wait(220);
    EXPECT_NEAR(shownPercent(bar), 70, 1e-6);

    bar.setPercentComplete(20);
    wait(2 * kFrame);
    EXPECT_NEAR(shownPercent(bar), 20, 1e-6);
    EXPECT_FALSE(bar.isBusy());
    EXPECT_EQ(bar.child(1).contentBounds(), track);
}

TEST_F(LevelBarTest, CallsWaitTheirTurnAndALevelUpStartsAgainFromEmpty)
{
    rk::LevelBar& bar = addBar(80);
    std::string labelAtCallback;

    // The move to 90 takes 120 ms and the level up must still fill the last 10 per cent, so at 180
    // ms the label is unchanged. The label is set before the callback, which therefore reads the
    // new level.
    bar.setPercentComplete(90);
    bar.levelUp(2, [&] { labelAtCallback = bar.levelTextLabel().text(); });
    bar.setPercentComplete({.percent = 10, .notAnimated = true});
    bar.setPercentComplete(30);
    wait(180);
    EXPECT_EQ(bar.levelTextLabel().text(), "LEVEL 01");
    wait(1000);

    EXPECT_EQ(labelAtCallback, "LEVEL 02");
    EXPECT_NEAR(shownPercent(bar), 30, 1e-6);
    EXPECT_EQ(bar.currentPercent(), 30);
}

TEST_F(LevelBarTest, AMoveWithACallbackLeavesTheQueueAlone)
{
    rk::LevelBar& bar = addBar(0);

    // With a callback, even an empty one, the end of the move does not start the next call: 50
    // stays in the buffer.
    bar.setPercentComplete(10, [] {});
    bar.setPercentComplete(50);
    wait(2000);

    EXPECT_EQ(bar.currentPercent(), 10);
    EXPECT_TRUE(bar.getCallbackFromActionBuffer());
}

TEST_F(LevelBarTest, PauseHoldsAMoveWithItsSoundAndStopForgetsEverything)
{
    rk::LevelBar& bar = addBar(0);
    bar.setPercentComplete({.percent = 100, .sound = &kHum});
    bar.setPercentComplete(5);

    wait(240);
    bar.pause();
    wait(2000);
    EXPECT_NEAR(shownPercent(bar), 20, kSlack);
    EXPECT_EQ(soundsPlaying(), 0);
    bar.resume();
    wait(240);
    EXPECT_EQ(soundsPlaying(), 1);

    bar.stop();
    // Neither the rest of the move nor the waiting call to 5 may run after stop(), so the fill
    // stays near 40, where 480 ms of movement had brought it.
    wait(2000);
    EXPECT_NEAR(shownPercent(bar), 40, kSlack);
    EXPECT_EQ(soundsPlaying(), 0);
    bar.setPercentComplete({.percent = 60, .notAnimated = true});
    wait(100);
    EXPECT_NEAR(shownPercent(bar), 60, 1e-6);
}

TEST_F(LevelBarTest, EachMoveIsHeardForAsLongAsItLasts)
{
    rk::LevelBar& bar = addBar(50);
    bar.setPercentComplete({.percent = 60, .sound = &kHum});
    bar.levelUp({.level = 2, .sound = &kChime, .barSound = &kHum});

    wait(300);
    EXPECT_EQ(soundsPlaying(), 1);
    wait(1000);
    EXPECT_EQ(soundsPlaying(), 1);
    // Stopping the chime leaves silence, which proves that the one sound still playing was the
    // level up's own and that the hum ended with the fill.
    lib().audio.stopSound(kChime);
    EXPECT_EQ(soundsPlaying(), 0);
}

} // namespace
} // namespace test
