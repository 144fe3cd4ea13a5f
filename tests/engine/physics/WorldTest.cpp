/*
 * Drives bodies, joints and collision events through a World and checks where the display objects
 * end up. The fixture makes its World on first use from the engine's runtime and clock, so waiting
 * moves the bodies, and a test that steps by hand stops the World first. Bodies are tied to
 * rectangles on the stage: the simulation writes the rectangle's position, and a position assigned
 * by a test is taken over by the body. Listeners write what they hear into one list, which the
 * collision tests compare as a whole, order included.
 */
#include "engine/physics/World.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

#include <type_traits>

namespace engine::physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

static_assert(!std::is_copy_constructible_v<World> && !std::is_move_constructible_v<World>);
static_assert(!std::is_copy_constructible_v<Body> && !std::is_move_constructible_v<Body>);
static_assert(!std::is_copy_constructible_v<TouchJoint> && !std::is_move_constructible_v<TouchJoint>);

struct WorldTest : test::EngineTest {
    World& world()
    {
        if (!world_)
            world_.emplace(WorldServices{engine().runtime, engine().clock});
        return *world_;
    }

    Rect& box(Point at, Size size = {20, 20}) { return stage().add<Rect>(size, at); }
    /// The floor's top edge lies at y = 300.
    std::shared_ptr<Body> floor()
    {
        return world().addBody(box({160, 310}, {320, 20}), {.type = BodyType::staticBody, .bounce = 0});
    }

    /// Names what each body heard, as "began b" for a body whose object is called b.
    std::vector<std::string> heard;
    void listen(const std::shared_ptr<Body>& body, std::string name)
    {
        // A body that was never passed to listen has no entry here, so the lookup in the callback
        // yields an empty name and the line ends in a blank.
        names_[body.get()] = name;
        subscriptions_.push_back(body->collision.subscribe([this, name](const CollisionEvent& event) {
            heard.push_back(name + (event.phase == CollisionPhase::began ? " began " : " ended ") +
                            names_[event.other]);
        }));
    }

private:
    std::optional<World> world_;
    std::map<const Body*, std::string> names_;
    // Declared last and therefore destroyed first, so that the subscriptions go while the names
    // and the world that they refer to still exist.
    std::vector<Subscription> subscriptions_;
};

TEST_F(WorldTest, ABodyFallsUnderGravityAndItsObjectFollows)
{
    Rect& crate = box({100, 0});
    const auto body = world().addBody(crate);

    wait(1000);

    // Half of g t squared: 147 units after a second, a little less for the steps' rounding.
    EXPECT_NEAR(crate.y, 0.5 * kDefaultGravity.y, 8);
    EXPECT_NEAR(body->linearVelocity().y, kDefaultGravity.y, 8);
    EXPECT_NEAR(crate.x, 100, 1e-4);
}

TEST_F(WorldTest, EveryFrameTakesWholeStepsSoThatTimeIsNeverLostOrGained)
{
    Rect& a = box({0, 0});
    world().addBody(a);
    // Stopped, the world moves only by the explicit steps below. Sixty steps of 1/60 and, in the
    // other world, 120 of 1/120 both make one second and must end at the same height.
    world().setRunning(false);
    Rect& b = box({100, 0});
    world().addBody(b);
    for (int i = 0; i < 60; ++i)
        world().step(1.0 / 60);
    const double afterFrames = b.y;

    World other(WorldServices{engine().runtime, engine().clock});
    other.setRunning(false);
    Rect& c = box({200, 0});
    other.addBody(c);
    for (int i = 0; i < 120; ++i)
        other.step(1.0 / 120);

    EXPECT_DOUBLE_EQ(c.y, afterFrames);
}

TEST_F(WorldTest, AnAssignedPositionMovesTheBody)
{
    Rect& crate = box({100, 0});
    const auto body = world().addBody(crate, {.isSensor = true});
    body->setGravityScale(0);
    body->setLinearVelocity({60, 0});
    wait(500);
    // 60 units a second for half a second: 100 + 30.
    EXPECT_NEAR(crate.x, 130, 1);

    // The body must take over both values and keep its velocity, so the next half second leads
    // from 10 to 40 and not on from 130.
    crate.x = 10;
    crate.rotation = 45;
    wait(500);

    EXPECT_NEAR(crate.x, 40, 1);
    EXPECT_NEAR(crate.rotation, 45, 1e-3);
}

TEST_F(WorldTest, CollisionsAreToldAfterTheStepToBothBodies)
{
    const auto ground = floor();
    // The crate's lower edge starts at 290, ten units above the floor. Without bounce it comes to
    // rest with its centre at 290, and contact begins just once.
    const auto crate = world().addBody(box({160, 280}), {.bounce = 0});
    listen(ground, "floor");
    listen(crate, "crate");

    wait(500);

    EXPECT_THAT(heard, ElementsAre("floor began crate", "crate began floor"));
    EXPECT_NEAR(crate->object().y, 290, 1.5);
}

TEST_F(WorldTest, AListenerMayRemoveBodiesAndMakeJointsInTheMiddleOfIt)
{
    const auto ground = floor();
    const auto crate = world().addBody(box({160, 280}));
    // The floor's listener runs before the crate's. By removing the floor it must also silence the
    // news that the crate was about to get, which is why nothing is heard.
    const Subscription removing = ground->collision.subscribe([&](const CollisionEvent& event) {
        world().newTouchJoint(*event.other, {0, 0});
        world().removeBody(*ground);
    });
    listen(crate, "crate");

    wait(500);

    EXPECT_FALSE(ground->isAlive());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(world().bodyCount(), 1u);
}

TEST_F(WorldTest, ASensorTellsItsOverlapsAndStopsNothing)
{
    // The zone reaches from y = 150 to 250. A ball of radius 10 enters when its centre passes 140
    // and has left when it passes 260, which the check below relies on.
    const auto zone = world().addBody(box({160, 200}, {100, 100}), {.type = BodyType::staticBody, .isSensor = true});
    const auto ball = world().addBody(box({160, 100}), {.radius = 10});
    listen(zone, "zone");

    wait(1500);

    // Only the zone was given a name, hence the blank at the end of each line.
    EXPECT_THAT(heard, ElementsAre("zone began ", "zone ended "));
    EXPECT_GT(ball->object().y, 260);
    EXPECT_TRUE(zone->isSensor());
}

TEST_F(WorldTest, FiltersKeepBodiesApart)
{
    floor();
    const auto ghost = world().addBody(box({160, 280}), {.filter = {.categoryBits = 0x2, .maskBits = 0x2}});

    wait(1000);

    // The floor's lower edge lies at 320, so a centre below that has passed right through.
    EXPECT_GT(ghost->object().y, 320);
}

TEST_F(WorldTest, ABodyEndsWithItsObject)
{
    Rect& crate = box({100, 0});
    const auto body = world().addBody(crate);
    EXPECT_EQ(world().bodyOf(crate), body.get());

    crate.removeSelf();
    // The shared pointer outlives the body it stands for: it can still be asked whether the body
    // is alive, but reading the velocity throws.
    EXPECT_FALSE(body->isAlive());
    EXPECT_EQ(world().bodyOf(crate), nullptr);
    EXPECT_THROW(world().addBody(crate), Error);
    EXPECT_THROW(body->linearVelocity(), Error);
    wait(100);

    EXPECT_EQ(world().bodyCount(), 0u);
}

TEST_F(WorldTest, AJointHoldsThePointWhereTheObjectWasMovedBeforeTheStep)
{
    Rect& crate = box({0, 0});
    const auto body = world().addBody(crate, {.type = BodyType::dynamic});
    body->setGravityScale(0);
    // The move happens after the body was made and before any step. If the joint still took the
    // body to be at 0, 0, it would grip a point 100 units off the centre on both axes instead of
    // the centre itself.
    crate.setPosition({100, 100});
    const auto finger = world().newTouchJoint(*body, {100, 100}, {.maxForce = 1e6, .frequency = 10, .dampingRatio = 1});

    finger->setTarget({150, 120});
    wait(1000);

    EXPECT_NEAR(crate.x, 150, 2);
    EXPECT_NEAR(crate.y, 120, 2);
}

TEST_F(WorldTest, ATouchJointPullsItsBodyToTheTarget)
{
    Rect& crate = box({100, 100});
    const auto body = world().addBody(crate);
    // Gravity stays on, and the joint has to hold against it. With rotation fixed the angle can be
    // compared exactly with 0 below.
    body->setFixedRotation(true);
    const auto finger = world().newTouchJoint(*body, {100, 100}, {.maxForce = 1e6, .frequency = 10, .dampingRatio = 1});

    finger->setTarget({200, 150});
    wait(1000);

    EXPECT_NEAR(crate.x, 200, 2);
    EXPECT_NEAR(crate.y, 150, 2);
    EXPECT_NEAR(finger->maxForce(), 1e6, 1);
    EXPECT_EQ(crate.rotation, 0);

    world().removeJoint(*finger);
    wait(500);
    // Once let go, the crate falls about 37 units in half a second, from 150 to about 187.
    EXPECT_GT(crate.y, 170);
}

TEST_F(WorldTest, AForceOffTheCentrePushesAndTurns)
{
    Rect& crate = box({100, 100});
    const auto body = world().addBody(crate);
    body->setGravityScale(0);
    body->setLinearDamping(0);

    // The point lies ten units right of the centre, so a downward push also gives a positive turn:
    // 10 x 300.
    body->applyForce({0, 300}, {110, 100});
    wait(1000 / 60.0);

    EXPECT_GT(body->linearVelocity().y, 0);
    EXPECT_GT(body->angularVelocity(), 0);
    body->setAngularVelocity(90);
    EXPECT_NEAR(body->angularVelocity(), 90, 1e-3);
}

TEST_F(WorldTest, ShapesAreConvexOutlinesOfThreeToEightPoints)
{
    Rect& wedge = box({100, 100});
    EXPECT_THROW(world().addBody(wedge, {.shape = std::vector<Point>{{0, 0}, {10, 0}}}), Error);
    // The refused outline of two points must leave the object unbound, or this call would fail as
    // the last one does, where the wedge already has its body.
    const auto body = world().addBody(wedge, {.shape = std::vector<Point>{{-10, 10}, {10, 10}, {0, -10}}});
    EXPECT_TRUE(body->isAlive());
    EXPECT_THROW(world().addBody(wedge), Error);
}

} // namespace
} // namespace engine::physics
