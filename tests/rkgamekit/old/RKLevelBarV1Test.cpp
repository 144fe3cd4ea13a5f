/*
 * Moves a level bar along by waiting for frames and checks the fill's position, the label and the
 * number of channels playing. The bar is busy while its fill moves, and calls made meanwhile wait
 * in a buffer that the end of a move may run. Because the first fill counts as a move, most tests
 * wait a frame before their own calls.
 */
#include "rkgamekit/old/StyleV1Test.hpp"
#include "support/Recording.hpp"

namespace test {
namespace {

// The tests hand the bar the addresses of these two, and as constants of the namespace they
// outlast it.
const rk::SoundInfo kBarHum{.file = "hum.wav"};
const rk::SoundInfo kBarChime{.file = "chime.wav"};

/// How far the fill gets in a frame.
constexpr double kFrameSlack = 3;

class RKLevelBarV1Test : public StyleV1Test {
protected:
    /// A red bar of 200 x 20 into which a green fill slides, two units for each per cent.
    rk::LevelBarV1& addBar(double percent)
    {
        writePicture("red.png", {"r"});
        writePicture("green.png", {"g"});
        writePicture("mask.png", {"wwwwwwwwww"}, 20);
        writeWav(resources.path() / kBarHum.file, 5000, steady(0.1));
        writeWav(resources.path() / kBarChime.file, 5000, steady(0.1));
        const rk::LevelBarStyle look{.text = rk::TextStyle{.size = 10},
                                     .background = {.name = "red.png", .width = 200, .height = 20},
                                     .fill = {.name = "green.png", .width = 200, .height = 20},
                                     .mask = "mask.png"};
        // With the fill's x running from 0 to 200, 40 per cent lies at 80.
        return stage().insert(v1().newLevelBar({.style = look, .initialPercent = percent, .minX = 0, .maxX = 200}));
    }

    int soundsPlaying()
    {
        int count = 0;
        for (engine::Channel channel = 1; channel <= engine::Audio::kChannelCount; ++channel)
            count += engine().audio.isChannelPlaying(channel);
        return count;
    }
};

TEST_F(RKLevelBarV1Test, TheFirstFillIsAMoveSoACallMadeAtOnceWaitsForTheNextFrame)
{
    rk::LevelBarV1& bar = addBar(40);
    EXPECT_TRUE(bar.isBusy());
    // The percentage is the goal of the move and is set before the fill gets there.
    EXPECT_EQ(bar.currentPercent(), 40);
    bar.setPercentComplete(30);

    wait(kFrame);
    EXPECT_NEAR(bar.fill().x, 80, 1e-6);
    EXPECT_TRUE(bar.isBusy());
    wait(kFrame);
    EXPECT_NEAR(bar.fill().x, 60, 1e-6);
    EXPECT_FALSE(bar.isBusy());
}

TEST_F(RKLevelBarV1Test, TheFillRisesAPointIn12MsAndDropsAtTheNextFrame)
{
    rk::LevelBarV1& bar = addBar(0);
    wait(kFrame);

    bar.setPercentComplete(50);
    wait(300);
    // Fifty points at 12 ms each take 600 ms, so half of that time brings 25 points, or 50 units.
    EXPECT_NEAR(bar.fill().x, 50, kFrameSlack);
    wait(300);
    EXPECT_NEAR(bar.fill().x, 100, 1e-6);
    bar.setPercentComplete(100);
    wait(600);
    EXPECT_NEAR(bar.fill().x, 200, 1e-6);

    bar.setPercentComplete(10);
    wait(kFrame);
    EXPECT_NEAR(bar.fill().x, 20, 1e-6);
}

TEST_F(RKLevelBarV1Test, ALevelUpFillsTheBarShowsTheLevelAndStartsAgainFromEmpty)
{
    rk::LevelBarV1& bar = addBar(60);
    wait(kFrame);
    std::string labelAtCallback;
    bar.levelUp(4, [&] { labelAtCallback = bar.levelTextLabel().text(); });

    wait(440);
    EXPECT_EQ(bar.levelTextLabel().text(), "LEVEL 01");
    // The remaining 40 points take 480 ms. After 440 ms the fill has risen about 36.7 points to
    // 96.7 per cent, or 193 units, and the label still shows the old level.
    EXPECT_NEAR(bar.fill().x, 193, kFrameSlack);
    wait(60);
    // The label changes before the callback runs, while the fill goes back to the start
    // afterwards.
    EXPECT_EQ(labelAtCallback, "LEVEL 04");
    wait(kFrame);
    EXPECT_NEAR(bar.fill().x, 0, 1e-6);
    EXPECT_EQ(bar.currentPercent(), 0);
}

TEST_F(RKLevelBarV1Test, CallsThatWaitRunInTurnButAFillWithACallbackRunsNoneOfThem)
{
    rk::LevelBarV1& bar = addBar(0);
    std::vector<double> reached;
    bar.setPercentComplete(20, [&] { reached.push_back(bar.fill().x); });
    bar.setPercentComplete(50);
    bar.setPercentComplete(70);

    wait(2000);
    // The first fill had no callback and ran the 20, whose callback left the rest waiting.
    EXPECT_EQ(reached, (std::vector<double>{40}));
    EXPECT_FALSE(bar.isBusy());

    // The bar is free, so the 30 starts at once. It has no callback, so its end runs the waiting
    // 50 and that one the 70, which lies at 140.
    bar.setPercentComplete(30);
    wait(3000);
    EXPECT_NEAR(bar.fill().x, 140, 1e-6);
    EXPECT_FALSE(bar.getCallbackFromActionBuffer());
}

TEST_F(RKLevelBarV1Test, AFillsSoundStopsAfterTheNextCallHasStartedSoTheSameSoundIsCutShort)
{
    rk::LevelBarV1& bar = addBar(50);
    wait(kFrame);
    bar.setPercentComplete({.percent = 60, .sound = &kBarHum});
    bar.levelUp({.level = 2, .sound = &kBarChime, .barSound = &kBarHum});
    // The first fill takes 120 ms for its ten points, so the level up is still waiting and only
    // the hum plays.
    wait(60);
    EXPECT_EQ(soundsPlaying(), 1);

    // The level up started the hum again, and the end of the first fill stopped it.
    wait(240);
    EXPECT_EQ(soundsPlaying(), 0);
    wait(1000);
    // The level up's fill ended about 600 ms after the first call, so the sound heard now is the
    // chime.
    EXPECT_EQ(soundsPlaying(), 1);
    bar.stop();
    EXPECT_EQ(soundsPlaying(), 0);
}

} // namespace
} // namespace test
