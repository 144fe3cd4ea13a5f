/*
 * Sends scripted touches through the engine to a gesture recogniser and checks the names and
 * finger counts it reports. The fixture gives the recogniser a small area and a parent group that
 * fills the screen, and its callback appends each gesture to one string, which told() reads and
 * empties. swipe() plays a whole touch from landing to lift; tests that depend on the order of
 * single touches send them one at a time. A collection of fingers opens with a landing in the area
 * and closes when a gesture is told or the last finger lifts.
 */
#include "rkgamekit/controls/RKGestureRecognizer.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace rk {
namespace {

using engine::Point;
using engine::TouchId;
using engine::TouchPhase;

/// The group is 100 x 100, its origin at the screen's centre, so the area reaches 100 from there each way.
constexpr Point kAreaOrigin{160, 240};
constexpr double kAreaGroupSize = 100;

class RKGestureRecognizerTest : public test::EngineTest {
protected:
    RKGestureRecognizerTest()
    {
        // Covers the whole 320 x 480 screen, so that a touch has something of the parent group
        // under it wherever it falls.
        screenGroup.add<engine::Rect>(engine::Size{320, 480}, Point{160, 240});
        area.add<engine::Rect>(engine::Size{kAreaGroupSize, kAreaGroupSize});
        area.setPosition(kAreaOrigin);
        // The recogniser is built with the members, before this body runs, so it is started only
        // once both groups have their rectangles.
        gestures.start();
    }

    /// Fingers land at `from` (each 20 further right), move by `distance` in `steps` frames, and lift.
    void swipe(int fingers, Point from, Point distance, int steps = 4)
    {
        for (int finger = 0; finger < fingers; ++finger)
            touch(TouchPhase::began, from + Point{20.0 * finger, 0}, finger + 1);
        // Steps run from 1 to `steps`, so the last move lands exactly at the full distance: {0,
        // -50} in 4 steps passes -12.5, -25, -37.5 and -50. The factor 1.0 keeps step / steps from
        // being an integer division, which would give 0 until the last step.
        for (int step = 1; step <= steps; ++step) {
            wait(test::kFrame);
            for (int finger = 0; finger < fingers; ++finger)
                touch(TouchPhase::moved, from + Point{20.0 * finger, 0} + distance * (1.0 * step / steps), finger + 1);
        }
        for (int finger = 0; finger < fingers; ++finger)
            touch(TouchPhase::ended, from + Point{20.0 * finger, 0} + distance, finger + 1);
    }

    // Empties the string as it returns it, so each check sees only what came since the one before.
    std::string told() { return std::exchange(heard, {}); }

    engine::Group& screenGroup = stage().add<engine::Group>();
    engine::Group& area = stage().add<engine::Group>();
    std::string heard;
    // Declared after the groups and `heard`, which it uses through pointers and the callback, so
    // it is destroyed before them.
    RKGestureRecognizer gestures{engine().stage.touches,
                                 {.group = &area,
                                  .parentGroup = &screenGroup,
                                  .callback = [this](Gesture gesture, int count, const GestureTouches& touches) {
                                      EXPECT_EQ(static_cast<std::size_t>(count), touches.size());
                                      heard += fmt::format("{} x{}; ", gestureName(gesture), count);
                                  }}};
};

TEST_F(RKGestureRecognizerTest, OneFingerSwipesInEightDirectionsAndTaps)
{
    struct Case {
        Point distance;
        const char* expected;
    };
    // A swipe needs one clearly leading axis or two about equal ones: {35, 10} is straight, {40,
    // 40} is diagonal and {35, 25} is neither. A tap allows 10 on both axes, while 11 on either
    // one is too far for a tap and too short for a swipe.
    for (const Case& row : {
             Case{{35, 10}, "kSwipeRight x1; "},
             Case{{-40, 0}, "kSwipeLeft x1; "},
             Case{{0, 40}, "kSwipeDown x1; "},
             Case{{-15, -40}, "kSwipeUp x1; "},
             Case{{40, 40}, "kSwipeBottomRight x1; "},
             Case{{40, -40}, "kSwipeUpperRight x1; "},
             Case{{-40, 40}, "kSwipeBottomLeft x1; "},
             Case{{-40, -40}, "kSwipeUpperLeft x1; "},
             Case{{35, 25}, ""}, // Between the straight and the diagonal.
             Case{{10, -10}, "kTap x1; "},
             Case{{11, 0}, ""},
             Case{{0, -11}, ""},
         }) {
        // A single step hands over the whole distance at once, so no position on the way is
        // judged.
        swipe(1, kAreaOrigin, row.distance, 1);
        EXPECT_EQ(told(), row.expected) << row.distance.x << ", " << row.distance.y;
        // The rows share one recogniser, so each must leave it with no open collection, even when
        // no gesture was told.
        EXPECT_FALSE(gestures.startRecognizing);
        EXPECT_TRUE(gestures.touches.empty());
    }
}

TEST_F(RKGestureRecognizerTest, ASwipeIsToldAtTheMoveThatFirstQualifies)
{
    touch(TouchPhase::began, kAreaOrigin);
    // 29 across is still too short; 30 across with 5 down is enough, and the gesture is told
    // before the finger lifts.
    touch(TouchPhase::moved, kAreaOrigin + Point{29, 0});
    EXPECT_EQ(told(), "");
    touch(TouchPhase::moved, kAreaOrigin + Point{30, 5});
    EXPECT_EQ(told(), "kSwipeRight x1; ");
    touch(TouchPhase::moved, kAreaOrigin + Point{60, 5});
    touch(TouchPhase::ended, kAreaOrigin + Point{60, 5});
    EXPECT_EQ(told(), ""); // The rest of the touch is ignored.
}

TEST_F(RKGestureRecognizerTest, SeveralFingersAgreeOnOneGesture)
{
    swipe(2, kAreaOrigin, {0, -50});
    EXPECT_EQ(told(), "kSwipeUp x2; ");
    swipe(3, kAreaOrigin + Point{-40, 0}, {45, 45});
    EXPECT_EQ(told(), "kSwipeBottomRight x3; ");
}

TEST_F(RKGestureRecognizerTest, TheGestureWaitsForTheLastFingersLatestMove)
{
    // Finger 1 qualifies first but tells nothing alone, or the text would begin with an x1 entry.
    touch(TouchPhase::began, kAreaOrigin, 1);
    touch(TouchPhase::began, kAreaOrigin + Point{20, 0}, 2);
    touch(TouchPhase::moved, kAreaOrigin + Point{0, -40}, 1);
    touch(TouchPhase::moved, kAreaOrigin + Point{20, -40}, 2);
    EXPECT_EQ(told(), "kSwipeUp x2; ");

    // A finger whose latest move strays holds the others back, though its earlier move had the gesture.
    touch(TouchPhase::began, kAreaOrigin, 3);
    // Fingers 1 and 2 are still down here, yet the next gesture counts 2 and not 4, because the
    // told gesture closed their collection.
    touch(TouchPhase::began, kAreaOrigin + Point{20, 0}, 4);
    touch(TouchPhase::moved, kAreaOrigin + Point{0, -40}, 3);
    touch(TouchPhase::moved, kAreaOrigin + Point{50, -40}, 3);
    touch(TouchPhase::moved, kAreaOrigin + Point{20, -40}, 4);
    EXPECT_EQ(told(), "");
    // Finger 3 is straight up again, so its move completes the gesture that finger 4 was already
    // making.
    touch(TouchPhase::moved, kAreaOrigin + Point{0, -45}, 3);
    EXPECT_EQ(told(), "kSwipeUp x2; ");
}

TEST_F(RKGestureRecognizerTest, FingersThatDisagreeEndTheCollectionWhenAllHaveLifted)
{
    touch(TouchPhase::began, kAreaOrigin, 1);
    touch(TouchPhase::began, kAreaOrigin + Point{20, 0}, 2);
    touch(TouchPhase::moved, kAreaOrigin + Point{40, 0}, 1);
    // Finger 2 landed at 20 and lifts at 22, a distance of 2. The collection stays open because
    // finger 1 is still down.
    touch(TouchPhase::ended, kAreaOrigin + Point{22, 0}, 2); // A tap beside a swipe.
    EXPECT_TRUE(gestures.startRecognizing);
    touch(TouchPhase::ended, kAreaOrigin + Point{40, 0}, 1);

    EXPECT_EQ(told(), "");
    EXPECT_FALSE(gestures.startRecognizing);
    EXPECT_TRUE(gestures.touches.empty());
    EXPECT_TRUE(gestures.touchIDs.empty());
}

TEST_F(RKGestureRecognizerTest, OnlyALandingInsideTheAreaStartsACollection)
{
    // The area reaches as far as the group's own size from its origin.
    swipe(1, kAreaOrigin + Point{1.5 * kAreaGroupSize, 0}, {-40, 0});
    // A landing at exactly 100 from the origin is already outside.
    swipe(1, kAreaOrigin + Point{0, -kAreaGroupSize}, {-40, 0});
    EXPECT_EQ(told(), "");
    // 95 on both axes counts although the straight distance is about 134, so each axis is measured
    // by itself and not as a radius.
    swipe(1, kAreaOrigin + Point{0.95 * kAreaGroupSize, 0.95 * kAreaGroupSize}, {-40, 0});
    EXPECT_EQ(told(), "kSwipeLeft x1; ");
}

TEST_F(RKGestureRecognizerTest, ACancelledTouchCanBeATap)
{
    touch(TouchPhase::began, kAreaOrigin);
    // Suspending cancels the finger where it landed; with no distance covered, that reads as a
    // tap.
    engine().sendSystemEvent(engine::SystemEvent::suspend);
    EXPECT_EQ(told(), "kTap x1; ");
}

TEST_F(RKGestureRecognizerTest, HoldsEachFingerUntilItLiftsOrTheRecogniserStops)
{
    auto& above = stage().add<engine::Rect>(engine::Size{320, 100}, Point{160, 50});
    int aboveHeard = 0;
    // Returning true claims the touch, so this rectangle would take the finger if the parent group
    // did not hold it.
    above.touch.connect(above, [&](const engine::TouchEvent&) { return ++aboveHeard > 0; });

    touch(TouchPhase::began, kAreaOrigin, 1);
    touch(TouchPhase::moved, {160, 50}, 1); // The parent group keeps the finger.
    EXPECT_EQ(aboveHeard, 0);
    EXPECT_EQ(told(), "kSwipeUp x1; ");
    // The told gesture does not release the finger: its id stays until it lifts or the recogniser
    // stops.
    EXPECT_THAT(gestures.touchIDs, testing::ElementsAre(1));

    // With true, stopping lets go of the fingers but leaves multitouch on; the plain stop() below
    // turns it off.
    gestures.stop(true);
    EXPECT_TRUE(gestures.touchIDs.empty());
    EXPECT_TRUE(engine().stage.touches.isMultitouch);
    touch(TouchPhase::moved, {160, 50}, 1);
    EXPECT_EQ(aboveHeard, 1);
    touch(TouchPhase::ended, {160, 50}, 1);

    gestures.stop();
    EXPECT_FALSE(engine().stage.touches.isMultitouch);
    gestures.start();
    EXPECT_TRUE(engine().stage.touches.isMultitouch);
    swipe(2, kAreaOrigin, {0, 40});
    EXPECT_EQ(told(), "kSwipeDown x2; ");
}

TEST_F(RKGestureRecognizerTest, AStoppedRecogniserHearsNothingAndOneWithoutGroupsCannotStart)
{
    gestures.stop();
    gestures.start();
    gestures.stop(true);
    swipe(1, kAreaOrigin, {40, 0});
    EXPECT_EQ(told(), "");

    RKGestureRecognizer bare(engine().stage.touches);
    EXPECT_THROW(bare.start(), engine::Error);
}

} // namespace
} // namespace rk
