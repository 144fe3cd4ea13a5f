/*
 * Drives tweens on a test clock: a test starts them with to or from, lets time pass with wait,
 * then compares properties and the log in calls. The box on the stage is the usual object, while
 * Camera and Ball add a target and a velocity for the channels that the box lacks. Later tests
 * step, loop, turn round and cancel tweens by hand, or hand them to a controls object that owns
 * them. The last test needs no library and checks the easing curves as plain functions.
 */
#include "engine/display/Rect.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "support/LibraryTest.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using engine::Point;
using test::kFrame;
using testing::Contains;
using testing::ElementsAre;

constexpr double kClose = 1e-6;
constexpr const char* kMissing = "Transition Warning: Object Missing. Cancelling transition.";

// Keeps each target it is given, so a test can count the writes as well as read the latest. The
// list starts with one point because getTarget reads its back, which an empty list does not have.
struct Camera : TargetAccessors {
    Point getTarget() const override { return targets.back(); }
    void setTarget(Point target) override { targets.push_back(target); }

    std::vector<Point> targets{{10, 20}};
};

// A display object that also has a velocity, so one tween can reach both kinds of channel.
struct Ball : engine::Rect, VelocityAccessors {
    Ball() : Rect({10, 10}) {}
    Point getLinearVelocity() const override { return velocity; }
    void setLinearVelocity(Point value) override { velocity = value; }

    Point velocity{1, 2};
};

// The tweens and the box are references into the library and the stage, so they hold only while
// those live.
struct TweenTest : test::LibraryTest {
    RKTransitionImproved& tweens = lib().tweens;
    engine::Rect& box = stage().add<engine::Rect>(engine::Size{10, 20});
    std::vector<std::string> calls;

    // Copies the name but keeps a pointer to the fixture, so the callback must not run after the
    // test has ended.
    std::function<void()> note(std::string call)
    {
        return [this, call] { calls.push_back(call); };
    }

    // Logs the fraction handed to the callback, not the one asked for; the two differ on the way
    // back of a bounce.
    FractionListener noteAt(double fraction)
    {
        return {fraction, [this](double passed) { calls.push_back(fmt::format("{}", passed)); }};
    }
};

TEST_F(TweenTest, EveryChannelOfADisplayObjectReachesItsOwnValue)
{
    // The mask has to exist before the tween starts, or its five channels would have nothing to
    // move.
    auto& mask = box.mask.emplace();
    tweens.to(box, {.x = 1,
                    .y = 2,
                    .width = 3,
                    .height = 4,
                    .xScale = 5,
                    .yScale = 6,
                    .alpha = 0,
                    .rotation = 8,
                    .maskX = 9,
                    .maskY = 10,
                    .maskScaleX = 11,
                    .maskScaleY = 12,
                    .maskRotation = 13});
    // Half of the default 500 ms on the default straight curve: the height has gone from 20 to 20
    // + (4 - 20) / 2 = 12.
    wait(250);
    EXPECT_NEAR(box.height(), 12, kClose);
    wait(250);
    EXPECT_THAT((std::vector{box.x, box.y, box.width(), box.height(), box.xScale, box.yScale, box.alpha, box.rotation,
                             mask.x, mask.y, mask.xScale, mask.yScale, mask.rotation}),
                ElementsAre(1, 2, 3, 4, 5, 6, 0, 8, 9, 10, 11, 12, 13));
}

TEST_F(TweenTest, VelocitiesAndTargetsMoveWhereTheObjectHasThem)
{
    auto& ball = stage().add<Ball>();
    Camera camera, panning;
    // Only vy is given, so the horizontal velocity keeps its 1.
    tweens.to(ball, {.time = 0, .vy = 7});
    // With delta the values are distances: the target goes from 10, 20 to 11, 22. A Camera has no
    // x, and that channel is passed over.
    tweens.to(camera, {.time = 0, .delta = true, .x = 5, .targetX = 1, .targetY = 2});
    tweens.to(panning, {.time = 0, .targetX = 0});
    // The box has no mask, velocity or target here; those channels are skipped without stopping x.
    tweens.to(box, {.time = 0, .x = 3, .maskX = 1, .vx = 1, .targetX = 1});

    wait(kFrame);

    EXPECT_EQ(ball.velocity, (Point{1, 7}));
    EXPECT_THAT(camera.targets, ElementsAre(Point{10, 20}, Point{11, 22}));
    EXPECT_EQ(panning.getTarget(), (Point{0, 20}));
    EXPECT_EQ(box.x, 3);
}

TEST_F(TweenTest, CurvesLeadThePositionAndTheTargetUnlessTheValuesAreDistances)
{
    // The parameter starts at 1000 and grows by one per millisecond: 1100 after 100 ms and 1500 at
    // the end of the 500 ms, however much longer the wait is.
    const ParametrizedCurve line{.startT = 1000, .curve = [](double t) { return Point{t, -t}; }};
    Camera camera, relative;
    // The curve takes precedence over x = 5, which the box never ends at.
    tweens.to(box, {.x = 5, .parametrizedCurve = line});
    tweens.to(camera, {.parametrizedCurveTarget = line});
    tweens.to(relative, {.delta = true, .parametrizedCurveTarget = line});

    wait(100);
    EXPECT_NEAR(box.x, 1100, kClose);
    wait(1000);
    EXPECT_EQ(box.position(), (Point{1500, -1500}));
    EXPECT_EQ(camera.getTarget(), (Point{1500, -1500}));
    // Still only the initial point: with delta the target curve is left out and nothing is
    // written.
    EXPECT_EQ(relative.targets.size(), 1);
}

TEST_F(TweenTest, FromJumpsAwayAndComesBack)
{
    box.setPosition({100, 100});
    Camera camera;
    // The object jumps at once to the given value and travels back to where it was. With delta the
    // jump is relative, so y becomes 100 + 50 = 150 before any time has passed.
    tweens.from(box, {.x = 0});
    tweens.from(box, {.delta = true, .y = 50});
    tweens.from(camera, {.targetY = 0});
    EXPECT_EQ(box.position(), (Point{0, 150}));
    EXPECT_EQ(camera.getTarget(), (Point{10, 0}));

    wait(500);
    EXPECT_EQ(box.position(), (Point{100, 100}));
    EXPECT_EQ(camera.getTarget(), (Point{10, 20}));
}

TEST_F(TweenTest, CallbacksComeInOrderAndNoFractionIsSkipped)
{
    // The fractions are given out of order and come in rising order. 1.5 lies beyond the end of a
    // pass and is never reported.
    const auto tween = tweens.to(box, {.time = 300,
                                       .delay = 100,
                                       .onStart = note("start"),
                                       .onFrac = {noteAt(0.99), noteAt(0.25), noteAt(1.5)},
                                       .onComplete = note("complete"),
                                       .onStop = note("stop")});
    wait(100);
    // At exactly 100 ms the delay is over but onStart has not run yet.
    EXPECT_THAT(calls, testing::IsEmpty());
    wait(1000);
    EXPECT_THAT(calls, ElementsAre("start", "0.25", "0.99", "complete", "stop"));

    // Cancelling a tween that has already finished calls onStop once more, hence the count of two.
    tween->cancel();
    EXPECT_EQ(std::ranges::count(calls, "stop"), 2);
}

TEST_F(TweenTest, LoopsWaitForTheDelayOnlyOnce)
{
    // A loopCount of 2 means two repeats after the first pass, three passes in all: 200 + 3 * 100
    // = 500 ms.
    tweens.to(box,
              {.time = 100, .delay = 200, .loopCount = 2, .x = 60, .onLoop = note("loop"), .onStop = note("stop")});
    tweens.to(box, {.time = 100, .loopCount = kLoopForever, .y = 60});

    wait(350);
    // 350 ms are the delay, one full pass and half of the second, so x has started over and stands
    // at 30. A second delay would leave it elsewhere.
    EXPECT_NEAR(box.x, 30, kClose);
    wait(150);
    EXPECT_THAT(calls, ElementsAre("loop", "loop", "stop"));
    wait(5050);
    // 5550 ms in total are 55 whole passes and half of another.
    EXPECT_NEAR(box.y, 30, kClose);
}

TEST_F(TweenTest, ABounceRetracesItsWayAndItsFractions)
{
    TweenParams bounce{
        .time = 400, .transition = ImprovedEasingName::inQuad, .loopCount = 1, .loopDirection = LoopDirection::bounce};
    // Copied before transitionBounce is set, so this tween returns on the mirror of inQuad while
    // the other returns on a straight line.
    TweenParams mirrored = bounce;
    mirrored.x = 16;
    mirrored.onFrac = {noteAt(0.25)};
    tweens.to(box, mirrored);
    bounce.transitionBounce = ImprovedEasingName::linear;
    bounce.y = 16;
    tweens.to(box, bounce);

    wait(300);
    // Three quarters of the way out in time: 16 * 0.75 * 0.75 = 9.
    EXPECT_NEAR(box.x, 9, kClose);
    wait(200);
    // 100 ms into the way back. The mirrored curve passes the same 9 as at 300 ms, while the
    // straight one gives 16 - 16 * 0.25 = 12.
    EXPECT_NEAR(box.x, 9, kClose);
    EXPECT_NEAR(box.y, 12, kClose);
    wait(300);
    EXPECT_EQ(box.position(), Point());
    // The mark at 0.25 of the way out is met again at 0.75 of the way back, and the callback gets
    // that number.
    EXPECT_THAT(calls, ElementsAre("0.25", "0.75"));
}

TEST_F(TweenTest, FrozenTimeIsNotCaughtUpAndScaledTimeIsSlower)
{
    tweens.to(box, {.x = 500});
    // Half speed: of the 200 ms that are not frozen this tween uses 100, so y reaches 100 where x
    // reaches 200.
    tweens.to(box, {.y = 500})->timeScale = 0.5;
    wait(100);
    tweens.pauseAll();
    wait(2000);
    tweens.resumeAll();
    wait(100);
    EXPECT_NEAR(box.x, 200, kClose);
    EXPECT_NEAR(box.y, 100, kClose);
}

TEST_F(TweenTest, CancellingAllGoesFromTheNewestAndSurvivesATweenThatCancelsItself)
{
    // Declared ahead of the tween because the callback reads it when it runs, by which time it has
    // been assigned.
    std::shared_ptr<Tween> stubborn;
    tweens.to(box, {.x = 1, .onStop = note("old")});
    // The inner cancel arrives while the outer one is still calling onStop; it must neither
    // recurse without end nor keep the older tween from its turn.
    stubborn = tweens.to(box, {.onStop = [&] { stubborn->cancel(); }});
    tweens.to(box, {.onStop = note("new")});

    tweens.cancelAll();
    wait(500);

    EXPECT_THAT(calls, ElementsAre("new", "old"));
    EXPECT_EQ(box.x, 0);
}

TEST_F(TweenTest, ATweenWhoseObjectIsGoneWarnsOnceAndStops)
{
    auto camera = std::make_unique<Camera>();
    tweens.to(box, {.delay = 1000, .x = 1, .onComplete = note("complete"), .onStop = note("box")});
    // The camera is destroyed inside its own onStart, so the object can vanish between the start
    // and the first write.
    tweens.to(*camera, {.targetX = 1, .onStart = [&] { camera.reset(); }, .onStop = note("camera")});
    box.removeSelf();

    wait(2000);

    // The box stops first although its delay is 1000 ms, so its loss is noticed while it still
    // waits. Its onComplete is not called.
    EXPECT_THAT(calls, ElementsAre("box", "camera"));
    EXPECT_THAT(console, Contains(kMissing).Times(2));
}

TEST_F(TweenTest, ARunningTweenCanBeSteppedLoopedAndTurnedRoundByHand)
{
    const auto there = tweens.to(box, {.time = 1000, .x = 100, .onFrac = {noteAt(0.5)}, .onLoop = note("loop")});
    const auto back = tweens.to(box, {.time = 1000, .transition = ImprovedEasingName::inQuad, .y = 100});

    // Moves the tween to 600 of its 1000 ms at once, which also reports the mark at 0.5 that was
    // jumped over.
    there->step(600);
    EXPECT_NEAR(box.x, 60, kClose);
    EXPECT_THAT(calls, ElementsAre("0.5"));
    there->loop();
    wait(100);
    // The pass has begun again from 0; the tolerance of 2 allows for where the frames fall.
    EXPECT_NEAR(box.x, 10, 2);
    EXPECT_THAT(calls, ElementsAre("0.5", "loop"));

    wait(400);
    back->revert(); // From here on out of 100 towards 0, on the mirror of its easing.
    wait(kFrame);
    // The formula gives 25, which is also where inQuad stood at half time, so turning round causes
    // no jump. The tolerance covers the frame that has passed since.
    EXPECT_NEAR(box.y, 100 - 100 * (1 - (1 - 0.5) * (1 - 0.5)), 4);
    wait(1000);
    EXPECT_NEAR(box.x, 100, kClose);
    EXPECT_NEAR(box.y, 0, kClose);
}

TEST_F(TweenTest, AStepByHandStaysWithinItsPass)
{
    // Before the pass its start, after it its end, and a pass of no time is at its end at once.
    for (const auto& [time, at, x] : {std::tuple{1000.0, -500.0, 0.0}, {1000.0, 2500.0, 100.0}, {0.0, 0.0, 100.0}}) {
        // A tween starts from the current value, so each case has to begin at 0 again.
        box.x = 0;
        const auto tween = tweens.to(box, {.time = time, .transition = ImprovedEasingName::outQuad, .x = 100});
        tween->step(at);
        EXPECT_NEAR(box.x, x, kClose) << "a pass of " << time << " ms at " << at;
        tween->cancel();
    }
}

TEST_F(TweenTest, ControlsReplaceByNameAndReachOnlyTheirOwnTweens)
{
    ImprovedTransitionControls controls;
    controls.startTransition("move", tweens.to(box, {.x = -500, .onStop = note("replaced")}));
    // Reusing the name cancels the first tween, whose onStop is logged at once.
    controls.startTransition("move", tweens.to(box, {.x = 500, .onStop = note("move")}));
    const HandleKey unnamed = controls.startTransition(tweens.to(box, {.y = 500}));
    controls.startTransition(tweens.to(box, {.time = 0, .onStop = note("short")}));
    // Not handed to the controls, so neither their pauses nor their cancelling touch it; it
    // completes its 500 ms.
    tweens.to(box, {.rotation = 500});
    EXPECT_EQ(unnamed, HandleKey(1));

    controls.pauseAllTransitions();
    // For 100 ms only "move" runs, then for 200 ms only the others do. That gives x = 100 and y =
    // 200.
    controls.resumeTransition("move");
    wait(100);
    controls.resumeAllTransitions();
    controls.pauseTransition("move");
    wait(200);
    controls.cancelTransition("unknown");
    controls.cancelAllTransitions();
    wait(200);

    EXPECT_NEAR(box.x, 100, kClose);
    EXPECT_NEAR(box.y, 200, kClose);
    EXPECT_EQ(box.rotation, 500);
    EXPECT_THAT(calls, ElementsAre("replaced", "short", "move"));
}

TEST_F(TweenTest, ATweenEndsSilentlyWithItsOwner)
{
    auto tween = tweens.to(box, {.x = 500, .onStop = note("stop")});
    const std::weak_ptr<Tween> watched = tween;
    // The controls are a temporary that dies at the end of this statement, and the move leaves no
    // other owner in the test. The tween is gone without calling onStop.
    ImprovedTransitionControls().startTransition(std::move(tween));

    wait(100);

    EXPECT_EQ(box.x, 0);
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_TRUE(watched.expired());
}

TEST(ImprovedEasingNameTest, EachNameHasItsCurveAndAMirrorThatRetracesIt)
{
    // The way that the "in" curve has gone at 0.4 of the time, and the "inOut" curve at 0.3.
    const std::tuple<std::string, double, double> families[] = {
        {"Quad", 0.16, 0.18},       {"Cubic", 0.064, 0.108},  {"Quart", 0.0256, 0.0648}, {"Quint", 0.0102, 0.0389},
        {"Expo", 0.0156, 0.03125},  {"Sine", 0.1910, 0.2061}, {"Circ", 0.0835, 0.1},     {"Elastic", 0.0156, 0.0239},
        {"Back", -0.0994, -0.0788}, {"Bounce", 0.2275, 0.045}};
    // Runs a curve from 0 to 1 over a time of 1, so times and results are plain fractions.
    const auto at = [](ImprovedEasingName name, double t) { return curveOf(name)(t, 1, 0, 1); };

    for (const auto& [family, in, inOut] : families) {
        EXPECT_NEAR(at(easingNamed("in" + family), 0.4), in, 1e-4) << family;
        // An "out" curve is its "in" curve turned round: outQuad at 0.6 is 1 - 0.4 * 0.4 = 0.84.
        EXPECT_NEAR(at(easingNamed("out" + family), 0.6), 1 - in, 1e-4) << family;
        EXPECT_NEAR(at(easingNamed("inOut" + family), 0.3), inOut, 1e-4) << family;
        for (const std::string kind : {"in", "out", "inOut"}) {
            const auto name = easingNamed(kind + family);
            // Going back along the mirror at 0.7 must stand where the way out stood at 0.3. For
            // inQuad both sides are 1 - 0.09 = 0.91.
            EXPECT_NEAR(at(mirrorOf(name), 0.7), 1 - at(name, 0.3), kClose) << kind << family;
        }
    }
    EXPECT_EQ(easingNamed("inOutBounce"), ImprovedEasingName::inOutBounce);
    // An unknown name falls back to a straight line and raises no error.
    EXPECT_EQ(easingNamed("wobbly"), ImprovedEasingName::linear);
}

} // namespace
} // namespace rk
