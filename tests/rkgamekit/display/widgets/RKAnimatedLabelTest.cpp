/*
 * Lets measured spans of time pass over an animated label on a test stage, then compares its
 * place, scale and alpha and counts its callbacks. Each test builds a label through show(), and
 * most then play it with counting(), whose closure raises the counter held by the fixture. The
 * waits are fractions of kAnimationTime, so they fit only while that constant equals the label's
 * own duration.
 */
#include "rkgamekit/display/widgets/RKAnimatedLabel.hpp"

#include "rkgamekit/display/texts/StyledText.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

constexpr double kAnimationTime = 500;
const rk::TextStyle kLabelStyle{.font = "magical", .size = 24, .color = kRed};
const rk::TextStyle kLabelShadowStyle{.font = "magical", .size = 24, .color = kBlue};

class RKAnimatedLabelTest : public SheetTest {
protected:
    rk::RKAnimatedLabel& show(rk::AnimatedLabelOptions options)
    {
        // An empty label is replaced here, so a test cannot show one without text through this
        // helper.
        if (options.label.empty())
            options.label = "Groovy!";
        options.defaultStyle = kLabelStyle;
        return stage().add<rk::RKAnimatedLabel>(lib().style, lib().tweens, lib().screen, options);
    }

    std::function<void()> counting()
    {
        return [this] { ++callbacks; };
    }

    int callbacks = 0;
};

TEST_F(RKAnimatedLabelTest, ItStandsOnTheScreensCentreWithItsShadowBehind)
{
    const auto& plain = show({});
    EXPECT_EQ(plain.position(), lib().screen.center());
    EXPECT_EQ(plain.shadow(), nullptr);
    EXPECT_EQ(plain.numChildren(), 1U);

    const auto& shadowed = show({.shadowStyle = kLabelShadowStyle, .x = 100, .y = 50});
    EXPECT_EQ(shadowed.position(), (engine::Point{100, 50}));
    ASSERT_NE(shadowed.shadow(), nullptr);
    EXPECT_EQ(&shadowed.child(0), shadowed.shadow());
    // y grows downwards, so the shadow lies one unit to the left of the text and one below it.
    EXPECT_EQ(shadowed.shadow()->position() - shadowed.label().position(), (engine::Point{-1, 1}));
    EXPECT_EQ(shadowed.shadow()->text(), "Groovy!");
}

TEST_F(RKAnimatedLabelTest, PlayRisesGrowsAndFadesOutThenCallsBackOnceAndStaysInItsParent)
{
    auto& label = show({.y = 200});
    label.play(counting());
    wait(kAnimationTime / 2);
    EXPECT_GT(label.alpha, 0);
    EXPECT_LT(label.alpha, 1);
    EXPECT_EQ(callbacks, 0);

    // The extra frame carries the clock past 500, so the end is reached even if the frames do not
    // add up to it exactly.
    wait(kAnimationTime / 2 + kFrame);
    EXPECT_DOUBLE_EQ(label.y, 180);
    EXPECT_DOUBLE_EQ(label.xScale, 1.2);
    EXPECT_DOUBLE_EQ(label.yScale, 1.2);
    EXPECT_EQ(label.alpha, 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(label.parent(), &stage());

    // The callback was used up when the animation ended, so completing once more by hand finds
    // nothing to call.
    label.onCompleteAnimation();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RKAnimatedLabelTest, StopCallsBackAtOnceAndTheCancelledAnimationNeverAgain)
{
    auto& label = show({.y = 200});
    label.play(counting());
    wait(kAnimationTime / 5);
    label.stop();
    EXPECT_EQ(callbacks, 1);
    const double stoppedAt = label.y;
    wait(kAnimationTime);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(label.y, stoppedAt);
}

TEST_F(RKAnimatedLabelTest, ASecondPlayReplacesTheCallbackWhichTheFirstAnimationToEndCalls)
{
    auto& label = show({.y = 200});
    int first = 0;
    label.play([&] { ++first; });
    wait(kAnimationTime / 2);
    label.play(counting());
    // The first animation ends at 500 and the second at 750. This wait ends just after 500, so the
    // one call comes from the first animation, using the callback that the second play() put in.
    wait(kAnimationTime / 2 + kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(callbacks, 1);
    // The second goes on from where the first was, to 20 units above that.
    wait(kAnimationTime);
    EXPECT_EQ(callbacks, 1);
    // The second play() began somewhere between 200 and 180, so ending 20 units higher brings it
    // above 180.
    EXPECT_LT(label.y, 180);
}

TEST_F(RKAnimatedLabelTest, APausedLabelWaitsAndGoesOnWhereItStopped)
{
    auto& label = show({.y = 200});
    label.play(counting());
    wait(kAnimationTime / 2);
    label.pause();
    const double pausedAt = label.y;
    wait(2 * kAnimationTime);
    EXPECT_EQ(label.y, pausedAt);
    EXPECT_EQ(callbacks, 0);

    label.resume();
    wait(kAnimationTime / 2 + 2 * kFrame);
    EXPECT_EQ(callbacks, 1);
    EXPECT_DOUBLE_EQ(label.y, 180);
}

} // namespace
} // namespace test
