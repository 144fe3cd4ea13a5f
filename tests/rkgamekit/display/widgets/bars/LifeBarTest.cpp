/*
 * Tests a life bar made of stacked segments, and its labelled form that also counts the value in
 * text. setValue works out how full each segment should be, then the animation moves one segment
 * after another and calls back at the end. The fixture puts its own animation function between the
 * two, which writes each animated step down with its time before passing it on, so a test can
 * compare the whole chain with a list. Tests of the named animations have to create their bar
 * without that function.
 */
#include "rkgamekit/display/widgets/WidgetModules.hpp"
#include "support/SheetTest.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace test {
namespace {

using rk::LabeledLifeBar;
using rk::LifeBar;
using rk::LifeBarOptions;
using testing::ElementsAre;

// At a speed of one unit a millisecond a whole segment takes 100 ms, and half a segment 50 ms,
// which is where the times in the expected steps come from.
constexpr double kSegmentWidth = 100;

class LifeBarTest : public SheetTest {
protected:
    LifeBarTest()
    {
        writePicture("track.png", {"k"});
        writePicture("red.png", {"r"});
        writePicture("green.png", {"g"});
        writePicture("blue.png", {"b"});
        // Five cells of 20 make a mask of 100 x 20, the size of one segment.
        writePicture("mask.png", {"wwwww"}, 20);
    }

    static rk::ImageDescriptor segment(const char* file)
    {
        return {.name = file, .width = kSegmentWidth, .height = 20};
    }

    /// Three segments of 10 units, 100 x 20 each, at (160, 240), that slide in from the left at a unit a millisecond.
    /// Each step of the animation is written down with its time.
    static LifeBarOptions threeSegments(LifeBarOptions options = {})
    {
        // What is set here replaces the caller's values; the initial value, speed, total and
        // animation pass through untouched.
        options.backgroundImage = segment("track.png");
        options.fillImages = {segment("red.png"), segment("green.png"), segment("blue.png")};
        options.mask = "mask.png";
        options.barValue = 10;
        options.x = 160;
        options.y = 240;
        return options;
    }

    std::shared_ptr<rk::RKLifeBar> module() { return lib().loader.require<rk::RKLifeBar>("rkgamekit.RKLifeBar"); }

    LifeBar& addBar(LifeBarOptions options)
    {
        // Replaces any animation in the options. Steps that are not animated are passed on without
        // being written down, and the completion has to be handed on too, or the chain would stop
        // after its first step.
        options.animation = [this](LifeBar& bar, int segment, double part, bool animated, auto completion) {
            if (animated)
                steps.push_back(fmt::format("{} to {} at {:.0f}", segment, part, engine().clock.now() - started));
            LifeBar::animateMove(bar, segment, part, animated, std::move(completion));
        };
        LifeBar& bar = stage().insert(module()->create(options));
        // Time counts from here, after the bar was made. Placing the initial value writes no step,
        // so nothing is recorded against the older start.
        started = engine().clock.now();
        return bar;
    }

    /// How full each segment stands.
    static std::vector<double> parts(const LifeBar& bar)
    {
        // The share of the way from the empty to the full position: with ends at -100 and 0, an x
        // of -50 gives 0.5.
        std::vector<double> found;
        for (const engine::Image* image : bar.fillImages())
            found.push_back((image->x - bar.initialX) / (bar.finalX - bar.initialX));
        return found;
    }

    std::function<void()> done()
    {
        return [this] { steps.push_back(fmt::format("done at {:.0f}", engine().clock.now() - started)); };
    }

    std::vector<std::string> steps;
    double started = 0;
};

TEST_F(LifeBarTest, TheSegmentsBelowTheValueAreFullAndTheOneThatHoldsItIsPartly)
{
    // With 10 units a segment, 25 is two full ones and half of the third. Values beyond either
    // end, 35 and -5, are clamped in the picture, though the bar still stores them as given.
    const struct {
        double value;
        std::vector<double> parts;
    } cases[] = {{25, {1, 1, 0.5}}, {35, {1, 1, 1}}, {20, {1, 1, 0}},
                 {3, {0.3, 0, 0}},  {0, {0, 0, 0}},  {-5, {0, 0, 0}}};
    LifeBar& bar = addBar(threeSegments());
    EXPECT_EQ(bar.initialX, -kSegmentWidth);
    EXPECT_EQ(bar.finalX, 0);
    for (const auto& [value, expected] : cases) {
        bool called = false;
        bar.setValue(value, false, [&] { called = true; });
        EXPECT_THAT(parts(bar), testing::Pointwise(testing::DoubleNear(1e-9), expected)) << value;
        EXPECT_TRUE(called) << "before it returns";
        EXPECT_EQ(bar.value, value);
    }
    // The recorder notes only animated steps, so an empty list shows that none of the calls above
    // was animated.
    EXPECT_TRUE(steps.empty());

    bar.barValue = 0;
    bar.setValue(25);
    EXPECT_THAT(parts(bar), ElementsAre(0, 0, 0)) << "a bar of no units per segment shows nothing";
}

TEST_F(LifeBarTest, FillingUpBringsOneSegmentAfterAnotherFromTheBottom)
{
    // A value of 5 leaves the first segment half full, so it needs 50 ms, the second 100 and half
    // of the third another 50: done at 200.
    LifeBar& bar = addBar(threeSegments({.initialValue = 5}));
    bar.setValue(25, true, done());
    wait(500);

    EXPECT_THAT(steps, ElementsAre("1 to 1 at 0", "2 to 1 at 50", "3 to 0.5 at 150", "done at 200"));
    EXPECT_THAT(parts(bar), ElementsAre(1, 1, 0.5));
    const Screenshot shot(host());
    // The segments are layers: the half of the top one lies over the full one below it.
    EXPECT_THAT(shot.at({135, 240}), IsColor(kBlue));
    // The bar spans 110 to 210. Half in, the blue segment covers 60 to 160 before masking, so 135
    // is blue and 185 shows the green below.
    EXPECT_THAT(shot.at({185, 240}), IsColor(kGreen));
}

TEST_F(LifeBarTest, EmptyingDownBringsOneSegmentAfterAnotherFromTheTop)
{
    LifeBar& bar = addBar(threeSegments({.initialValue = 25}));
    bar.setValue(5, true, done());
    // The top segment needed 50 ms to go from 0.5 to 0, which leaves 50 of the 100 ms for the
    // middle one: it stands at half.
    wait(100);
    EXPECT_THAT(parts(bar), testing::Pointwise(testing::DoubleNear(0.05), std::vector<double>{1, 0.5, 0}))
        << "the top is empty, the middle one on its way";
    wait(350);

    EXPECT_THAT(steps, ElementsAre("3 to 0 at 0", "2 to 0 at 50", "1 to 0.5 at 150", "done at 200"));
    EXPECT_THAT(parts(bar), ElementsAre(0.5, 0, 0));
}

TEST_F(LifeBarTest, TheSameValueAgainStillTakesItsTurnAndCallsBack)
{
    // The segment is already in place, but the step still runs as an animation of no length. The
    // callback therefore comes with the next frame, at 17 ms, and not inside setValue.
    LifeBar& bar = addBar(threeSegments({.initialValue = 25}));
    bar.setValue(25, true, done());
    EXPECT_THAT(steps, ElementsAre("3 to 0.5 at 0"));
    wait(2 * kFrame);
    EXPECT_THAT(steps, ElementsAre("3 to 0.5 at 0", "done at 17"));
}

TEST_F(LifeBarTest, ANewValueEndsTheChainOfTheLastOne)
{
    LifeBar& bar = addBar(threeSegments());
    // The first chain would go on to fill the middle and top segments. After the second call
    // neither its steps nor its callback may appear, so "done" is expected only once.
    bar.setValue(30, true, done());
    wait(130);
    bar.setValue(5, true, done());
    wait(1000);

    // The middle segment had come a third of its way: it goes back in 33 ms, after a step of no length for the top.
    EXPECT_THAT(steps, ElementsAre("1 to 1 at 0", "2 to 1 at 100", "3 to 0 at 133", "2 to 0 at 150", "1 to 0.5 at 183",
                                   "done at 233"));
    EXPECT_THAT(parts(bar), testing::Pointwise(testing::DoubleNear(1e-9), std::vector<double>{0.5, 0, 0}));
}

TEST_F(LifeBarTest, WithoutASpeedEachStepTakes200Milliseconds)
{
    // Without a speed the time no longer depends on the distance. The value 20 fills two segments
    // exactly, so there are two steps of 200 ms and none for the empty third.
    LifeBar& bar = addBar(threeSegments({.speed = std::nullopt}));
    bar.setValue(20, true, done());
    wait(100);
    EXPECT_NEAR(parts(bar)[0], 0.5, 0.01);
    wait(400);
    EXPECT_THAT(steps, ElementsAre("1 to 1 at 0", "2 to 1 at 200", "done at 400"));
}

TEST_F(LifeBarTest, TheMaskAnimationMovesTheOneSharedMask)
{
    // The bar is created directly, because addBar would replace the named animation with its
    // recorder.
    LifeBarOptions options = threeSegments({.animation = std::string(rk::kLifeBarAnimationMoveMask)});
    options.fillImages = {segment("red.png"), segment("blue.png")};
    LifeBar& bar = stage().insert(module()->create(options));
    bar.setValue(15, true);
    wait(300);

    ASSERT_TRUE(bar.fillGroup().mask);
    // The value 15 fills the first segment and half of the second. The mask starts at -100 for
    // that one and has come half of its 100 units, to -50.
    EXPECT_NEAR(bar.fillGroup().mask->x, -50, 1e-9) << "the part of the second segment";
    const Screenshot shot(host());
    // The mask now covers 60 to 160 on the screen, and the segments have not moved. So blue, the
    // upper layer, shows at 115, and no fill shows at 165.
    EXPECT_THAT(shot.at({115, 240}), IsColor(kBlue));
    EXPECT_THAT(shot.at({165, 240}), IsColor(engine::kBlack));
}

TEST_F(LifeBarTest, AnUnknownAnimationMovesNothingAndCallsNobody)
{
    // The value is stored all the same, but the completion is dropped, so code that waits for it
    // would wait for good.
    LifeBar& bar =
        stage().insert(module()->create(threeSegments({.animation = std::string("kLifeBarAnimationWobble")})));
    bool called = false;
    bar.setValue(25, false, [&] { called = true; });
    EXPECT_EQ(bar.value, 25);
    EXPECT_FALSE(called);
    EXPECT_THAT(parts(bar), ElementsAre(1, 1, 1)) << "where they were made";
}

TEST_F(LifeBarTest, TheModuleNamesItsTwoAnimationsAndABarNeedsASegment)
{
    EXPECT_EQ(module()->kLifeBarAnimationMove, "kLifeBarAnimationMove");
    EXPECT_EQ(module()->kLifeBarAnimationMoveMask, "kLifeBarAnimationMoveMask");
    EXPECT_EQ(errorOf([&] { module()->create({.mask = "mask.png"}); }),
              "ERROR : RKLifeBar : new - a bar needs at least one fill image");
    // Without a mask in the options the bar looks for a default one, whose path the message gives.
    EXPECT_EQ(errorOf([&] { module()->create({.fillImages = {segment("red.png")}}); }),
              "ERROR : RKLifeBar : new - cant find mask assets/General/mask_life_bar");
}

class LabeledLifeBarTest : public LifeBarTest {
protected:
    // The folder is set in the constructor, before a test creates a bar, so that the default mask
    // is looked for there.
    LabeledLifeBarTest()
    {
        // The labelled bar's own mask, in the game's folder of shared pictures.
        libraryConfig.generalResourcesFolder = "shared/";
        std::filesystem::create_directory(resources.path() / "shared");
        writePicture("shared/mask_loading_bar", {"wwwww"}, 20);
    }

    LabeledLifeBar& addLabeled(rk::LabeledLifeBarOptions options)
    {
        options.bar = threeSegments(options.bar);
        // threeSegments has just named a mask; taking it away makes the bar fall back to the
        // shared one written above.
        options.bar.mask.reset();
        options.labelStyle = rk::TextStyle{.size = 12};
        return stage().insert(module()->createLabeled(options));
    }
};

TEST_F(LabeledLifeBarTest, TheLabelShowsTheValueASlashAndTheTotal)
{
    // The total is put into the format once, when the bar is made, while the place for the value
    // stays open to be filled as the value changes.
    LabeledLifeBar& bar = addLabeled({.bar = {.initialValue = 12, .totalValue = 50}});
    EXPECT_EQ(bar.labelFormat, "%d/50");
    EXPECT_EQ(bar.label().text(), "12/50");
    EXPECT_EQ(bar.position(), (engine::Point{160, 240}));
    EXPECT_EQ(bar.fillGroup().mask->size, (engine::Size{100, 20}));
    EXPECT_EQ(&bar.child(bar.numChildren() - 1), &bar.label()) << "on top";

    // Value and total are each formatted first and then put into the outer text. The value 3.25
    // becomes 3.2 because it lies exactly between two results and the even digit wins; the doubled
    // percent sign prints one.
    LabeledLifeBar& custom = addLabeled({.bar = {.totalValue = 7.5},
                                         .labelFormat = "%s of %s",
                                         .valueLabelFormat = "%.1f",
                                         .totalLabelFormat = "%.1f%%"});
    custom.setValue(3.25);
    EXPECT_EQ(custom.label().text(), "3.2 of 7.5%");
    LabeledLifeBar& noTotal = addLabeled({});
    EXPECT_EQ(noTotal.label().text(), "0/0");
}

TEST_F(LabeledLifeBarTest, TheLabelCountsWhileTheBarFillsAndStopsWithIt)
{
    LabeledLifeBar& bar = addLabeled({.bar = {.totalValue = 30}});
    // 20 units are two segments of 100: 200 units at 1.5 a millisecond, counted in steps of 20 ms.
    bar.setValue(20, true);
    // The run takes about 133 ms, so at 60 ms the label should be near 9. The bounds are wide
    // because it counts in steps and not smoothly.
    wait(60);
    const int halfway = std::stoi(bar.label().text());
    EXPECT_THAT(halfway, testing::AllOf(testing::Gt(3), testing::Lt(17)));
    wait(240);
    EXPECT_EQ(bar.label().text(), "20/30");

    bar.setValue(0, true);
    wait(40);
    bar.pause();
    const std::string paused = bar.label().text();
    const std::vector<double> held = parts(bar);
    wait(500);
    EXPECT_EQ(bar.label().text(), paused);
    EXPECT_EQ(parts(bar), held);
    bar.resume();
    wait(40);
    bar.stop();
    const std::string stopped = bar.label().text();
    wait(500);
    EXPECT_EQ(bar.label().text(), stopped);
    // Stopped after about 80 of the 133 ms, the label must not have reached the end; otherwise its
    // standing still would prove nothing.
    EXPECT_NE(stopped, "0/30");
}

} // namespace
} // namespace test
