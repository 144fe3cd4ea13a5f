/*
 * Sends touches, pinches and passing time to maps that scroll in a window of 200 by 200, and
 * checks where the map, its sliders and its control flags end up. A test makes a map, wraps it
 * with the fixture's scroll(), sends input and reads the result from the map or from the scroller
 * it got back. A finger put down stays down until it is lifted, and glides, flings and fades
 * advance as frames pass, so the order of input and waiting matters. The window spans (20, 40) to
 * (220, 240) with its middle at (120, 140), and many of the expected numbers follow from that.
 */
#include "rkgamekit/display/maps/ScrollingMap.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/display/maps/MapTest.hpp"
#include "rkgamekit/display/maps/RKMapScroll.hpp"

namespace {

using engine::Point;
using engine::Size;

class ScrollingMapTest : public test::MapTest {
protected:
    // Without further arguments the map may grow to twice its size and gets the default bars.
    // Leaving bars out is not the same as passing an empty MapBarOptions: the first turns fading
    // on, the second leaves it off.
    rk::ScrollingMap& scroll(engine::Group& map, rk::MapZoomLimits limits = 2.0,
                             std::optional<rk::MapBarOptions> bars = std::nullopt)
    {
        return maps.addMapScrolling(map, kWindow, bars, std::nullopt, limits);
    }

    rk::RKMapScroll maps{engine()};
};

TEST_F(ScrollingMapTest, ADragNeverOpensAGapAtTheBorders)
{
    struct Case {
        const char* name;
        Size size;
        Point topLeft;
        Point drag;
        Point expected;
    };
    // Each axis is held by itself. A map longer than the window keeps both its borders at or
    // beyond the window's, and one no longer than the window does not move on that axis. In the
    // fourth case the width of 100 pins x at 70, while the height of 400 lets y go from 40 to 10.
    const Case cases[] = {
        {"a larger map follows", {600, 400}, {20, 40}, {-50, -30}, {-30, 10}},
        {"but not past its edge", {600, 400}, {20, 40}, {50, 30}, {20, 40}},
        {"one the size of the window stays", {200, 200}, {20, 40}, {-40, -40}, {20, 40}},
        {"a narrow one moves only along its length", {100, 400}, {70, 40}, {-30, -30}, {70, 10}},
        {"a displaced one jumps back to its border", {600, 400}, {60, 40}, {10, 0}, {20, 40}},
    };
    for (const Case& each : cases) {
        engine::Group& map = makeMap(each.size, each.topLeft);
        const rk::ScrollingMap& scroller = scroll(map);
        slowDrag({150, 150}, Point{150, 150} + each.drag);
        EXPECT_EQ(topLeftOf(map), each.expected) << each.name;
        // Offsets count from where the map stood when it was made scrollable, not from the
        // window's border: the displaced map goes from x 60 to 20, so its xOffset is -40.
        EXPECT_EQ((Point{scroller.xOffset, scroller.yOffset}), each.expected - each.topLeft) << each.name;
        stage().removeChildren();
    }
}

TEST_F(ScrollingMapTest, OnlyAQuickMovingTouchFlingsTheMapAndTheFlingDiesDown)
{
    struct Case {
        const char* name;
        int framesBeforeRelease;
        bool flings;
    };
    // The finger covers the same 50 units in each case, so only the time between touch and release
    // decides. At 2000 units wide the map has plenty of room to fly left.
    for (const auto& [name, framesBeforeRelease, flings] :
         {Case{"a flick", 1, true}, Case{"a touch of 250 ms or more", 16, false},
          Case{"a touch that ends when it starts", 0, false}}) {
        engine::Group& map = makeMap({2000, 400});
        scroll(map);
        down({200, 150});
        for (int frame = 0; frame < framesBeforeRelease; ++frame) {
            // The loop counter hides the fixture's frame(), hence the explicit this.
            this->frame();
            if (frame == 0)
                move({150, 150});
        }
        // With no frame between down and up no time passes, so there is no speed to work out, and
        // the map must stay where the move left it.
        if (framesBeforeRelease == 0)
            move({150, 150});
        up({150, 150});
        const double released = map.x;

        wait(1000);
        EXPECT_EQ(map.x < released - 100, flings) << name;
        // The second wait shows that the fling has really ended within the first second, and is
        // not just slowing down.
        const double rested = map.x;
        wait(1000);
        EXPECT_EQ(map.x, rested) << name;
        stage().removeChildren();
    }
}

TEST_F(ScrollingMapTest, TwoFingersPinchTheMapStepByStepUnlessZoomIsOff)
{
    engine::Group& map = makeMap({600, 400});
    rk::ScrollingMap& scroller = scroll(map, rk::MapZoomRange{.max = 2, .min = 0.5});
    down({60, 140}, 1);
    down({100, 140}, 2);
    // The distance between the fingers goes 40, 60, 62, 120, 0. The 60 becomes the measure, 62 is
    // too close to it to count, 120 zooms in by one step of 1.05 and 0 zooms out by one step of
    // 0.95.
    move({120, 140}, 2);
    EXPECT_EQ(map.xScale, 1) << "the first move only measures";
    move({122, 140}, 2);
    EXPECT_EQ(map.xScale, 1) << "too small a change";
    move({180, 140}, 2);
    EXPECT_DOUBLE_EQ(map.xScale, 1.05);
    move({60, 140}, 2);
    EXPECT_DOUBLE_EQ(map.xScale, 1.05 * 0.95) << "one step a move, however far";

    scroller.canZoom(false);
    const Point before = topLeftOf(map);
    // Both fingers move here, because with zoom off the map must not fall back to following either
    // of them.
    move({200, 200}, 2);
    move({30, 60}, 1);
    EXPECT_DOUBLE_EQ(map.xScale, 1.05 * 0.95);
    EXPECT_EQ(topLeftOf(map), before) << "two fingers do not drag";
}

TEST_F(ScrollingMapTest, APinchOfTheWheelOrTheTouchpadZoomsTheMapUnderItAsTwoFingersDo)
{
    engine::Group& map = makeMap({600, 400});
    rk::ScrollingMap& scroller = scroll(map, rk::MapZoomRange{.max = 2, .min = 0.5});
    pinch(kMiddle, 1.15);
    EXPECT_DOUBLE_EQ(map.xScale, 1.05) << "the first pinch of all zooms at once";
    pinch(kMiddle, 1 / 1.15);
    EXPECT_DOUBLE_EQ(map.xScale, 1.05 * 0.95);
    // Five pinches of 1.02 multiply to about 1.10, which is enough for exactly one more step of
    // 1.05.
    for (int step = 0; step < 5; ++step)
        pinch(kMiddle, 1.02);
    EXPECT_DOUBLE_EQ(map.xScale, 1.05 * 0.95 * 1.05) << "small pinches add up, as a finger's small moves do";

    const double zoomed = map.xScale;
    pinch({kWindow.xMax + 50, kMiddle.y}, 1.15);
    EXPECT_EQ(map.xScale, zoomed) << "the map outside its window";
    scroller.canZoom(false);
    pinch(kMiddle, 1.15);
    EXPECT_EQ(map.xScale, zoomed);
    // Zoom is allowed again first, so that the last check depends on map control alone.
    scroller.canZoom(true);
    scroller.disableMapControl();
    pinch(kMiddle, 1.15);
    EXPECT_EQ(map.xScale, zoomed);
}

TEST_F(ScrollingMapTest, WithMultitouchOffTheSecondFingerNeverReachesTheMap)
{
    engine().stage.touches.isMultitouch = false;
    engine::Group& map = makeMap({600, 400});
    const rk::ScrollingMap& scroller = scroll(map);
    spreadTwoFingers();
    EXPECT_EQ(scroller.hitArea()->numTouches, 1);
    EXPECT_EQ(map.xScale, 1);
}

// The lower bound is the larger of the asked minimum and the scale at which the map still fills
// the window, and it beats the maximum. The 100 by 100 map needs a scale of 2 to fill 200, so it
// goes to 2 although its limit is 1.5 and the factor only 1.05.
TEST_F(ScrollingMapTest, AZoomStaysWithinTheLimitsAndTheWindow)
{
    struct Case {
        const char* name;
        Size size;
        rk::MapZoomLimits limits;
        double factor;
        double expected;
    };
    // A map of 600 by 400 just covers the window at a scale of 0.5, and just fits into it at 1/3.
    const Case cases[] = {
        {"the largest scale", {600, 400}, rk::MapZoomRange{.max = 2, .min = 0.5}, 10, 2},
        {"the window's cover", {600, 400}, rk::MapZoomRange{.max = 2, .min = 0.2}, 0.01, 0.5},
        {"the smallest scale wins", {600, 400}, rk::MapZoomRange{.min = 0.8}, 0.01, 0.8},
        {"fitting by the larger side", {600, 400}, rk::MapZoomRange{.limitByLargerSide = true}, 0.01, 1.0 / 3},
        {"the window wins over the largest", {100, 100}, 1.5, 1.05, 2},
    };
    for (const Case& each : cases) {
        engine::Group& map = makeMap(each.size);
        scroll(map, each.limits).zoom(each.factor);
        EXPECT_DOUBLE_EQ(map.xScale, each.expected) << each.name;
        EXPECT_DOUBLE_EQ(map.yScale, each.expected) << each.name;
        stage().removeChildren();
    }
}

TEST_F(ScrollingMapTest, AZoomKeepsThePointUnderTheMiddleOfTheWindowAndResizesTheSliders)
{
    // Placed so that no border comes near the window: at 1.05 the map spans -321 to 729 across, so
    // no snap disturbs the point under the middle.
    engine::Group& map = makeMap({1000, 1000}, {-300, -200});
    rk::ScrollingMap& scroller = scroll(map, 3.0);
    const Point under = map.contentToLocal(kMiddle);
    const double sliderLength = scroller.bottomSlider->width();

    scroller.zoom(1.05);
    const Point after = map.localToContent(under);
    EXPECT_NEAR(after.x, kMiddle.x, 1e-9);
    EXPECT_NEAR(after.y, kMiddle.y, 1e-9);
    EXPECT_NEAR(scroller.bottomSlider->width(), sliderLength / 1.05, 1e-9);
    // The proportion is window over map, 200 / 1000 = 0.2 before the zoom, and it shrinks as the
    // map grows.
    EXPECT_NEAR(scroller.xProportion, 0.2 / 1.05, 1e-9);
}

TEST_F(ScrollingMapTest, TheSnapMirrorsAMapNarrowerThanTheWindowAboutItsMiddle)
{
    // Fitting by the larger side lets the map stay 100 high in a window of 200. Both snaps read the box from before
    // either, so the map that stood 20 below the top ends 20 above the bottom.
    engine::Group& map = makeMap({600, 100}, {20, 60});
    rk::ScrollingMap& scroller = scroll(map, rk::MapZoomRange{.limitByLargerSide = true});
    // A factor of 1 leaves the scale alone but still runs the snap. The map spans 60 to 160 in a
    // window of 40 to 240, so the top asks for -20 and the bottom for +80; together they move it
    // by 60, to 120.
    scroller.zoom(1);
    EXPECT_EQ(topLeftOf(map), (Point{20, 120}));
    EXPECT_EQ(scroller.yOffset, 60);
}

TEST_F(ScrollingMapTest, SlidersFollowTheMapAndCanBeDraggedOnceBarControlIsOn)
{
    engine::Group& map = makeMap({600, 400});
    rk::ScrollingMap& scroller = scroll(map, 2.0, rk::MapBarOptions{});
    // A third of the map shows, at its left: the slider fills the bar's left third, 10 units under the window.
    EXPECT_DOUBLE_EQ(scroller.bottomSlider->width(), 200.0 / 3);
    EXPECT_DOUBLE_EQ(scroller.bottomSlider->x, 20 + 100.0 / 3);
    EXPECT_DOUBLE_EQ(scroller.bottomSlider->y, 245);
    EXPECT_DOUBLE_EQ(scroller.sideSlider->x, 225);

    // The slider's position is its middle, so the grip is a point that a finger can take hold of.
    // It is read before any drag and serves below as the slider's starting place.
    const Point grip{scroller.bottomSlider->x, scroller.bottomSlider->y};
    slowDrag(grip, grip + Point{20, 0});
    EXPECT_EQ(topLeftOf(map), (Point{20, 40})) << "off after creation";

    scroller.enableBarControl();
    slowDrag(grip, grip + Point{20, 0});
    // The map is three times as wide as the window, so 20 units of slider are 60 units of map.
    EXPECT_DOUBLE_EQ(topLeftOf(map).x, 20 - 60) << "the map moves against the slider, three times as far";
    EXPECT_DOUBLE_EQ(scroller.bottomSlider->x, grip.x + 20) << "the slider follows the finger";

    slowDrag({150, 150}, {120, 150});
    // Moving the map 30 to the left adds 10 to the 20 the slider had already gone.
    EXPECT_DOUBLE_EQ(scroller.bottomSlider->x, grip.x + 30) << "a drag of the map moves it a third as far";
}

TEST_F(ScrollingMapTest, BarsFadeOutWhileTheMapRestsAndReturnWithTheNextMove)
{
    engine::Group& map = makeMap({600, 400});
    rk::ScrollingMap& scroller = scroll(map);
    ASSERT_TRUE(scroller.fadeEnabled) << "the default when no bar options are given";
    wait(2000);
    EXPECT_EQ(scroller.barGroup().alpha, 1) << "shown until the first move";

    down({150, 150});
    frame();
    move({140, 150});
    // Measured from the move, the bars are still full at 400 ms, partly faded at 800 and gone at
    // 1100. The finger stays down throughout, so it is rest that fades them, not release.
    wait(400);
    EXPECT_EQ(scroller.barGroup().alpha, 1);
    wait(400);
    EXPECT_GT(scroller.barGroup().alpha, 0);
    EXPECT_LT(scroller.barGroup().alpha, 1);
    wait(300);
    EXPECT_EQ(scroller.barGroup().alpha, 0);

    move({130, 150});
    wait(200);
    EXPECT_EQ(scroller.barGroup().alpha, 1);
    up({130, 150});

    EXPECT_FALSE(scroll(makeMap({600, 400}), 2.0, rk::MapBarOptions{}).fadeEnabled)
        << "off when bar options leave it out";
}

TEST_F(ScrollingMapTest, HiddenSlidersStayHiddenThroughAZoomAndShownOnesShown)
{
    for (const bool hidden : {false, true}) {
        engine::Group& map = makeMap({600, 400});
        rk::ScrollingMap& scroller = scroll(map, rk::MapZoomRange{.max = 2}, rk::MapBarOptions{});
        if (hidden)
            scroller.hideBars();
        spreadTwoFingers();
        ASSERT_DOUBLE_EQ(map.xScale, 1.05);
        EXPECT_EQ(scroller.bottomSlider->isVisible, !hidden);
        EXPECT_EQ(scroller.sideSlider->isVisible, !hidden);
        // Both fingers are lifted so that the second round starts with no touch left over from the
        // first.
        up({60, 140}, 1);
        up({200, 140}, 2);
        stage().removeChildren();
    }
}

TEST_F(ScrollingMapTest, TheSideBarDecidesWhetherBothBackgroundsComeAndGo)
{
    engine::Group& map = makeMap({600, 400});
    rk::ScrollingMap& scroller = scroll(map);
    EXPECT_FALSE(scroller.bottomBar.view->isVisible) << "rounded backgrounds never show";
    scroller.showBars();
    EXPECT_FALSE(scroller.bottomBar.view->isVisible);

    // Only the side bar's flag is set, yet the bottom background is what the checks look at: one
    // flag governs both.
    scroller.sideBar.shouldShow = true;
    scroller.showBars();
    EXPECT_TRUE(scroller.bottomBar.view->isVisible);
    scroller.hideBars();
    EXPECT_TRUE(scroller.bottomBar.view->isVisible) << "backgrounds that should show stay";
    EXPECT_FALSE(scroller.bottomSlider->isVisible);
    EXPECT_FALSE(scroller.barsVisible);
}

TEST_F(ScrollingMapTest, AFocusGlideBringsAPointToTheMiddleAndASecondOneTakesOver)
{
    engine::Group& map = makeMap({1000, 1000});
    rk::ScrollingMap& scroller = scroll(map);
    scroller.enableBarControl();
    std::vector<std::string> heard;
    // Makes a callback that records its name and how its glide ended. The name is captured by
    // value because the parameter is gone by the time the glide ends.
    const auto note = [&heard](const char* name) {
        return [&heard, name](const rk::MapFocusResult& result) {
            heard.push_back(std::string(name) + (result.cancelled ? " cancelled" : " done"));
        };
    };
    // The map's own coordinates are its children's, from its top-left corner at (20, 40).
    scroller.focusOnPoint(600, 500, note("first"));
    wait(100);
    EXPECT_FALSE(scroller.mapControl()) << "no dragging while it glides";
    // The first callback runs inside this call, before any more time passes.
    scroller.focusOnPoint(700, 700, note("second"));
    EXPECT_THAT(heard, testing::ElementsAre("first cancelled"));

    wait(1000);
    EXPECT_THAT(heard, testing::ElementsAre("first cancelled", "second done"));
    const Point point = map.localToContent({700, 700});
    EXPECT_NEAR(point.x, kMiddle.x, 1e-6);
    EXPECT_NEAR(point.y, kMiddle.y, 1e-6);
    EXPECT_TRUE(scroller.mapControl());
    // The second glide began while control was already off, so what returns at its end has to be
    // the state from before the first one.
    EXPECT_TRUE(scroller.barControl());
}

TEST_F(ScrollingMapTest, AGlideThatStartsTheNextAsItEndsIsToldOnce)
{
    engine::Group& map = makeMap({1000, 1000});
    rk::ScrollingMap& scroller = scroll(map);
    std::vector<bool> cancelled;
    // Starts another glide from inside the first one's callback. The first must already count as
    // finished by then, or the new glide would report it a second time, as cancelled. The size
    // check keeps this to one follow-up.
    const auto next = [&](const rk::MapFocusResult& result) {
        cancelled.push_back(result.cancelled);
        if (cancelled.size() == 1)
            scroller.focusOnPoint(300, 300,
                                  [&](const rk::MapFocusResult& last) { cancelled.push_back(last.cancelled); });
    };
    scroller.focusOnPoint(600, 600, next);
    wait(2000);
    EXPECT_THAT(cancelled, testing::ElementsAre(false, false));
    const Point point = map.localToContent({300, 300});
    EXPECT_NEAR(point.x, kMiddle.x, 1e-6);
    EXPECT_TRUE(scroller.mapControl());
}

TEST_F(ScrollingMapTest, AGlideUnderAFingerLetsGoOfItsTouchesForWhatComesNext)
{
    engine::Group& map = makeMap({1000, 1000});
    rk::ScrollingMap& scroller = scroll(map);
    int buttonPresses = 0;
    // The button lies below the window, so it gets a touch only if the hit area has let go of the
    // earlier one.
    stage().add<engine::Rect>(Size{40, 40}, Point{280, 400}).touch.connect(stage(), [&](const engine::TouchEvent& e) {
        buttonPresses += e.phase == engine::TouchPhase::began;
        return true;
    });

    down({100, 100});
    scroller.focusOnPoint(600, 600);
    wait(100);
    // The finger lifts while the glide has map control switched off. The release must still be
    // counted, or the scroller would go on believing that a finger is down.
    up({100, 100});
    wait(1000);
    ASSERT_TRUE(scroller.mapControl());
    EXPECT_EQ(scroller.hitArea()->numTouches, 0);

    tap({280, 400});
    EXPECT_EQ(buttonPresses, 1) << "the hit area no longer holds every touch";
    slowDrag({150, 150}, {100, 150});
    EXPECT_EQ(scroller.hitArea()->numTouches, 0) << "a later drag is one finger again";
}

TEST_F(ScrollingMapTest, AMapTakenOffTheDisplayEndsItsFlingQuietly)
{
    engine::Group& map = makeMap({2000, 400});
    scroll(map);
    down({200, 150});
    frame();
    move({150, 150});
    up({150, 150});
    wait(50);
    // Taken away 50 ms after a flick, while the fling is still running, so its remaining frames
    // find the map gone from the display.
    map.removeSelf();
    wait(1000);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ScrollingMapTest, TheScrollerTakesTheMapsPlaceOrIsHandedBack)
{
    engine::Group& layer = stage().add<engine::Group>();
    auto& below = layer.add<engine::Rect>(Size{10, 10});
    engine::Group& map = layer.add<engine::Group>();
    map.add<engine::Rect>(Size{600, 400}, Point{320, 240});
    layer.add<engine::Rect>(Size{10, 10});
    // The map starts between two siblings, but its scroller becomes the last child of the layer,
    // and the map moves into the scroller's own group.
    rk::ScrollingMap& scroller = scroll(map);
    EXPECT_EQ(&layer.child(layer.numChildren() - 1), &scroller) << "on top of its parent";
    EXPECT_EQ(&below, &layer.child(0));
    EXPECT_EQ(map.parent(), &scroller.scrollGroup());
    EXPECT_EQ(map.position(), (Point{320, 240})) << "anchored at the middle of its content, where it stood";

    auto loose = std::make_unique<engine::Group>();
    loose->add<engine::Rect>(Size{600, 400}, Point{320, 240});
    // A map passed by ownership needs no parent. The scroller comes back to the caller, who has to
    // insert it before it can get touches.
    auto handed = maps.addMapScrolling(std::move(loose), kWindow, std::nullopt, std::nullopt, 2.0);
    rk::ScrollingMap& placed = stage().insert(std::move(handed));
    slowDrag({150, 150}, {100, 150});
    EXPECT_DOUBLE_EQ(placed.xOffset, -50);

    // Passed by reference, a map must already have a parent for its scroller to go into; without
    // one the call throws.
    engine::Group orphan;
    EXPECT_THROW(scroll(orphan), engine::Error);
}

} // namespace
