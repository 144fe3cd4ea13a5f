#include "rkgamekit/display/maps/MapOverlay.hpp"

#include "rkgamekit/core/contents/RKTouchLocker.hpp"
#include "rkgamekit/display/maps/MapTest.hpp"
#include "rkgamekit/display/maps/RKMapScroll.hpp"

namespace {

using engine::Point;
using engine::Size;
using engine::TouchEvent;
using engine::TouchPhase;

/// A map of 600 by 400 with a button at (60, 80) that takes the ends and starts of its touches and hears its moves.
class MapOverlayTest : public test::MapTest {
protected:
    static constexpr Point kButton{60, 80};

    MapOverlayTest()
    {
        auto& button = map_.add<engine::Rect>(Size{40, 40}, kButton);
        button.touch.connect(button, [this](const TouchEvent& event) {
            heard.push_back(event.phase);
            if (takesFocus && event.phase == TouchPhase::began)
                event.target->takeFocus(event.id);
            return event.phase != TouchPhase::moved;
        });
    }

    engine::Group& map_ = makeMap({600, 400});
    rk::RKMapScroll maps{engine()};
    rk::ScrollingMap& scroller = maps.addMapScrolling(map_, kWindow, std::nullopt, std::nullopt, 2.0, true);
    rk::MapOverlay& overlay = *scroller.overlay();
    rk::MapHitArea& hitArea = *scroller.hitArea();
    std::vector<TouchPhase> heard;
    bool takesFocus = false;
};

TEST_F(MapOverlayTest, ATapOnAnEmptyPartGoesToTheHitAreaAndMovesNothing)
{
    down({150, 150});
    EXPECT_EQ(overlay.touches, 1);
    EXPECT_EQ(hitArea.numTouches, 1);
    frame();
    up({150, 150});
    EXPECT_EQ(overlay.touches, 0);
    EXPECT_EQ(hitArea.numTouches, 0);
    EXPECT_EQ(topLeftOf(map_), (Point{20, 40}));
}

TEST_F(MapOverlayTest, AButtonTakesItsTapAndADragFromItScrollsTheMap)
{
    tap(kButton);
    EXPECT_THAT(heard, testing::ElementsAre(TouchPhase::began, TouchPhase::ended));
    EXPECT_EQ(overlay.touches, 0);

    heard.clear();
    slowDrag(kButton, kButton + Point{-30, -20});
    // The hit area learns of the finger at its first move, and follows it from there: three moves of four.
    EXPECT_EQ(topLeftOf(map_), (Point{20 - 22.5, 40 - 15}));
    EXPECT_THAT(heard, testing::ElementsAre(TouchPhase::began, TouchPhase::moved))
        << "the first move reaches the button too; then the hit area holds the finger";
    EXPECT_EQ(overlay.touches, 0);
    EXPECT_EQ(hitArea.numTouches, 0);
}

TEST_F(MapOverlayTest, AFingerThatSlidesToTheEdgeOfTheWindowIsNoLongerCounted)
{
    down(kButton);
    move({kWindow.xMin + 4, kButton.y});
    EXPECT_EQ(overlay.touches, 0);
    EXPECT_FALSE(overlay.firstTouch);
}

TEST_F(MapOverlayTest, ASecondFingerHandsBothToTheHitAreaForAPinch)
{
    down(kButton, 1);
    down({180, 80}, 2);
    EXPECT_EQ(overlay.touches, 2);
    EXPECT_EQ(hitArea.numTouches, 2);
    ASSERT_TRUE(hitArea.touches.contains(1));
    EXPECT_EQ(hitArea.touches.at(1).position(), kButton) << "where the first finger landed";

    move({200, 80}, 2);
    move({260, 80}, 2);
    EXPECT_DOUBLE_EQ(map_.xScale, 1.05);
    up({260, 80}, 2);
    up(kButton, 1);
    EXPECT_EQ(overlay.touches, 0);
    EXPECT_EQ(hitArea.numTouches, 0);
}

TEST_F(MapOverlayTest, APinchOfTheWheelOverAButtonZoomsTheMapAndPressesNothing)
{
    pinch(kButton, 1.15);
    EXPECT_DOUBLE_EQ(map_.xScale, 1.05);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(overlay.touches, 0);
    EXPECT_EQ(hitArea.numTouches, 0);
}

TEST_F(MapOverlayTest, AMapWhoseTouchesAreLockedIsNotZoomedByTheWheelEither)
{
    rk::lockLocalTouch(map_);
    pinch(kMiddle, 1.15);
    EXPECT_DOUBLE_EQ(map_.xScale, 1);

    rk::unlockTouch(map_);
    pinch(kMiddle, 1.15);
    EXPECT_DOUBLE_EQ(map_.xScale, 1.05);
}

TEST_F(MapOverlayTest, ACancelledFingerLeavesNoPhantomForTheNextOne)
{
    down(kButton, 1);
    touch(TouchPhase::cancelled, kButton, 1);
    EXPECT_EQ(overlay.touches, 0);

    slowDrag(kButton, kButton + Point{-30, 0}, 4, 2);
    EXPECT_EQ(topLeftOf(map_), (Point{20 - 22.5, 40})) << "one finger drags, and does not pinch";
}

TEST_F(MapOverlayTest, AFingerThatComesBackAfterAButtonHidItsEndPinchesNothing)
{
    takesFocus = true;
    tap(kButton);
    ASSERT_EQ(overlay.touches, 1) << "the button took the end, so the count stays raised";

    // The same finger lands again: the count takes it for a second one, with one record for both.
    down(kButton, 1);
    EXPECT_EQ(hitArea.numTouches, 2);
    EXPECT_EQ(hitArea.touches.size(), 1U);
    move({100, 100}, 1);
    move({200, 200}, 1);
    EXPECT_EQ(map_.xScale, 1);
    up({200, 200}, 1);
}

TEST_F(MapOverlayTest, TouchesThatNobodyTookAndASuspensionKeepTheCountRight)
{
    // A button that took the end of its touch leaves the count raised, until the app is suspended.
    takesFocus = true;
    tap(kButton);
    ASSERT_EQ(overlay.touches, 1);
    engine().sendSystemEvent(engine::SystemEvent::suspend);
    EXPECT_EQ(overlay.touches, 0);
    engine().sendSystemEvent(engine::SystemEvent::resume);
    takesFocus = false;

    // A finger that leaves the window at once ends where the overlay cannot hear it, and nobody takes its end.
    down(kButton, 3);
    ASSERT_EQ(overlay.touches, 1);
    move({400, 400}, 3);
    up({400, 400}, 3);
    EXPECT_EQ(overlay.touches, 0) << "the global listener lowers it";
    EXPECT_FALSE(overlay.firstTouch);
}

} // namespace
