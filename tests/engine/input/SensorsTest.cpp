/*
 * Feeds accelerometer readings and orientations into the engine and checks the events that its
 * sensors send out. The fixture listens to both sources from the start and collects the events in
 * two lists, which the tests compare with what they sent.
 */
#include "engine/input/Sensors.hpp"

#include "support/EngineTest.hpp"

namespace engine {
namespace {

class SensorsTest : public test::EngineTest {
protected:
    SensorsTest()
    {
        readings_ = engine().sensors.accelerometer.subscribe(
            [this](const AccelerometerEvent& event) { readings.push_back(event); });
        turns_ = engine().sensors.orientationChanged.subscribe(
            [this](const OrientationEvent& event) { turns.push_back(event); });
    }

    std::vector<AccelerometerEvent> readings;
    std::vector<OrientationEvent> turns;

private:
    // Both subscriptions are declared after the lists and so are destroyed before them, while the
    // lists that their listeners write to still exist.
    Subscription readings_;
    Subscription turns_;
};

TEST_F(SensorsTest, ReadingsComeStampedWithTheClockAndTheTimeSinceTheLast)
{
    // The first reading has to report one period of this frequency as its time since the last, 1 /
    // 25 = 0.04 s.
    engine().sensors.setAccelerometerFrequency(25);
    engine().sendAcceleration({.xGravity = 0.25, .yGravity = -0.5, .xInstant = 0.1, .isShake = true});
    wait(100);
    engine().sendAcceleration({.yGravity = -1});

    ASSERT_EQ(readings.size(), 2U);
    EXPECT_DOUBLE_EQ(readings[0].xGravity, 0.25);
    // Raw is gravity and instant together: 0.25 + 0.1 = 0.35.
    EXPECT_DOUBLE_EQ(readings[0].xRaw(), 0.35);
    EXPECT_TRUE(readings[0].isShake);
    EXPECT_DOUBLE_EQ(readings[0].deltaTime, 1.0 / 25); // The first has no reading before it.
    // Both sides subtract the same start, so they agree only if the second reading bears the
    // clock's present time.
    EXPECT_DOUBLE_EQ(readings[1].time - readings[0].time, engine().clock.now() - readings[0].time);
    // Time passes in whole frames, so the gap may be off by one of them; kFrame is in milliseconds
    // and deltaTime in seconds.
    EXPECT_NEAR(readings[1].deltaTime, 0.1, test::kFrame / 1000);
}

TEST_F(SensorsTest, TheFrequencyStaysInThePlatformsRange)
{
    Sensors& sensors = engine().sensors;
    // The range is 10 to 100, so 1 becomes 10 and 500 becomes 100. NAN needs care of its own,
    // since it compares false with both limits and plain comparisons would let it through.
    for (const auto& [asked, kept] : {std::pair{30.0, 30.0}, {1.0, 10.0}, {500.0, 100.0}, {NAN, 100.0}}) {
        sensors.setAccelerometerFrequency(asked);
        EXPECT_EQ(sensors.accelerometerFrequency(), kept) << asked;
    }
}

TEST_F(SensorsTest, AnOrientationIsToldOnlyWhenItChanges)
{
    // Portrait is where the sensors start, so sending it first is no change; of the three
    // orientations sent, one makes an event.
    EXPECT_EQ(engine().sensors.orientation(), Orientation::portrait);
    engine().sendOrientation(Orientation::portrait);
    engine().sendOrientation(Orientation::landscapeLeft);
    engine().sendOrientation(Orientation::landscapeLeft);

    ASSERT_EQ(turns.size(), 1U);
    EXPECT_EQ(turns[0].type, Orientation::landscapeLeft);
    EXPECT_EQ(turns[0].previous, Orientation::portrait);
    EXPECT_EQ(engine().sensors.orientation(), Orientation::landscapeLeft);
}

TEST_F(SensorsTest, OrientationsHaveThePlatformsNames)
{
    for (const auto orientation : {Orientation::portrait, Orientation::portraitUpsideDown, Orientation::landscapeLeft,
                                   Orientation::landscapeRight, Orientation::faceUp, Orientation::faceDown})
        EXPECT_EQ(orientationNamed(orientationName(orientation)), orientation);
    EXPECT_EQ(orientationName(Orientation::portraitUpsideDown), "portraitUpsideDown");
    EXPECT_EQ(orientationNamed("sideways"), std::nullopt);
}

} // namespace
} // namespace engine
