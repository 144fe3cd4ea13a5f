/*
 * Drives timers, transitions and easing curves and compares what fired or moved with values worked
 * out by hand. Time is moved on by host().step() and wait(), so the expected moments follow from
 * arithmetic rather than from real waiting. The transition tests share one 10 by 10 rect on the
 * stage and read its properties midway and at the end; the easing test calls the curves directly,
 * without an engine. Errors thrown inside callbacks gather in errors, which the tests that expect
 * them empty again.
 */
#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using TimersTest = test::EngineTest;

TEST_F(TimersTest, FireEarliestFirstAndNeverInTheFrameThatMadeThem)
{
    std::string fired;
    Timers& timers = engine().timers;
    timers.performWithDelay({}, 10, [&] { fired += 'b'; });
    timers.performWithDelay({}, 0, [&] {
        fired += 'a';
        // Already due when it is made, c still waits for the next step; otherwise a timer that
        // renews itself this way could hold up a frame for ever.
        timers.performWithDelay({}, 0, [&] { fired += 'c'; });
    });
    EXPECT_EQ(fired, "");
    host().step();
    EXPECT_EQ(fired, "ab");
    host().step();
    EXPECT_EQ(fired, "abc");
}

TEST_F(TimersTest, FireInTheOrderOfTheirMomentsWhereverTheyLie)
{
    struct Made {
        char name;
        double delay;
        int iterations;
    };
    struct Case {
        std::vector<Made> timers;
        std::string fired;
    };
    // In the first, the timer that came first fires each frame and so comes to lie after the second, which falls due
    // between two of its beats. In the second, one due soon lies after one due late.
    const std::vector<Case> cases = {
        {{{'b', 16, kForever}, {'a', 40, 1}}, "b|b|ab|b|b|b|"},
        {{{'c', 100, 1}, {'b', 10, kForever}, {'a', 40, 1}}, "b|b|ab|b|b|bc|"},
    };
    // In the third frame a, due at 40, comes ahead of b, whose third beat in the first case is at
    // 48. In the second case b has a period of 10 and still gives a single letter a frame.
    for (const Case& row : cases) {
        auto& owner = stage().add<Group>();
        std::string fired;
        for (const Made& made : row.timers)
            engine().timers.performWithDelay(
                owner.lifetime(), made.delay, [&fired, &made] { fired += made.name; }, made.iterations);
        for (int frame = 0; frame < 6; ++frame) {
            host().step();
            fired += '|';
        }
        // Ends the endless b before fired, which its callback holds by reference, goes out of
        // scope.
        owner.removeSelf();

        EXPECT_EQ(fired, row.fired);
    }
}

TEST_F(TimersTest, RepeatWithoutDriftAndEndWithTheirOwner)
{
    int counted = 0;
    int endless = 0;
    auto& owner = stage().add<Group>();
    engine().timers.performWithDelay(
        {}, 25, [&] { ++counted; }, 3);
    engine().timers.performWithDelay(
        owner.lifetime(), 25, [&] { ++endless; }, kForever);

    wait(1000);
    owner.removeSelf();
    wait(1000);

    EXPECT_EQ(counted, 3);
    // 1000 / 25 = 40. Counting each period from the frame that fired, not from the moment that was
    // due, would add the frame's lateness every time and fall short.
    EXPECT_EQ(endless, 40);
}

TEST_F(TimersTest, OneCancelledLongBeforeItsTimeLetsGoOfItsCallbackSoon)
{
    const auto held = std::make_shared<int>();
    std::vector<Connection> timers;
    for (int i = 0; i < 100; ++i)
        timers.push_back(engine().timers.performWithDelay({}, 60'000, [held] {}));

    for (Connection& timer : timers)
        timer.disconnect();
    host().step();
    host().step();

    // Each callback holds a copy of the pointer, so a count of 1 shows that all hundred are
    // destroyed, although timers still holds their connections.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TimersTest, AnObjectScheduledAgainFiresOnlyOnItsLastSchedule)
{
    struct Counted final : Timers::Timer {
        void fire() override { firings.push_back(now()); }

        std::function<double()> now;
        std::vector<double> firings;
    };
    const auto timer = std::make_shared<Counted>();
    timer->now = [this] { return engine().clock.now(); };
    const double start = engine().clock.now();

    // Cut and scheduled again within one frame: the first schedule must not come back to life.
    engine().timers.schedule(timer, 100, kForever);
    timer->connected = false;
    engine().timers.schedule(timer, 150, 2);
    wait(1000);

    ASSERT_EQ(timer->firings.size(), 2U);
    // A tolerance of 20 allows for the frame in which the moment falls, yet rules out 100, where
    // the first schedule would have fired.
    EXPECT_NEAR(timer->firings[0] - start, 150, 20);
    EXPECT_NEAR(timer->firings[1] - start, 300, 20);
    EXPECT_FALSE(timer->isLive());
}

TEST_F(TimersTest, AnExceptionIsReportedAndTheFrameGoesOn)
{
    bool wentOn = false;
    engine().timers.performWithDelay({}, 0, [] { throw Error("broken"); });
    engine().timers.performWithDelay({}, 0, [&] { wentOn = true; });

    host().step();

    EXPECT_TRUE(wentOn);
    EXPECT_THAT(console, ElementsAre("broken"));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
}

class TransitionsTest : public test::EngineTest {
protected:
    Transitions& transitions = engine().transitions;
    Rect& rect = stage().add<Rect>(Size{10, 10});
};

TEST_F(TransitionsTest, ReadTheirStartWhenTheDelayEndsAndLandExactly)
{
    std::vector<double> moments;
    const auto note = [&] { moments.push_back(engine().clock.now()); };
    transitions.to(rect, {.time = 200, .delay = 100, .x = 0.3, .width = 30, .onStart = note, .onComplete = note});
    rect.x = 100.1;

    // x was set after the call but within the delay, so the move starts from 100.1. At 200 it is
    // halfway: (100.1 + 0.3) / 2 = 50.2, and the width is (10 + 30) / 2 = 20.
    wait(200);
    EXPECT_NEAR(rect.x, 50.2, 1e-6);
    EXPECT_NEAR(rect.width(), 20, 1e-6);

    wait(200);
    // Compared for equality, since adding the whole difference to the start could leave a rounding
    // error.
    EXPECT_EQ(rect.x, 0.3);
    EXPECT_THAT(moments, ElementsAre(DoubleNear(100, 1e-6), DoubleNear(300, 1e-6)));
}

TEST_F(TransitionsTest, TheLaterOfTwoOnOnePropertyWins)
{
    transitions.to(rect, {.time = 100, .x = 100});
    transitions.to(rect, {.time = 100, .x = -100});
    wait(100);
    EXPECT_EQ(rect.x, -100);
}

TEST_F(TransitionsTest, PauseKeepsTheTimeLeftAndCancelCallsBackOnceAtOnce)
{
    int cancels = 0;
    Transition move = transitions.to(rect, {.time = 400, .x = 400, .onCancel = [&] { ++cancels; }});
    wait(100);
    move.pause();
    wait(1000);
    move.resume();
    wait(100);
    // 100 before the pause and 100 after it make half of 400; the 1000 spent paused does not
    // count.
    EXPECT_NEAR(rect.x, 200, 1e-6);

    move.cancel();
    move.cancel();
    EXPECT_EQ(cancels, 1);
    wait(500);
    EXPECT_NEAR(rect.x, 200, 1e-6);
}

TEST_F(TransitionsTest, RepeatRunBackFromValuesAndEndSilentlyWithTheirTarget)
{
    rect.y = 10;
    // With delta, y jumps at once to 10 + 50 = 60 and then runs back to 10.
    transitions.from(rect, {.time = 100, .delta = true, .y = 50});
    transitions.to(rect, {.time = 400, .iterations = kForever, .rotation = 360, .onCancel = [] { FAIL(); }});
    EXPECT_EQ(rect.y, 60);

    // Two whole turns of 400 and a quarter of the third, hence 90 degrees.
    wait(900);
    EXPECT_EQ(rect.y, 10);
    EXPECT_NEAR(rect.rotation, 90, 1e-6);

    rect.removeSelf();
    wait(100);
}

TEST_F(TransitionsTest, ValuesOfEveryKindMoveTogetherUnderAnEasingOfTheirOwn)
{
    double level = 0;
    const AnimatedValue own{[&] { return level; }, [&](double value) { level = value; }, 8};
    const auto square = [](double t, double tMax, double start, double delta) {
        return start + delta * (t / tMax) * (t / tMax);
    };
    rect.alpha = 0.5;
    transitions.to(rect, {.time = 100, .easing = square, .x = 40, .alpha = 0.9, .height = 50, .values = {own}});
    rect.y = 20;
    transitions.from(rect, {.time = 100, .delta = true, .y = 40, .width = 20});
    EXPECT_EQ(rect.y, 60);
    EXPECT_EQ(rect.width(), 30);

    // Halfway in time, square has gone a quarter of the way: level 2 of 8, x 10 of 40, alpha 0.5 +
    // 0.1, height 10 + 10. The second transition has no easing set and is at its middle: y 40
    // between 60 and 20, width 20 between 30 and 10.
    wait(50);
    EXPECT_NEAR(level, 2, 1e-9);
    EXPECT_NEAR(rect.x, 10, 1e-9);
    EXPECT_NEAR(rect.alpha, 0.6, 1e-9);
    EXPECT_NEAR(rect.height(), 20, 1e-9);
    EXPECT_NEAR(rect.y, 40, 1e-9);
    EXPECT_NEAR(rect.width(), 20, 1e-9);

    wait(50);
    EXPECT_EQ(level, 8);
    EXPECT_EQ(rect.height(), 50);
    EXPECT_EQ(rect.y, 20);
    EXPECT_EQ(rect.width(), 10);
}

TEST_F(TransitionsTest, AStartThatFailsPartWayMovesOnlyTheValuesThatItRead)
{
    double first = 0;
    double last = 0;
    const AnimatedValue good{[&] { return first; }, [&](double value) { first = value; }, 10};
    const AnimatedValue broken{[]() -> double { throw Error("unreadable"); }, [&](double value) { last = value; }, 10};
    transitions.to(rect, {.time = 100, .x = 100, .values = {good, broken}});

    wait(50);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("unreadable"));
    // good was read before broken threw, so it moves on alone, to 5 of 10; x stays at 0 because
    // its start was not read.
    EXPECT_NEAR(first, 5, 1e-9);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(rect.x, 0);
}

TEST(EasingTest, CurvesPassThroughTheirKnownPoints)
{
    const std::tuple<easing::Curve, double, double> points[] = {
        {easing::inOutQuad, 0.25, 0.125},      {easing::outCubic, 0.5, 0.875},     {easing::inExpo, 0.5, 0.03125},
        {easing::inSine, 0.5, 0.292893},       {easing::outCirc, 0.5, 0.866025},   {easing::outBack, 0.5, 1.087698},
        {easing::inOutBack, 0.25, -0.099682},  {easing::outBounce, 0.5, 0.765625}, {easing::outElastic, 0.15, 1.353553},
        {easing::inOutElastic, 0.4, -0.117462}};
    for (const auto& [curve, time, way] : points) {
        // time and way are fractions of the duration and of the change: inOutQuad at 0.25 is
        // curve(50, 200, 5, 10), which gives 5 + 10 * 0.125 = 6.25.
        EXPECT_NEAR(curve(time * 200, 200, 5, 10), 5 + 10 * way, 1e-4) << time << " " << way;
        // The ends are held tighter than the middle: the plain power 2^-10 for inExpo at 0 would
        // already be about 0.01 off here.
        EXPECT_NEAR(curve(0, 200, 5, 10), 5, 1e-9);
        EXPECT_NEAR(curve(200, 200, 5, 10), 15, 1e-9);
    }
}

} // namespace
} // namespace engine
