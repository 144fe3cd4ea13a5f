/*
 * Feeds made-up accelerometer readings and orientations to a control and checks the position it
 * works out and the events it sends. The fixture subscribes before a control exists and keeps each
 * event in `told`, while makeControl() builds and activates the control under test. The expected
 * positions follow from one rule: gravity, less any calibration, is held to 0.5 either way and
 * spread over the rectangle from its centre, with y turned round because the screen's y grows
 * downwards.
 */
#include "rkgamekit/controls/RKAccelerometerControl.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "support/EngineTest.hpp"

#include <optional>

namespace rk {
namespace {

using engine::Orientation;

/// The rectangle of most tests: 100 wide from 0, 200 high from 0.
const AccelerometerControlOptions kBoxOptions{.xMin = 0, .xMax = 100, .yMin = 0, .yMax = 200};

// The control is given `screen` when it is made, so `screen` is declared first and outlives it.
// `told_` comes last and so stops listening before `told` is destroyed.
class RKAccelerometerControlTest : public test::EngineTest {
protected:
    RKAccelerometerControlTest()
    {
        told_ = engine().runtime.custom<AccelerometerControlEvent>().subscribe(
            [this](const AccelerometerControlEvent& event) { told.push_back(event); });
    }

    // A second call destroys the control made before, so a reference from an earlier call must not
    // be relied on as that control. If the constructor throws, `control` stays empty and
    // activate() is not reached.
    RKAccelerometerControl& makeControl(AccelerometerControlOptions options = kBoxOptions)
    {
        control.emplace(engine().sensors, engine().runtime, screen, std::move(options));
        control->activate();
        return *control;
    }

    // Values are given as the device reports them, before any change of axis or sign. A control
    // sees them only while it is active.
    void tilt(double xGravity, double yGravity, double xInstant = 0, double yInstant = 0)
    {
        engine().sendAcceleration(
            {.xGravity = xGravity, .yGravity = yGravity, .zGravity = -1, .xInstant = xInstant, .yInstant = yInstant});
    }

    const RKScreenDimensions screen{engine().viewport, engine().config.device};
    std::optional<RKAccelerometerControl> control;
    std::vector<AccelerometerControlEvent> told;

private:
    engine::Subscription told_;
};

TEST_F(RKAccelerometerControlTest, TiltMovesThePositionAcrossTheRectangle)
{
    struct Case {
        double xGravity;
        double yGravity;
        double x;
        double y;
    };
    // For example, x gravity 0.25 is half of the 0.5 limit, so x goes half the way from 50 to 100
    // and stands at 75. With y gravity 0.25, y goes from 100 up to 50. Readings of 0.9 and -0.6
    // stop at the edges.
    RKAccelerometerControl& tilted = makeControl();
    for (const Case& row : {Case{0, 0, 50, 100}, Case{0.25, 0, 75, 100}, Case{0.5, 0, 100, 100}, Case{0.9, 0, 100, 100},
                            Case{-0.25, 0.25, 25, 50}, Case{0, -0.6, 50, 200}}) {
        tilt(row.xGravity, row.yGravity);
        EXPECT_DOUBLE_EQ(*tilted.x, row.x) << row.xGravity << ", " << row.yGravity;
        EXPECT_DOUBLE_EQ(*tilted.y, row.y) << row.xGravity << ", " << row.yGravity;
    }
    // The step from 0.5 to 0.9 leaves the position as it was and is still told, so there is an
    // event for each reading.
    EXPECT_EQ(told.size(), 6U);
    EXPECT_EQ(told.back().name, "accelerometerControl");
    EXPECT_DOUBLE_EQ(told.back().y, 200);
    EXPECT_DOUBLE_EQ(told.back().yGravity, 0.5); // Held to the clamp, and turned for the screen's y.
    EXPECT_DOUBLE_EQ(told.back().zGravity, -1);  // The platform's other fields go on.
}

TEST_F(RKAccelerometerControlTest, ANewControlStandsAtTheCentreOfTheScreenAndSetsTheSamplingRate)
{
    // The rate is first set to another value, so the 10 found below can only come from making or
    // activating the control.
    engine().sensors.setAccelerometerFrequency(50);
    const RKAccelerometerControl& fresh = makeControl({});
    EXPECT_DOUBLE_EQ(*fresh.x, screen.centerX);
    EXPECT_DOUBLE_EQ(*fresh.y, screen.centerY);
    EXPECT_EQ(engine().sensors.accelerometerFrequency(), 10);

    // Without a rectangle in the options the screen's edges are the limits, and 0.5 on both axes
    // reaches its top right corner.
    tilt(0.5, 0.5);
    EXPECT_DOUBLE_EQ(*fresh.x, screen.screenRight);
    EXPECT_DOUBLE_EQ(*fresh.y, screen.screenTop);
}

TEST_F(RKAccelerometerControlTest, InstantValuesAddUpInTheTotals)
{
    RKAccelerometerControl& shaken = makeControl();
    // The totals have no value until a reading arrives, which is different from a total of zero.
    EXPECT_EQ(shaken.xGravityTotal, std::nullopt);
    for (const double instant : {0.1, 0.2, -0.05})
        tilt(0, 0, instant, 0.1);

    EXPECT_DOUBLE_EQ(*shaken.xGravityTotal, 0.25);
    // Three readings of 0.1 add up to -0.3, as instant values have their y turned just like
    // gravity.
    EXPECT_DOUBLE_EQ(*shaken.yGravityTotal, -0.3);
    EXPECT_DOUBLE_EQ(told.back().xGravityTotal, 0.25);
    // The event carries the latest single value beside the running total.
    EXPECT_DOUBLE_EQ(told.back().xInstant, -0.05);
}

TEST_F(RKAccelerometerControlTest, CalibratingMakesTheLatestReadingNeutral)
{
    RKAccelerometerControl& held = makeControl();
    tilt(0.1, -0.2, 0.05, 0);
    // Calibrating takes the latest reading as the offset, so one must have come before. The same
    // reading then gives zero for gravity and instant values alike.
    held.calibrate();
    tilt(0.1, -0.2, 0.05, 0);

    EXPECT_DOUBLE_EQ(held.xGravity, 0);
    EXPECT_DOUBLE_EQ(held.yGravity, 0);
    EXPECT_DOUBLE_EQ(held.xInstant, 0);
    EXPECT_DOUBLE_EQ(*held.x, 50);
    EXPECT_DOUBLE_EQ(*held.y, 100);

    // The offsets stay over a pause.
    held.deactivate();
    // Sent during the pause, this reading must neither move the control nor change its offsets.
    tilt(0.5, 0.5);
    held.activate();
    tilt(0.35, -0.2);
    // 0.35 less the offset of 0.1 is 0.25, which gives 75. Had the offset been lost, x would be
    // 85.
    EXPECT_DOUBLE_EQ(*held.x, 75);
}

TEST_F(RKAccelerometerControlTest, EachOrientationTakesItsAxesAndSigns)
{
    struct Case {
        Orientation orientation;
        double x;
        double y;
    };
    // A reading of x gravity 0.25 and y gravity 0.125, as the device is held.
    AccelerometerControlOptions everyWay = kBoxOptions;
    everyWay.suportedOrientations = {Orientation::portrait, Orientation::portraitUpsideDown, Orientation::landscapeLeft,
                                     Orientation::landscapeRight, Orientation::faceUp};
    // In portrait x gravity 0.25 gives x 75 and y gravity 0.125 gives y 75; upside down both
    // change sign. In landscape the axes trade places: to the left, y gravity 0.125 moves x by
    // 12.5 to 62.5 and x gravity 0.25 moves y to 50.
    RKAccelerometerControl& turned = makeControl(everyWay);
    for (const Case& row : {Case{Orientation::portrait, 75, 75}, Case{Orientation::portraitUpsideDown, 25, 125},
                            Case{Orientation::landscapeLeft, 62.5, 50}, Case{Orientation::landscapeRight, 37.5, 150},
                            Case{Orientation::faceUp, 37.5, 150}}) { // Without axes of its own: as before.
        engine().sendOrientation(row.orientation);
        tilt(0.25, 0.125);
        EXPECT_DOUBLE_EQ(*turned.x, row.x) << engine::orientationName(row.orientation);
        EXPECT_DOUBLE_EQ(*turned.y, row.y) << engine::orientationName(row.orientation);
    }
    EXPECT_EQ(turned.horizontalAxis, ReadingAxis::y);
    // This is the reading of the axis now used for x, before the sign of the orientation: it is
    // positive although x moved left to 37.5.
    EXPECT_DOUBLE_EQ(turned.accelerometerXGravity, 0.125);
}

TEST_F(RKAccelerometerControlTest, AnOrientationOutsideTheListChangesNothing)
{
    RKAccelerometerControl& upright = makeControl();
    engine().sendOrientation(Orientation::landscapeLeft);
    tilt(0.25, 0);
    // Had the control followed the turn, x would come from the y gravity of 0 and stay at 50.
    EXPECT_DOUBLE_EQ(*upright.x, 75);
    EXPECT_EQ(upright.horizontalAxis, ReadingAxis::x);
}

TEST_F(RKAccelerometerControlTest, StartsInThePresentOrientationWhenItFollowsIt)
{
    // The orientation is sent before the control exists, so the control has to ask for the present
    // one instead of waiting for a change.
    engine().sendOrientation(Orientation::landscapeRight);
    AccelerometerControlOptions landscape = kBoxOptions;
    landscape.suportedOrientations = {Orientation::landscapeLeft, Orientation::landscapeRight};
    EXPECT_EQ(makeControl(landscape).xOrientation, -1);

    engine().sendOrientation(Orientation::portrait);
    EXPECT_EQ(makeControl(landscape).xOrientation, 1); // The list's first.
    EXPECT_EQ(control->verticalAxis, ReadingAxis::x);
}

TEST_F(RKAccelerometerControlTest, AnInactiveControlHearsNothing)
{
    RKAccelerometerControl& idle = makeControl();
    idle.deactivate();
    tilt(0.5, 0);
    // A control that followed this turn would have an xOrientation of -1.
    engine().sendOrientation(Orientation::portraitUpsideDown);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(idle.xOrientation, 1);
}

TEST_F(RKAccelerometerControlTest, AnEmptyListOfOrientationsIsRefused)
{
    AccelerometerControlOptions none = kBoxOptions;
    none.suportedOrientations.clear();
    try {
        makeControl(none);
        // Reached only if nothing was thrown, so a missing error fails the test. The catch is
        // written out because the message is compared in full.
        ADD_FAILURE() << "made a control without orientations";
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "ERROR : GameControl : addAccelerometerControl - Suported orientations is empty!");
    }
}

} // namespace
} // namespace rk
