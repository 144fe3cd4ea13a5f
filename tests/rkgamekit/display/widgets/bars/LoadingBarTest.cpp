/*
 * Tests a bar whose fills slide or grow with the value, behind a mask. setValue turns the value
 * into a share of the range, and the chosen animation brings each fill to that share and calls
 * back once for all of them. The tests read the share, the position or scale of the fills and,
 * through shownShare, what can be seen on the screen. addBar writes the pictures and completes the
 * options before it creates the bar, so a test that skips it must write what it needs itself.
 */
#include "rkgamekit/display/widgets/WidgetModules.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

using rk::LoadingBar;
using rk::LoadingBarOptions;

constexpr double kFillWidth = 200;

class LoadingBarTest : public SheetTest {
protected:
    /// A red track of 200 x 20 at (160, 240), into which a green fill of the same size slides from the left, under a
    /// mask of the track's size.
    LoadingBar& addBar(LoadingBarOptions options = {})
    {
        writePicture("track.png", {"r"});
        writePicture("fill.png", {"g"});
        writePicture("cover.png", {"b"});
        writePicture("mask.png", {"wwwwwwwwww"}, 20);
        // A test may choose its own y. The x is not set here and falls to the bar's default, the
        // centre of the screen, which is the 160 that the readings rely on.
        options.y = options.y.value_or(240);
        options.backgroundImage = {.name = "track.png", .width = kFillWidth, .height = 20};
        // The default fill is given a speed because an animated fill without one does not move.
        if (options.fillImages.empty())
            options.fillImages = {{.image = fill(), .speed = 1}};
        options.mask = "mask.png";
        return stage().insert(module()->create(options));
    }

    static rk::ImageDescriptor fill() { return {.name = "fill.png", .width = kFillWidth, .height = 20}; }
    std::shared_ptr<rk::RKLoadingBar> module()
    {
        return lib().loader.require<rk::RKLoadingBar>("rkgamekit.RKLoadingBar");
    }
    /// The share of the track that shows green, read from the screen along its middle.
    double shownShare()
    {
        // The track spans 60 to 260. The loop takes 100 samples two units apart, from 61.5 to
        // 259.5, so each green one counts for one per cent.
        const Screenshot shot(host());
        int green = 0;
        for (int x = 61; x < 260; x += 2)
            green += shot.at({x + 0.5, 240}).g > 0.5;
        return green / 100.0;
    }
};

TEST_F(LoadingBarTest, TheModuleNamesItsTwoAnimations)
{
    EXPECT_EQ(module()->kLoadingBarAnimationMove, "kLoadingBarAnimationMove");
    EXPECT_EQ(module()->kLoadingBarAnimationScale, "kLoadingBarAnimationScale");
    EXPECT_EQ(module(), module()) << "made once, and kept by the library";
}

TEST_F(LoadingBarTest, AValueIsTheSignedShareOfTheRangeAndNeverBelowZero)
{
    // The share is (value - min) / (max - min): 25 in a range from 100 to 0 gives -75 / -100, or
    // 0.75. It is cut off below zero but not above one, and the stored value stays as given except
    // in a range of no width, where it becomes 0.
    const struct {
        double minValue;
        double maxValue;
        double value;
        double percent;
        double storedValue;
    } cases[] = {{0, 100, 50, 0.5, 50},  {0, 100, 150, 1.5, 150}, {0, 100, -20, 0, -20},
                 {100, 0, 25, 0.75, 25}, {100, 0, 120, 0, 120},   {5, 5, 3, 0, 0}};
    for (const auto& [minValue, maxValue, value, percent, storedValue] : cases) {
        LoadingBar& bar = addBar({.maxValue = maxValue, .minValue = minValue});
        int calls = 0;
        bar.setValue(value, false, [&] { ++calls; });
        EXPECT_EQ(bar.percent, percent) << value << " in " << minValue << " to " << maxValue;
        EXPECT_EQ(bar.value, storedValue);
        EXPECT_EQ(calls, 1) << "a range of no width calls back too";
        // An empty fill lies one width to the left of its place: a share of 0.5 gives -200 + 100 =
        // -100, and 1.5 gives 100.
        EXPECT_EQ(bar.fillImages()[0].image.x, -kFillWidth + percent * kFillWidth);
        bar.removeSelf();
    }
}

TEST_F(LoadingBarTest, ARangeOfNoWidthShowsZeroAtOnceAndCallsBackOnceEvenWhenAnimated)
{
    LoadingBar& bar = addBar({.initialValue = 5, .maxValue = 5, .minValue = 5});
    int calls = 0;
    bar.setValue(3, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bar.fillImages()[0].image.x, -kFillWidth);

    // A callback that came late from an animation would raise the count during this wait.
    wait(1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingBarTest, TheFillSlidesInFromTheLeftBehindTheMask)
{
    LoadingBar& bar = addBar({.initialValue = 40});
    EXPECT_EQ(bar.initialX, -kFillWidth);
    EXPECT_EQ(bar.finalX, 0);
    EXPECT_NEAR(shownShare(), 0.4, 0.02);

    // A share of 1.5 puts the fill at 100, so it covers 160 to 360. The mask ends at 260, which
    // leaves only the right half of the track green.
    bar.setValue(150);
    EXPECT_NEAR(shownShare(), 0.5, 0.02) << "an overshoot slides the fill past its end, out of the mask";
    EXPECT_EQ(bar.fillImages()[0].image.x, 100);
}

TEST_F(LoadingBarTest, AnAnimatedFillTakesItsDistanceOverTheSpeedAndCallsBackOnce)
{
    // The 200 units take 200 ms at speed 1 and 100 ms at speed 2. The third fill has no speed, and
    // it must not hold back the callback.
    LoadingBar& bar = addBar({.fillImages = {{.image = fill(), .speed = 1}, {.image = fill(), .speed = 2}, {fill()}}});
    int called = 0;
    bar.setValue(100, true, [&] { ++called; });

    wait(100);
    EXPECT_NEAR(bar.fillImages()[0].image.x, -100, 4);
    EXPECT_NEAR(bar.fillImages()[1].image.x, 0, 1e-6) << "twice as fast: 100 ms";
    EXPECT_EQ(bar.fillImages()[2].image.x, -kFillWidth) << "without a speed it stays";
    EXPECT_EQ(called, 0);
    wait(100 + kFrame);
    EXPECT_EQ(bar.fillImages()[0].image.x, 0);
    EXPECT_EQ(called, 1) << "once, when the last moving image is there";
    wait(500);
    EXPECT_EQ(called, 1);

    bar.setValue(0, false, [&] { ++called; });
    EXPECT_EQ(called, 2) << "once for all the images";
}

TEST_F(LoadingBarTest, ANewValueEndsTheFillStillUnderWay)
{
    // At 0.1 a millisecond the whole way takes 2000 ms, so after 600 ms the first run is still
    // going when the new value replaces it.
    LoadingBar& bar = addBar({.speed = 0.1});
    bool oldArrived = false;
    bar.setValue(100, true, [&] { oldArrived = true; });
    wait(600);
    bar.setValue(10, true);
    // Longer than the first run still needed, so if it had survived, it would have moved the fill
    // on or called back by now.
    wait(3000);

    EXPECT_NEAR(bar.fillImages()[0].image.x, -180, 1e-6);
    EXPECT_FALSE(oldArrived);
    EXPECT_NEAR(shownShare(), 0.1, 0.02);
}

TEST_F(LoadingBarTest, TheScaleAnimationGrowsTheFillFromItsSmallestScale)
{
    // For this animation the speed is in scale per millisecond, and the anchor at 0 keeps the left
    // edge in place while the fill grows to the right.
    LoadingBar& bar = addBar({.fillImages = {{.image = fill(), .speed = 0.001}},
                              .fillAnchorX = 0,
                              .animation = std::string(rk::kLoadingBarAnimationScale)});
    engine::Image& image = bar.fillImages()[0].image;
    EXPECT_EQ(image.xScale, 0.001);
    EXPECT_EQ(image.yScale, 1) << "the orientation has no y, so that axis keeps the full scale";

    bool arrived = false;
    bar.setValue(50, true, [&] { arrived = true; });
    // From 0.001 to 0.5005 at 0.001 a millisecond.
    wait(250);
    EXPECT_NEAR(image.xScale, 0.251, 0.01);
    // The target is 0.001 + 0.5 * 0.999 = 0.5005, which takes 499.5 ms; the two waits add up to
    // 510.
    wait(260);
    EXPECT_NEAR(image.xScale, 0.5005, 1e-9);
    EXPECT_TRUE(arrived);
}

TEST_F(LoadingBarTest, ANegativeOrientationRunsTheOtherWay)
{
    // Along x the run is turned round: it starts one width to the right, less the left inset, at
    // 197, and ends at the right inset of 5, while the scales swap their ends. Along y the part is
    // positive, so it starts one height back at -20 and the scale grows from 0.5 to 1.
    const LoadingBar& bar = addBar({.fillInsetLeft = 3, .fillInsetRight = 5, .minYScale = 0.5, .orientation = {-1, 1}});
    EXPECT_EQ(bar.initialX, -3 + kFillWidth);
    EXPECT_EQ(bar.finalX, 5);
    EXPECT_EQ(bar.initialY, -20);
    EXPECT_EQ(bar.finalY, 0);
    EXPECT_EQ(bar.initialXScale, 1);
    EXPECT_EQ(bar.finalXScale, 0.001);
    EXPECT_EQ(bar.initialYScale, 0.5);
    EXPECT_EQ(bar.finalYScale, 1);
}

TEST_F(LoadingBarTest, AnAnimationIsANameOrAFunctionOfTheCallersOwn)
{
    // The function is called once while the bar is made, with 0, and once for setValue. It passes
    // on half of 0.8, so the fill stands at -200 + 80 = -120, and it is the function that has to
    // hand the completion on.
    std::vector<double> asked;
    LoadingBar& own = addBar({.animation = [&](LoadingBar& bar, double percent, bool animated, auto onComplete) {
        asked.push_back(percent);
        LoadingBar::animateMove(bar, percent / 2, animated, std::move(onComplete));
    }});
    bool called = false;
    own.setValue(80, false, [&] { called = true; });
    EXPECT_THAT(asked, testing::ElementsAre(0, 0.8));
    EXPECT_EQ(own.fillImages()[0].image.x, -120);
    EXPECT_TRUE(called);

    // The share is still updated although nothing is drawn for it, and the initial value of 30
    // does not place the fill either.
    LoadingBar& unknown = addBar({.initialValue = 30, .animation = std::string("kLoadingBarAnimationSpin")});
    called = false;
    unknown.setValue(90, true, [&] { called = true; });
    wait(1000);
    EXPECT_EQ(unknown.percent, 0.9);
    EXPECT_EQ(unknown.fillImages()[0].image.x, 0) << "an unknown name moves nothing, not even at first";
    EXPECT_FALSE(called);
}

TEST_F(LoadingBarTest, PauseResumeAndStopReachEveryFillTween)
{
    LoadingBar& bar = addBar({.fillImages = {{.image = fill(), .speed = 1}, {.image = fill(), .speed = 0.5}}});
    bar.setValue(100, true);
    wait(50);
    bar.pause();
    const double first = bar.fillImages()[0].image.x;
    const double second = bar.fillImages()[1].image.x;
    wait(500);
    EXPECT_EQ(bar.fillImages()[0].image.x, first);
    EXPECT_EQ(bar.fillImages()[1].image.x, second);
    bar.resume();
    // Together with the 50 ms before the pause this makes 100 ms of movement at speed 1; the 500
    // ms in between are not counted.
    wait(50);
    EXPECT_NEAR(bar.fillImages()[0].image.x, -100, 4);
    // The second fill needs 400 ms for its way, so it is stopped well short of its end and would
    // visibly go on if the stop had missed it.
    bar.stop();
    const double stopped = bar.fillImages()[1].image.x;
    wait(1000);
    EXPECT_EQ(bar.fillImages()[1].image.x, stopped);
}

TEST_F(LoadingBarTest, ABarNeedsAFillAndItsMask)
{
    writePicture("fill.png", {"g"});
    EXPECT_EQ(errorOf([&] { module()->create({}); }),
              "ERROR : RKLoadingBar : new - a bar needs at least one fill image");
    EXPECT_EQ(errorOf([&] { module()->create({.fillImages = {{fill()}}, .mask = "none.png"}); }),
              "ERROR : RKLoadingBar : new - cant find mask none.png");
    // A bar with neither a mask nor a place of its own is still made: it goes to the top centre of
    // the screen, and the reference point at the left sets the fill's anchor to 0.
    const auto plain = module()->create({.fillImages = {{fill()}}, .fillReferencePoint = rk::ReferencePoint::topLeft});
    EXPECT_EQ(plain->x, lib().screen.centerX);
    EXPECT_EQ(plain->y, lib().screen.screenTop);
    EXPECT_EQ(plain->fillAnchorX, 0);
    EXPECT_EQ(plain->background(), nullptr);
}

} // namespace
} // namespace test
