/*
 * Drives a big scrolling map through the stage with scripted touches, frames and waits, then
 * compares the map's position, scale and callback counts with worked numbers. The fixture builds
 * the engine for a wide screen, and a helper attaches scrolling to a map made on the stage.
 * Callbacks count their calls or refuse, so a test can tell a step that was asked about from one
 * that happened. Counters are often reset halfway, because earlier frames may already have raised
 * them.
 */
#include "rkgamekit/display/maps/BigScrollingMap.hpp"

#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/maps/MapTest.hpp"
#include "rkgamekit/display/maps/RKBigMapScroll.hpp"

namespace {

using engine::Point;
using engine::Size;
using engine::TouchPhase;

/// A screen wider than the content, so that its left edge lies at -32.
class WideScreenMapTest : public test::MapTest {
protected:
    // Base classes are constructed before the members of a derived one, so the screen size is set
    // before the members below call engine(). With 480 units of height on 960 pixels a unit takes
    // 2 pixels, so 768 pixels show 384 units, 32 more than the 320 of the content on either side.
    WideScreenMapTest() { config.screenPixels = {768, 960}; }
};

class BigScrollingMapTest : public WideScreenMapTest {
protected:
    rk::BigScrollingMap& scroll(engine::Group& map, rk::BigMapCallbacks callbacks = {},
                                std::optional<double> maxZoom = std::nullopt)
    {
        return maps.addMapScrolling(map, kWindow, {}, std::nullopt, maxZoom, std::move(callbacks));
    }

    /// Down, one move, and up in the next frame.
    void flick(Point from, Point to)
    {
        // The finger is lifted two frames after it landed, so the average speed of the touch is
        // high and the map is flung. From 200 to 100 that is 100 units in about 33 ms, or 3 units
        // per ms.
        down(from);
        frame();
        move(to);
        frame();
        up(to);
    }

    // Declared before the maps, which are constructed from it; members are initialised in the
    // order of their declaration.
    const rk::RKScreenDimensions screen{engine().viewport, engine().config.device};
    rk::RKBigMapScroll maps{engine(), screen};
};

TEST_F(BigScrollingMapTest, OnMovingVetoesEveryStepButNotAJumpToAPoint)
{
    engine::Group& map = makeMap({3000, 400});
    std::vector<rk::MapMovingParams> asked;
    rk::BigScrollingMap& scroller = scroll(map, {.onMoving = [&](const rk::MapMovingParams& params) {
                                               asked.push_back(params);
                                               return false;
                                           }});
    // Four ways of moving are refused in turn: a drag, a fling, a drag of the slider and a glide
    // to a point. The waits give the fling and the glide time to show any movement before the
    // corner is compared.
    slowDrag({150, 150}, {100, 150});
    flick({150, 150}, {100, 150});
    wait(500);
    const Point grip = scroller.bottomSlider->position();
    slowDrag(grip, grip + Point{10, 0});
    scroller.focusOnPoint(500, 300);
    wait(1000);
    EXPECT_EQ(topLeftOf(map), (Point{20, 40}));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().deltaX, -50.0 / 4) << "each step is asked with its deltas";

    // The count before the jump separates its single call from the steps asked about earlier, and
    // also finds the last of those steps.
    const std::size_t steps = asked.size();
    // A named variable is needed, since the call writes the clamped point back into its argument.
    // Here 1000 and 100 are already within the limits and come back unchanged.
    Point center{1000, 100};
    EXPECT_EQ(scroller.setNewCenterPoint(center), (Point{1000, 100}));
    EXPECT_EQ(map.x, -1000 + 1500 - 32 + 100);
    EXPECT_EQ(map.y, -100 + 200 + 0 + 100);
    ASSERT_EQ(asked.size(), steps + 1) << "told, though it cannot refuse";
    EXPECT_EQ(asked.back().deltaX, asked[steps - 1].deltaX) << "with the deltas of the last step";
}

TEST_F(BigScrollingMapTest, OnStopMovingThatRefusesKeepsAFlingAliveAndIsAskedEveryFrameOnceItIsSlow)
{
    // The width leaves the fling room: even at an undiminished 3 units per ms, five seconds would
    // cover 15000 of the 19800 units that the window can travel.
    engine::Group& map = makeMap({20000, 400});
    int asked = 0;
    bool mayStop = false;
    scroll(map, {.onStopMoving = [&] {
               ++asked;
               return mayStop;
           }});
    flick({200, 150}, {100, 150});
    wait(100);
    // Reset so that the touch on the next line accounts for the one expected call.
    asked = 0;
    down({150, 150});
    EXPECT_EQ(asked, 1) << "a new touch asks";
    const double x = map.x;
    wait(100);
    EXPECT_LT(map.x, x) << "and the fling goes on";
    up({150, 150});

    // Five seconds let the fling slow down. From then on a refusal is followed by another question
    // in the next frame, so one second of 60 frames gives 60 calls.
    wait(5000);
    asked = 0;
    wait(1000);
    EXPECT_EQ(asked, 60) << "asked in every frame once slow";
    mayStop = true;
    // Gives the fling a few frames to ask once more and be allowed to stop, before the count is
    // reset.
    wait(100);
    asked = 0;
    wait(1000);
    EXPECT_EQ(asked, 0);
}

TEST_F(BigScrollingMapTest, EveryReleaseFlingsWithTheAverageSpeedOfItsTouch)
{
    engine::Group& map = makeMap({20000, 400});
    bool started = false;
    scroll(map, {.onStartMoving = [&] { return started = true; }});
    down({200, 150});
    frame();
    move({100, 150});
    // The finger rests for two seconds, yet the rest only lowers the average: 100 units over one
    // frame and 2000 ms, 2016.67 ms in all.
    wait(2000);
    up({100, 150});
    EXPECT_TRUE(started);
    const double released = map.x;
    // Two frames are run, but the distance expected is that of one step: 100 / 2016.67 * 16.67,
    // about 0.83 units to the left.
    frame();
    frame();
    EXPECT_NEAR(map.x - released, -100.0 / 2016.67 * 1000.0 / 60, 0.01) << "its first step, at the average speed";
}

TEST_F(BigScrollingMapTest, AZoomInStopsAtTheLargestScaleAndAZoomOutWhereTheMapCoversTheWindow)
{
    struct Case {
        double scale;
        double factor;
        double expected;
    };
    // The lower limit follows from the height: 200 of window over 400 of map is 0.5, so 0.6 * 0.5
    // = 0.3 is raised to 0.5. At the top, 1.95 * 1.05 = 2.0475 is cut to 2, while 1.9 * 1.05 =
    // 1.995 still fits.
    for (const auto& [scale, factor, expected] :
         {Case{1.95, 1.05, 2}, Case{1.9, 1.05, 1.995}, Case{1, 0.95, 0.95}, Case{0.6, 0.5, 0.5}}) {
        engine::Group& map = makeMap({600, 400});
        rk::BigScrollingMap& scroller = scroll(map, {}, 2.0);
        map.setScale(scale);
        scroller.zoom(factor);
        EXPECT_DOUBLE_EQ(map.xScale, expected) << scale << " by " << factor;
        EXPECT_DOUBLE_EQ(map.yScale, expected) << scale << " by " << factor;
        // Clears the stage, so that the next case starts with its own map alone.
        stage().removeChildren();
    }
}

TEST_F(BigScrollingMapTest, HiddenBarsStayHiddenThroughAPinchAndTheZoomSwitchIsSharedByAllMaps)
{
    engine::Group& map = makeMap({600, 400});
    rk::BigScrollingMap& scroller = scroll(map);
    scroller.hideBars();
    // Both fingers stay down after this; the moves and releases at the end of the test belong to
    // them.
    spreadTwoFingers();
    ASSERT_DOUBLE_EQ(map.xScale, 1.05);
    EXPECT_FALSE(scroller.bottomSlider->isVisible);
    EXPECT_FALSE(scroller.sideSlider->isVisible);
    EXPECT_FALSE(scroller.sideBar.view->isVisible);

    pinch(kMiddle, 1.15);
    ASSERT_DOUBLE_EQ(map.xScale, 1.05 * 1.05) << "the wheel pinches it as the fingers do";
    EXPECT_FALSE(scroller.bottomSlider->isVisible);

    // Switching zoom off on the second map must also hold for the first, so neither the finger
    // still down nor the wheel changes the first map's scale afterwards.
    scroll(makeMap({10, 10}, {400, 400})).canZoom(false);
    move({60, 140}, 2);
    pinch(kMiddle, 1.15);
    EXPECT_DOUBLE_EQ(map.xScale, 1.05 * 1.05) << "the other map switched pinching off for this one";
    up({60, 140}, 2);
    up({60, 140}, 1);
}

TEST_F(BigScrollingMapTest, ANarrowMapJumpsToTheBorderOppositeTheDrag)
{
    engine::Group& map = makeMap({100, 400}, {70, 40});
    scroll(map);
    // The map is 100 wide in a window from 20 to 220, so its left edge comes to rest at 20 or at
    // 220 - 100 = 120, however short the drag.
    slowDrag({150, 150}, {160, 150});
    EXPECT_EQ(topLeftOf(map).x, 20) << "dragged right, it meets the left border";
    slowDrag({150, 150}, {140, 150});
    EXPECT_EQ(topLeftOf(map).x, 120) << "and the other way the right one";
}

TEST_F(BigScrollingMapTest, APointIsKeptHalfAWindowFromTheMapsEdges)
{
    engine::Group& map = makeMap({600, 400});
    rk::BigScrollingMap& scroller = scroll(map);
    // Half a window is 100, so x may run from 100 to 500 and y from 100 to 300: 30 is raised to
    // 100 and 350 lowered to 300.
    Point nearLeft{30, 350};
    EXPECT_EQ(scroller.setNewCenterPoint(nearLeft), (Point{100, 300}));
    EXPECT_EQ(nearLeft, (Point{100, 300})) << "clamped in place";
    EXPECT_EQ(map.position(), (Point{-100 + 300 - 32 + 100, -300 + 200 + 100}));
}

TEST_F(BigScrollingMapTest, AnObjectIsPlacedOnTheMapWithinItsEnds)
{
    struct Case {
        Point position;
        std::optional<Point> offset;
        Point expected;
    };
    engine::Group& map = makeMap({600, 400});
    rk::BigScrollingMap& scroller = scroll(map);
    // The map is 600 by 400 and the screen's left edge at -32; the object 40 by 20.
    for (const auto& [position, offset, expected] :
         {Case{{620, 100}, {}, {-32 + 600 - 20, 100}}, Case{{-30, 100}, {}, {-32 + 20, 100}},
          Case{{200, 5}, Point{3, 4}, {-32 + 200 + 3, 10 + 4}}, Case{{200, 395}, {}, {-32 + 200, 400 - 10}}}) {
        // The position is clamped by half the object's size first and the offset added afterwards:
        // y = 5 becomes 10, then 14 with the offset of 4. The map owns the object from here on.
        auto& placed = scroller.insertObjectAt(std::make_unique<engine::Rect>(Size{40, 20}), position, offset);
        EXPECT_EQ(placed.parent(), &map);
        EXPECT_EQ(placed.position(), expected) << position.x << ", " << position.y;
        placed.removeSelf();
    }
}

TEST_F(BigScrollingMapTest, TheHitAreaConsumesNothingAndShowsTheMapEveryTouch)
{
    // Two corners make the map's box; between them a finger touches nothing of it.
    auto& map = stage().add<engine::Group>();
    map.add<engine::Rect>(Size{10, 10}, Point{25, 45});
    map.add<engine::Rect>(Size{10, 10}, Point{615, 435});
    std::vector<TouchPhase> mapHeard;
    std::vector<TouchPhase> globalHeard;
    map.touch.connect(map, [&](const engine::TouchEvent& event) {
        mapHeard.push_back(event.phase);
        return false;
    });
    engine().stage.touch.connect(stage(), [&](const engine::TouchEvent& event) {
        globalHeard.push_back(event.phase);
        return false;
    });
    scroll(map);

    // With two frames the drag sends one start, two moves and one end. Both listeners must hear
    // all four, although the drag also moves the map by 20, from 20 to 0.
    slowDrag({150, 150}, {130, 150}, 2);
    const std::vector<TouchPhase> drag{TouchPhase::began, TouchPhase::moved, TouchPhase::moved, TouchPhase::ended};
    EXPECT_EQ(mapHeard, drag);
    EXPECT_EQ(globalHeard, drag);
    EXPECT_EQ(topLeftOf(map).x, 0);
}

TEST_F(BigScrollingMapTest, AFlingOfARemovedMapEndsWithoutAskingAnybody)
{
    engine::Group& map = makeMap({20000, 400});
    int asked = 0;
    // Counts the call and refuses. A refusal keeps a fling alive, so a count of zero after the
    // removal shows that the removal itself ended it.
    scroll(map, {.onStopMoving = [&] { return ++asked, false; }});
    flick({200, 150}, {100, 150});
    wait(100);
    asked = 0;
    map.removeSelf();
    wait(5000);
    EXPECT_EQ(asked, 0);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(BigScrollingMapTest, ALaterMapReplacesTheCallbacksOfAllAndCleaningUpEndsTheScrolling)
{
    engine::Group& map = makeMap({20000, 400});
    int vetoed = 0;
    rk::BigScrollingMap& scroller =
        scroll(map, {.onMoving = [&](const rk::MapMovingParams&) { return ++vetoed, false; }});
    // Attached without callbacks, which also takes the veto away from the first map; the drag that
    // follows therefore moves it by the full 50, from 20 to -30.
    scroll(makeMap({10, 10}, {400, 400}));
    slowDrag({150, 150}, {100, 150});
    EXPECT_EQ(vetoed, 0);
    EXPECT_EQ(topLeftOf(map).x, -30);

    flick({200, 150}, {100, 150});
    // Lets the fling get under way, so that the cleaning up has a movement to stop.
    wait(50);
    scroller.cleanMapScrolling();
    const double x = map.x;
    wait(500);
    EXPECT_EQ(map.x, x) << "the fling stopped";
    EXPECT_EQ(scroller.hitArea(), nullptr);
    slowDrag({150, 150}, {100, 150});
    EXPECT_EQ(map.x, x) << "and nothing drags it";
}

} // namespace
