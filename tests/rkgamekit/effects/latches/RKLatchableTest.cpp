/*
 * Drives a latchable piece through touches and simulated frames and checks which target it takes,
 * which callbacks it makes and where it ends up. slot() and piece() share one physics world and
 * one LatchTargets, through which a piece meets the targets and their types. The callbacks write
 * to heard: "latch" as the piece sets out, "did" once it has arrived. A target has to be entered
 * in names before that, or it is recorded as "none".
 */
#include "rkgamekit/effects/latches/RKLatchable.hpp"

#include "engine/Engine.hpp"
#include "support/LibraryTest.hpp"

#include <string>

namespace rk {
namespace {

using engine::Point;
using engine::TouchPhase;
using testing::ElementsAre;

constexpr Point kHome{100, 100};
constexpr double kPieceSize = 40;
constexpr double kSlotSize = 50;

class RKLatchableTest : public test::LibraryTest {
protected:
    engine::physics::World& world()
    {
        if (!world_)
            world_.emplace(engine::physics::WorldServices{engine().runtime, engine().clock}, Point{0, 0});
        return *world_;
    }

    engine::Rect& slot(Point at, const std::string& type = "slot")
    {
        auto& target = stage().add<engine::Rect>(engine::Size{kSlotSize, kSlotSize}, at);
        world().addBody(target, {.type = engine::physics::BodyType::staticBody});
        targets.setLatchType(target, type);
        return target;
    }

    RKLatchable& piece(LatchableOptions options = {})
    {
        options.width = options.height = kPieceSize;
        if (options.latchesTo.empty())
            options.latchesTo = {"slot"};
        // Replaces whatever the caller set for these two; the hover callbacks pass through
        // untouched.
        options.onLatch = [this](RKLatchable&, engine::DisplayObject* target) {
            heard.push_back(nameOf(target, "latch"));
        };
        options.onDidLatch = [this](RKLatchable&, engine::DisplayObject* target) {
            heard.push_back(nameOf(target, "did"));
        };
        auto& made = stage().insert(
            std::make_unique<RKLatchable>(LatchableServices{lib().objects, world(), targets}, std::move(options)));
        made.setPosition(kHome);
        return made;
    }

    std::string nameOf(const engine::DisplayObject* target, const std::string& what) const
    {
        const auto named = names.find(target);
        return what + " " + (named == names.end() ? "none" : named->second);
    }

    /// Down on the piece, a move in every frame to the point, a rest there, and up.
    void dragTo(const RKLatchable& latchable, Point to, engine::TouchId id = 1)
    {
        const Point from = latchable.referencePoint();
        touch(TouchPhase::began, from, id);
        for (int frame = 1; frame <= 20; ++frame) {
            wait(test::kFrame);
            touch(TouchPhase::moved, from + (to - from) * (frame / 20.0), id);
        }
        // Gives the piece time to catch up with the finger, so that the release finds it at the
        // point asked for.
        wait(200);
        touch(TouchPhase::ended, to, id);
    }

    LatchTargets targets;
    std::map<const engine::DisplayObject*, std::string> names;
    std::vector<std::string> heard;
    std::optional<engine::physics::World> world_;
};

TEST_F(RKLatchableTest, ReleasedOverTwoTargetsItLatchesOntoTheNearerAndIsHeldThere)
{
    auto& near = slot({160, 105});
    auto& far = slot({100, 175});
    names = {{&near, "near"}, {&far, "far"}};
    auto& latchable = piece();
    latchable.start(true);

    // At (130, 135) the 40 wide piece overlaps both 50 wide slots; the centres are about 42 and 50
    // away, so the first one wins.
    dragTo(latchable, {130, 135});
    EXPECT_EQ(latchable.latches().size(), 2U);
    wait(1500);

    EXPECT_THAT(heard, ElementsAre("latch near", "did near"));
    EXPECT_EQ(latchable.currentLatch(), &near);
    EXPECT_NEAR(latchable.referencePoint().x, 160, 1);
    EXPECT_NEAR(latchable.referencePoint().y, 105, 1);
}

TEST_F(RKLatchableTest, StartedWithoutActivatingItIgnoresTouches)
{
    auto& latchable = piece();
    latchable.start(false);
    dragTo(latchable, {200, 200});
    EXPECT_NEAR(latchable.x, kHome.x, 1e-3);
    EXPECT_NEAR(latchable.y, kHome.y, 1e-3);
    EXPECT_EQ(latchable.dragJoint(), nullptr);

    // The same drag now works, and with no slot on the stage the piece stays where it is let go.
    latchable.setLatchControlsActive(true);
    dragTo(latchable, {200, 200});
    EXPECT_NEAR(latchable.x, 200, 5);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(RKLatchableTest, AwayFromEveryCandidateItReturnsToItsLatchEvenWhenThatIsFull)
{
    auto& home = slot(kHome);
    names = {{&home, "home"}};
    auto& latchable = piece();
    latchable.start(true);
    wait(100);
    latchable.latchTo(&home);
    wait(200);
    // Set only once the piece holds the latch; the full mark does not keep it from going back to
    // its own.
    targets.setLatchFull(home, true);
    heard.clear();

    dragTo(latchable, {250, 300});
    wait(1500);

    EXPECT_THAT(heard, ElementsAre("latch home", "did home"));
    EXPECT_NEAR(latchable.x, kHome.x, 1);
}

TEST_F(RKLatchableTest, HoveringTellsOfEveryLatchTypeButOnlyAcceptedOnesBecomeCandidates)
{
    std::vector<std::string> hovered;
    auto& other = slot({200, 100}, "bin");
    names = {{&other, "bin"}};
    auto& latchable =
        piece({.onHoverLatch = [&](RKLatchable&, engine::DisplayObject&,
                                   const engine::physics::CollisionEvent&) { hovered.push_back("in"); },
               .onUnhoverLatch = [&](RKLatchable&, engine::DisplayObject&,
                                     const engine::physics::CollisionEvent&) { hovered.push_back("out"); }});
    latchable.start(true);
    dragTo(latchable, {200, 100});
    // The type "bin" is not among the accepted ones, so the contact is told but gives no
    // candidate, and the release leaves the piece there.
    EXPECT_TRUE(latchable.latches().empty());
    dragTo(latchable, {100, 300});
    EXPECT_THAT(hovered, ElementsAre("in", "out"));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(RKLatchableTest, ATravellingLatchTakesNoTouchAndStoppingCancelsIt)
{
    auto& far = slot({300, 400});
    names = {{&far, "far"}};
    auto& latchable = piece();
    latchable.start(true);
    wait(100);
    latchable.latchTo(&far);
    // The target is about 360 away, so after 50 ms the piece is still under way.
    wait(50);
    touch(TouchPhase::began, latchable.referencePoint());
    EXPECT_FALSE(latchable.isFocused());
    touch(TouchPhase::ended, latchable.referencePoint());

    // Stopping in mid travel means that no arrival is told: "latch" stays without its "did".
    latchable.gameObject_stop();
    wait(2000);
    EXPECT_THAT(heard, ElementsAre("latch far"));
}

TEST_F(RKLatchableTest, ASecondFingerTakesTheDragOverAndLatchingWaitsForTheRelease)
{
    auto& target = slot({300, 100});
    names = {{&target, "slot"}};
    auto& latchable = piece();
    latchable.start(true);
    touch(TouchPhase::began, kHome, 1);
    touch(TouchPhase::began, kHome + Point{5, 5}, 2);
    // Gives the id of the touch that drags, not a plain yes or no.
    EXPECT_EQ(latchable.isFocused(), 2);

    latchable.latchTo(&target);
    // The drag still holds the piece, so no latch joint is made and no callback is heard.
    EXPECT_EQ(latchable.latchJoint(), nullptr);
    EXPECT_THAT(heard, testing::IsEmpty());
    for (int frame = 1; frame <= 10; ++frame) {
        wait(test::kFrame);
        touch(TouchPhase::moved, kHome + Point{5 + 10.0 * frame, 5}, 2);
    }
    wait(200);
    // The second finger took hold 5 to the right of the centre and ends at 205, so the piece ends
    // at 200.
    EXPECT_NEAR(latchable.x, 200, 2);
}

} // namespace
} // namespace rk
