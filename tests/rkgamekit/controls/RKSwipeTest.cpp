/*
 * Flicks a card on the stage and checks which directions its swipe listener reports. A swipe is
 * told either at the release, when the speed along an axis is high enough, or during a move that
 * passes a set limit. listen() attaches a listener and joins the directions it hears in one
 * string, and flick() plays a touch whose duration sets its speed. The later tests cover cancelled
 * touches, several fingers and the lifetime of listeners.
 */
#include "rkgamekit/controls/RKSwipe.hpp"

#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

#include <string>
#include <vector>

namespace rk {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr Point kCardCentre{160, 240};

class RKSwipeTest : public test::EngineTest {
protected:
    engine::Rect& card = stage().add<engine::Rect>(engine::Size{200, 200}, kCardCentre);
    RKSwipe swipes;
    std::string heard;

    void listen(SwipeOptions options = {})
    {
        auto& listener = swipes.addSwipeEventListener(card, options);
        subscription = listener.swipe.subscribe([this](const SwipeEvent& event) {
            EXPECT_EQ(event.name, "swipe");
            EXPECT_EQ(event.target, &card);
            // Directions are joined by a space, so a diagonal swipe, which arrives as two events,
            // reads "left up".
            heard += std::string(heard.empty() ? "" : " ") + std::string(directionName(event.direction));
        });
    }

    /// Down at the centre, one move by `distance`, and up there after `milliseconds`.
    void flick(Point distance, double milliseconds)
    {
        touch(TouchPhase::began, kCardCentre);
        touch(TouchPhase::moved, kCardCentre + distance);
        // The time passes between the move and the release, so the speed is the distance over this
        // wait: 50 in 200 ms makes 250 a second.
        wait(milliseconds);
        touch(TouchPhase::ended, kCardCentre + distance);
    }

    // Declared after `swipes`, so it is destroyed before the object whose listener it subscribes
    // to.
    engine::Subscription subscription;
};

struct FlickCase {
    const char* name;
    Point distance;
    double milliseconds;
    const char* expected;
};

TEST_F(RKSwipeTest, AReleaseSwipesWhenItIsFastEnoughAlongAnAxis)
{
    listen();
    // With the default options 250 a second swipes and 50 does not. Each axis is judged by itself,
    // hence two directions for {-50, -50}. With no time elapsed, any distance along an axis is
    // enough, but no distance is still no swipe.
    for (const FlickCase& row : {
             FlickCase{"250 a second", {50, 0}, 200, "right"},
             FlickCase{"50 a second", {50, 0}, 1000, ""},
             FlickCase{"upwards", {0, -60}, 200, "up"},
             FlickCase{"diagonal, horizontal first", {-50, -50}, 100, "left up"},
             FlickCase{"in the landing's millisecond", {3, 0}, 0, "right"},
             FlickCase{"no move in no time", {0, 0}, 0, ""},
         }) {
        SCOPED_TRACE(row.name);
        heard.clear();
        flick(row.distance, row.milliseconds);
        EXPECT_EQ(heard, row.expected);
    }
}

TEST_F(RKSwipeTest, TheSpeedAtTheSensitivityCounts)
{
    // Measures how long a wait of 500 ms really lasts on the engine's clock and derives the
    // sensitivity from it, so that the flick below has exactly that speed. At 0.5 seconds it would
    // be 100 a second, and a speed equal to the sensitivity must count.
    const double start = engine().clock.now();
    wait(500);
    const double seconds = (engine().clock.now() - start) / 1000;
    listen({.speedSensitivity = 50 / seconds});

    flick({50, 0}, 500);

    EXPECT_EQ(heard, "right");
}

TEST_F(RKSwipeTest, PassingALimitSwipesDuringTheMoveAndTheRestOfTheTouchIsIgnored)
{
    listen({.xLimit = 40});
    touch(TouchPhase::began, kCardCentre);
    // 41 is just past the limit of 40. No time is waited, so it is the distance and not a release
    // that triggers the swipe.
    touch(TouchPhase::moved, kCardCentre + Point{-41, 0});
    EXPECT_EQ(heard, "left");

    touch(TouchPhase::moved, kCardCentre + Point{60, 0});
    touch(TouchPhase::ended, kCardCentre + Point{60, 0});
    EXPECT_EQ(heard, "left");

    heard.clear();
    // A new touch is judged afresh; 80 in 100 ms makes 800 a second, so it swipes at its release
    // without any limit on this axis.
    flick({0, 80}, 100);
    EXPECT_EQ(heard, "down");
}

TEST_F(RKSwipeTest, ACancelledTouchSwipesNothingAndLeavesNoStartToTheNextTouch)
{
    listen();
    touch(TouchPhase::began, kCardCentre);
    touch(TouchPhase::moved, kCardCentre + Point{60, 0});
    // A start left over from this touch would make the next one far too slow: 40 over more than
    // six seconds is under 7 a second. Timed from its own first move on the card, it is 40 in 100
    // ms, or 400 a second.
    wait(5000);
    touch(TouchPhase::cancelled, kCardCentre + Point{60, 0});
    EXPECT_EQ(heard, "");

    // A finger that landed beside the card crosses it quickly: its own first move starts its time.
    const Point outside{10, kCardCentre.y};
    touch(TouchPhase::began, outside, 2);
    wait(1000);
    touch(TouchPhase::moved, kCardCentre, 2);
    wait(100);
    touch(TouchPhase::ended, kCardCentre + Point{40, 0}, 2);
    EXPECT_EQ(heard, "right");
}

TEST_F(RKSwipeTest, ASwipeLetsGoOfItsOwnFingerAndTheOtherFingerOnTheObjectKeepsIts)
{
    listen({.xLimit = 40});
    std::vector<engine::TouchId> offTheCard;
    // Records the fingers whose events reach the card from outside its bounds, which happens only
    // while the card holds them. It returns false so as not to claim the touch itself.
    const auto counting = card.touch.subscribe([&](const engine::TouchEvent& event) {
        if (!card.contentBounds().contains(event.position()))
            offTheCard.push_back(event.id);
        return false;
    });
    const Point away{400, 240};

    touch(TouchPhase::began, kCardCentre, 1);
    touch(TouchPhase::began, kCardCentre + Point{0, 50}, 2);
    touch(TouchPhase::moved, kCardCentre + Point{-41, 0}, 1);
    ASSERT_EQ(heard, "left");

    // The second finger is still the card's when it leaves it; the swiping finger is not.
    touch(TouchPhase::moved, away, 2);
    touch(TouchPhase::moved, away, 1);
    EXPECT_EQ(offTheCard, std::vector<engine::TouchId>{2});
}

TEST_F(RKSwipeTest, ASecondListenerKeepsTheFirstAndRemovingEndsIt)
{
    listen({.xLimit = 10});
    // Adding again returns the listener already there, with its limit of 10, and ignores the new
    // options.
    EXPECT_EQ(swipes.addSwipeEventListener(card, {.xLimit = 500}).options().xLimit, 10);

    swipes.removeSwipeEventListener(card);
    // Removing a listener that is already gone does nothing.
    swipes.removeSwipeEventListener(card);
    EXPECT_EQ(swipes.swipeEventListener(card), nullptr);
    flick({50, 0}, 100);
    EXPECT_EQ(heard, "");
}

TEST_F(RKSwipeTest, AListenerMayRemoveItselfInItsSwipe)
{
    auto& listener = swipes.addSwipeEventListener(card);
    int swipesHeard = 0;
    // The diagonal flick would tell two swipes. Removing the listener in the first one drops the
    // second, and the listener added in its place has no subscriber to count it.
    subscription = listener.swipe.subscribe([&](const SwipeEvent&) {
        ++swipesHeard;
        swipes.removeSwipeEventListener(card);
        swipes.addSwipeEventListener(card);
    });

    flick({-50, -50}, 100);

    EXPECT_EQ(swipesHeard, 1);
    EXPECT_NE(swipes.swipeEventListener(card), nullptr);
}

TEST_F(RKSwipeTest, AListenerEndsWithItsObject)
{
    listen();
    card.removeSelf();
    // The listener is looked up one frame after the removal; nothing here asks that it be gone
    // sooner.
    wait(test::kFrame);
    EXPECT_EQ(swipes.swipeEventListener(card), nullptr);
}

} // namespace
} // namespace rk
