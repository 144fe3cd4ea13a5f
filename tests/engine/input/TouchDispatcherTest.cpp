/*
 * Checks which objects hear a touch, and in what order. Each listener adds its letter to one
 * shared string, so the way of a touch can be read off: "bga*" went to b, its group, a and last
 * the stage. A capital letter consumes the touch and ends the string there, while a "*" at the end
 * shows that nobody did. The string is emptied after each touch that is sent, so every expectation
 * stands for that touch alone.
 */
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

// The squares are 100 wide and centred here, so they reach from 0 to 100; kOutside lies beyond
// them, where only a focus can bring them a touch.
constexpr Point kInside{50, 50};
constexpr Point kOutside{200, 200};

class TouchTest : public test::EngineTest {
protected:
    // The star is no capital letter, so the stage hears what is left over without consuming it.
    TouchTest() { listen(engine().stage, '*'); }

    /// The object writes its letter when it gets a touch; a capital one consumes it.
    template <class Object>
    Object& listen(Object& object, char letter)
    {
        object.touch.connect(object, [this, letter](const TouchEvent&) {
            heard_ += letter;
            return std::isupper(letter) != 0;
        });
        return object;
    }

    Rect& square(Group& parent, char letter) { return listen(parent.add<Rect>(Size{100, 100}, kInside), letter); }

    std::string road(TouchPhase phase, Point position, TouchId id = 1)
    {
        touch(phase, position, id);
        return std::exchange(heard_, {});
    }

    // The finger is lifted again and the letters of that are dropped, so the next touch can begin
    // anew with the same id.
    std::string roadOfATouch()
    {
        const std::string began = road(TouchPhase::began, kInside);
        road(TouchPhase::ended, kInside);
        return began;
    }

private:
    std::string heard_;
};

TEST_F(TouchTest, GoesFromTheTopDownThroughParentsUntilItIsConsumed)
{
    Group& group = listen(stage().add<Group>(), 'g');
    square(group, 'a');
    square(group, 'b');
    // The group hears the touch once, after its topmost child b and before the lower child a,
    // although both are hit.
    EXPECT_EQ(roadOfATouch(), "bga*");

    square(stage(), 'X').toBack();
    EXPECT_EQ(roadOfATouch(), "bgaX");
}

TEST_F(TouchTest, SkipsWhatCannotBeSeenUnlessItIsHitTestable)
{
    struct Case {
        const char* name;
        void (*arrange)(Group&, Rect&);
        bool isHit;
    };
    // Being hit-testable makes up for an object's own invisibility and for a group's alpha of 0,
    // but not for a group that is invisible. A transparent fill does not matter, as the object
    // itself still counts as seen.
    const Case cases[] = {
        {"invisible", [](Group&, Rect& r) { r.isVisible = false; }, false},
        {"transparent", [](Group&, Rect& r) { r.alpha = 0; }, false},
        {"invisible, hit-testable", [](Group&, Rect& r) { r.isVisible = false, r.isHitTestable = true; }, true},
        {"transparent fill", [](Group&, Rect& r) { r.setFillColor(kTransparent); }, true},
        {"in a transparent group", [](Group& g, Rect&) { g.alpha = 0; }, false},
        {"hit-testable in a transparent group", [](Group& g, Rect& r) { g.alpha = 0, r.isHitTestable = true; }, true},
        {"hit-testable in an invisible group", [](Group& g, Rect& r) { g.isVisible = false, r.isHitTestable = true; },
         false},
        {"scaled to nothing", [](Group& g, Rect&) { g.setScale(0); }, false},
        {"masked away",
         [](Group& g, Rect&) {
             // A mask of 20 by 20 in its usual place does not reach the touch at (50, 50).
             g.mask = Mask{.size = {20, 20}};
         },
         false},
    };
    for (const Case& row : cases) {
        Group& group = stage().add<Group>();
        row.arrange(group, square(group, 'A'));
        EXPECT_EQ(roadOfATouch(), row.isHit ? "A" : "*") << row.name;
        // Otherwise the squares of earlier rows would lie below the next one and could consume its
        // touch.
        group.removeSelf();
    }
}

TEST_F(TouchTest, TheFocusIsOfferedItsFingerFirstAndMayBeTakenOver)
{
    Rect& below = square(stage(), 'B');
    Rect& above = square(stage(), 'a');
    road(TouchPhase::began, kInside);
    above.takeFocus(1);

    // Outside, a hears the touch through its focus alone and lets it go on to the stage. Inside,
    // it is hit as well but still hears the touch only once, before B.
    EXPECT_EQ(road(TouchPhase::moved, kOutside), "a*");
    EXPECT_EQ(road(TouchPhase::moved, kInside), "aB");
    // The focus was taken for finger 1, so finger 2 goes the usual way.
    EXPECT_EQ(road(TouchPhase::began, kOutside, 2), "*");

    below.takeFocus(1);
    EXPECT_EQ(road(TouchPhase::ended, kOutside), "B");
    // Lifting the finger ended its focus, so the same id starts without one.
    EXPECT_EQ(road(TouchPhase::began, kOutside), "*");
}

TEST_F(TouchTest, LettingGoOfOneFingerKeepsTheFocusOfTheOthers)
{
    Rect& rect = square(stage(), 'A');
    road(TouchPhase::began, kInside, 1);
    road(TouchPhase::began, kInside, 2);
    rect.takeFocus(1);
    rect.takeFocus(2);

    rect.releaseFocus(1);
    square(stage(), 'b').releaseFocus(2); // Another object's release takes nothing.

    EXPECT_EQ(road(TouchPhase::moved, kOutside, 1), "*");
    EXPECT_EQ(road(TouchPhase::moved, kOutside, 2), "A");
}

TEST_F(TouchTest, AFocusOnAllTouchesLastsUntilItsObjectLetsGoOrEnds)
{
    Rect& rect = square(stage(), 'A');
    rect.takeFocus();
    // A focus taken without an id also covers a finger that comes down later.
    EXPECT_EQ(road(TouchPhase::began, kOutside, 7), "A");
    rect.releaseFocus();
    EXPECT_EQ(road(TouchPhase::moved, kOutside, 7), "*");
    rect.takeFocus();
    rect.removeSelf();
    host().step();
    EXPECT_EQ(road(TouchPhase::ended, kOutside, 7), "*");
}

TEST_F(TouchTest, AFingerThatHardlyMovesIsATap)
{
    std::vector<int> taps;
    const Subscription listener = engine().stage.tap.subscribe([&](const TapEvent& event) {
        taps.push_back(event.numTaps);
        return true;
    });

    tap(kInside);
    tap(kInside);
    // Too far to be a tap, and it breaks the series too: the next tap counts as 1 again, not as 3.
    drag(kInside, kOutside, 500);
    tap(kInside);

    EXPECT_THAT(taps, testing::ElementsAre(1, 2, 1));
}

TEST_F(TouchTest, IgnoresFingersThatAreNotDownAndSecondOnesWithoutMultitouch)
{
    // A finger that never came down is dropped before even the stage hears it, hence no "*".
    EXPECT_EQ(road(TouchPhase::moved, kInside), "");
    engine().stage.touches.isMultitouch = false;
    EXPECT_EQ(road(TouchPhase::began, kInside, 1), "*");
    EXPECT_EQ(road(TouchPhase::began, kInside, 2), "");
}

} // namespace
} // namespace engine
