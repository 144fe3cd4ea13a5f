/*
 * Runs a power bar's sweep against the engine's clock and checks the marker, the value it stands
 * for and the events sent. addBar() subscribes to the events and then reads the clock, so it has
 * to run before the bar starts. Events are kept as text such as "start 0 at 0": phase, rounded
 * value, milliseconds since addBar(). The tests move time on with wait() and then compare value
 * and list.
 */
#include "rkgamekit/display/widgets/WidgetModules.hpp"
#include "support/SheetTest.hpp"

#include <fmt/format.h>

namespace test {
namespace {

using rk::PowerBar;
using rk::PowerBarOptions;
using testing::ElementsAre;

/// A leg over the default bar of 200 at the default speed.
constexpr double kPowerLeg = 800;

class PowerBarTest : public SheetTest {
protected:
    /// A bar 20 wide and 200 tall, centred at (160, 240), with a marker of 30 x 10.
    PowerBar& addBar(PowerBarOptions options = {})
    {
        writePicture("track.png", {"r"});
        writePicture("marker.png", {"w"});
        options.backgroundImage = {.name = "track.png", .width = 20, .height = 200};
        options.markerImage = {.name = "marker.png", .width = 30, .height = 10};
        const auto module = lib().loader.require<rk::RKPowerBar>("rkgamekit.RKPowerBar");
        PowerBar& bar = stage().insert(module->create(options));
        bar.setPosition({160, 240});
        // Takes the place of the subscription from an earlier addBar(); a second live one would
        // record each event twice and upset the counts.
        events_ = engine().runtime.custom<rk::PowerBarEvent>().subscribe([this](const rk::PowerBarEvent& event) {
            // Indexed by the phase's number, so the order has to follow the enumerators.
            constexpr const char* kPhases[] = {"start", "pause", "resume", "stop"};
            EXPECT_EQ(event.name, "powerBar");
            events.push_back(fmt::format("{} {:.0f} at {:.0f}", kPhases[static_cast<int>(event.phase)], event.value,
                                         engine().clock.now() - started_));
            targets.push_back(event.target);
        });
        started_ = engine().clock.now();
        return bar;
    }

    std::vector<std::string> events;
    std::vector<const PowerBar*> targets;

private:
    engine::Subscription events_;
    double started_ = 0;
};

TEST_F(PowerBarTest, TheEndsLieAtTheEdgesMovedByTheInsets)
{
    // Left and top insets are added to the initial end, right and bottom ones subtracted from the
    // final end, whichever way the bar runs. Running down: -100 + 3 = -97 and 100 - 8 = 92.
    // Running up: 100 + 3 = 103 and -100 - 8 = -108. An orientation of -2 counts by its sign
    // alone.
    const struct {
        engine::Point orientation;
        engine::Point initial;
        engine::Point final;
    } cases[] = {
        {{0, 1}, {2, -97}, {-4, 92}},
        {{0, -1}, {2, 103}, {-4, -108}},
        {{1, 0}, {-8, 3}, {6, -8}},
        {{-2, 0}, {12, 3}, {-14, -8}},
    };
    for (const auto& [orientation, initial, final] : cases) {
        const PowerBar& bar = addBar({.markerInsetLeft = 2,
                                      .markerInsetTop = 3,
                                      .markerInsetRight = 4,
                                      .markerInsetBottom = 8,
                                      .orientation = orientation});
        EXPECT_EQ((engine::Point{bar.initialX, bar.initialY}), initial) << orientation.x << ", " << orientation.y;
        EXPECT_EQ((engine::Point{bar.finalX, bar.finalY}), final) << orientation.x << ", " << orientation.y;
        EXPECT_EQ(bar.marker().position(), initial);
    }
}

TEST_F(PowerBarTest, AFullSweepGoesBackAndForthAndEndsAtTheInitialEnd)
{
    PowerBar& bar = addBar();
    bar.start();

    wait(kPowerLeg / 2);
    EXPECT_NEAR(bar.getValue(), 50, 2);
    wait(kPowerLeg / 2);
    EXPECT_NEAR(bar.getValue(), 100, 1e-6) << "the first leg ends at the final end";
    wait(kPowerLeg / 2);
    EXPECT_NEAR(bar.getValue(), 50, 3);
    // Runs well past the tenth leg; an even number of legs brings the marker back to where it
    // began.
    wait(10 * kPowerLeg);

    EXPECT_EQ(bar.marker().position(), (engine::Point{0, -100}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "start 0 at 0");
    EXPECT_THAT(events[1], testing::StartsWith("stop 0 at 80")) << "ten legs of 800 ms";
    EXPECT_THAT(targets, ElementsAre(&bar, &bar));
}

TEST_F(PowerBarTest, AStopValueEndsTheSweepThereAfterTheLegsLeft)
{
    const struct {
        // Legs to finish before the stop value counts. With 3, the marker reaches the final end
        // after 2400 ms and falls from 100 to 75 in another 200 ms. With 11, the bar's ten legs
        // run out first and the sweep ends at 0.
        int legs;
        double endsAt;
        double time;
    } cases[] = {{0, 75, 0.75 * kPowerLeg}, {3, 75, 3 * kPowerLeg + 0.25 * kPowerLeg}, {11, 0, 10 * kPowerLeg}};
    for (const auto& [legs, endsAt, time] : cases) {
        events.clear();
        PowerBar& bar = addBar();
        bar.startWithValue(75, legs);
        wait(time - 100);
        EXPECT_EQ(events.size(), 1u) << legs << " legs: not there yet";
        wait(200);
        EXPECT_NEAR(bar.getValue(), endsAt, 1e-6) << legs << " legs";
        ASSERT_EQ(events.size(), 2u) << legs << " legs";
        EXPECT_THAT(events[1], testing::StartsWith(fmt::format("stop {:.0f}", endsAt)));
        bar.removeSelf();
    }
}

TEST_F(PowerBarTest, ASweepThatEndsAtItsFirstStepStopsBeforeItStarts)
{
    // With no legs to run, the sweep ends inside start() itself, so the stop is sent ahead of the
    // start event.
    PowerBar& none = addBar({.animationTimes = 0});
    none.start();
    EXPECT_THAT(events, ElementsAre("stop 0 at 0", "start 0 at 0"));

    events.clear();
    PowerBar& bar = addBar();
    bar.start(bar.animationTimes);
    EXPECT_THAT(events, ElementsAre("stop 0 at 0", "start 0 at 0"));
}

TEST_F(PowerBarTest, PauseHoldsTheLegAndStopEndsTheSweepWhereTheMarkerStands)
{
    PowerBar& bar = addBar();
    bar.start();
    wait(200);
    bar.pause();
    const double held = bar.getValue();
    wait(1000);
    EXPECT_EQ(bar.getValue(), held);
    // 200 ms before the pause and 200 ms after it make half a leg, hence 50; the 1000 ms between
    // do not count.
    bar.resume();
    wait(200);
    EXPECT_NEAR(bar.getValue(), 50, 3);

    bar.stop();
    const double stoppedAt = bar.getValue();
    wait(3 * kPowerLeg);
    EXPECT_EQ(bar.getValue(), stoppedAt);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(events[1], testing::StartsWith(fmt::format("pause {:.0f}", held)));
    EXPECT_THAT(events[2], testing::StartsWith(fmt::format("resume {:.0f}", held)));
    EXPECT_THAT(events[3], testing::StartsWith(fmt::format("stop {:.0f}", stoppedAt)));
}

TEST_F(PowerBarTest, ValuesAndPositionsMatch)
{
    PowerBar& bar = addBar();
    bar.setValue(50);
    EXPECT_EQ(bar.marker().position(), (engine::Point{0, 0}));
    EXPECT_EQ(bar.getValue(), 50);
    EXPECT_EQ(bar.getMarkerPositionForValue(25), (engine::Point{0, -50}));

    // The value is the distance from the final end, so it falls again beyond either end, and never passes 100.
    bar.marker().y = -150;
    // The marker is 250 from the final end at 100, which is 1.25 bar lengths and so 0.25 off a
    // full one. At 150 the distance is 50, a quarter length, hence 75.
    EXPECT_EQ(bar.getValue(), 25);
    bar.marker().y = 150;
    EXPECT_EQ(bar.getValue(), 75);
    bar.reset();
    EXPECT_EQ(bar.getValue(), 0);
    EXPECT_TRUE(events.empty());

    // Without a direction both ends share one point and there is no length to divide by.
    const PowerBar& flat = addBar({.orientation = {0, 0}});
    EXPECT_EQ(flat.getValue(), 100) << "ends that coincide";
}

TEST_F(PowerBarTest, PlacingTheMarkerDoesNotStopASweep)
{
    PowerBar& bar = addBar();
    bar.start();
    wait(400);
    bar.reset();
    EXPECT_EQ(bar.getValue(), 0);
    wait(kFrame);
    // The sweep places the marker by the time spent in the leg, not from where it stands: one
    // frame past 400 of 800 ms gives about 52.
    EXPECT_NEAR(bar.getValue(), 52, 1) << "the leg under way goes on";
    wait(kPowerLeg);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PowerBarTest, ABarNeedsBothPictures)
{
    const auto module = lib().loader.require<rk::RKPowerBar>("rkgamekit.RKPowerBar");
    EXPECT_EQ(errorOf([&] { module->create({}); }), "ERROR : RKPowerBar : new - the background image names no picture");
    EXPECT_THAT(console, testing::Contains("WARNING : RKStyle : newImage - could not create image nil"));
}

} // namespace
} // namespace test
