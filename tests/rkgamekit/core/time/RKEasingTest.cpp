/*
 * Compares easings built by the combinators with values worked out by hand, then checks a colour
 * transition that uses an easing. An easing is called with the elapsed time, the duration, the
 * start value and the change, and returns the value at that moment.
 */
#include "rkgamekit/core/time/RKEasing.hpp"

#include "engine/display/Rect.hpp"
#include "rkgamekit/core/time/RKColorTransition.hpp"
#include "support/EngineTest.hpp"

namespace rk {
namespace {

using engine::easing::inQuad;
using engine::easing::linear;

TEST(RKEasingTest, EachCombinatorHasItsShape)
{
    // From 10 to 26 in 400 ms, seen at every quarter of the time.
    const std::tuple<const char*, engine::Easing, std::array<double, 5>> cases[] = {
        {"continuous loop", continuousLoop, {10, 18, 26, 18, 10}},
        {"loop", loopEasing(inQuad), {10, 14, 26, 14, 10}},
        {"phase", phaseEasing(linear, 100), {14, 18, 22, 10, 14}},
        {"negative phase", phaseFracEasing(linear, -0.25), {22, 10, 14, 18, 22}},
        {"reverse", reverseEasing(inQuad), {26, 19, 14, 11, 10}},
        {"chopped line", chopEasing(linear, 0.2, 0.6), {10, 14, 18, 22, 26}},
        {"chopped curve", chopEasing(inQuad, 0.5, 1), {10, 13, 10 + 20.0 / 3, 21, 26}},
        {"chopped for another motion", chopEasing1D(linear, 0.2, 0.6, 400, 0, 4), {0, 1, 2, 3, 4}},
        {"zigzag", zigZagEasings(linear, inQuad), {10, 18, 26, 14, 10}},
    };
    // For the chopped curve at 100 ms, inQuad is read at 0.625 and its range from 0.25 to 1 is
    // stretched to the whole: (0.390625 - 0.25) / 0.75 * 16 + 10 = 13. The zigzag plays its second
    // easing backwards, so at 300 ms it gives 10 + 0.25 * 16 = 14. `chopEasing1D` uses the
    // duration, start and change it was built with, not those of the call.
    for (const auto& [name, easing, values] : cases)
        for (int quarter = 0; quarter <= 4; ++quarter)
            EXPECT_NEAR(easing(100 * quarter, 400, 10, 16), values[quarter], 1e-9) << name << " at " << quarter;
}

TEST(RKEasingTest, AChoppedMotionThatGoesNowhereStaysAtItsStart)
{
    // With a change of 0 the piece cut out has no height to scale by, so the start value must come
    // back instead of a division by zero.
    EXPECT_EQ(chopEasing(inQuad, 0, 0.7)(100, 400, 160, 0), 160);
    EXPECT_EQ(chopEasing1D(inQuad, 0, 0.7, 400, 160, 0)(100, 400, 0, 0), 160);
}

using RKColorTransitionTest = test::EngineTest;

TEST_F(RKColorTransitionTest, TheFillFollowsTheEasingAfterTheDelay)
{
    auto& rect = stage().add<engine::Rect>(engine::Size{10, 10});
    bool isDone = false;
    colorTransition(engine().transitions, rect,
                    {.from = {1, 0, 0, 0}, .to = {0, 0, 1, 1}, .delay = 200, .easing = inQuad, .onComplete = [&] {
                         isDone = true;
                     }});

    wait(100);
    // Until the delay is over the rectangle keeps its own colour and does not take on `from`.
    EXPECT_EQ(rect.fillColor(), engine::kWhite);
    wait(600);
    // 700 ms less the delay is half of the transition, where inQuad is at 0.25: red has gone from
    // 1 to 0.75 and alpha from 0 to 0.25.
    EXPECT_NEAR(rect.fillColor().r, 0.75, 1e-6);
    EXPECT_NEAR(rect.fillColor().a, 0.25, 1e-6);
    wait(500);
    EXPECT_EQ(rect.fillColor(), (engine::Color{0, 0, 1, 1}));
    EXPECT_TRUE(isDone);
}

} // namespace
} // namespace rk
