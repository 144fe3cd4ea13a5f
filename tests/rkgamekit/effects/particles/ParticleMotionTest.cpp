// The life of particles pass by pass: bounces, loops of fading and scaling, colours, nested parents, bodies, sounds,
// and emitters that end by themselves.
#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"
#include "support/LibraryTest.hpp"

#include <string>

namespace rk {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kSpot = "assets/RKAssets/RKClose_button.png";
constexpr const char* kChime = "assets/Sounds/snd_piano_nota_02.mp3";

class ParticleMotionTest : public test::LibraryTest {
protected:
    // Made at the first call, not in the fixture's constructor. The console is cleared once the
    // engine exists, so tests that compare its whole output see just what they caused themselves.
    RKParticles& particles()
    {
        if (!particles_) {
            // The world must come first, because the particle engine is handed a pointer to it in
            // the next step.
            world_.emplace(engine::physics::WorldServices{engine().runtime, engine().clock}, engine::Point{0, 0});
            particles_.emplace(ParticleServices{.engine = engine(), .sheets = &lib().sheets, .physics = &*world_});
            console.clear();
        }
        return *particles_;
    }

    /// One particle of the type, due in the first pass from an emitter at the point.
    void bear(ParticleTypeProperties properties, engine::Point at = {160, 240})
    {
        // The close button stands in as a picture when the test gives no image, text or sprite
        // set, so most tests need to state just the property they are about.
        if (properties.imagePath.empty() && !properties.text && !properties.SpriteSet)
            properties.imagePath = {kSpot};
        particles().CreateEmitter("one", at.x, at.y);
        particles().CreateParticleType("kind", std::move(properties));
        particles().AttachParticleType("one", "kind", 1, 0, 0);
        // A one-shot start bears the whole rate at once, here one particle, so a single pass is
        // enough to have it in slot 1.
        particles().StartEmitter("one", true);
        pass();
    }

    /// The same, and the particle that was born.
    engine::DisplayObject& one(ParticleTypeProperties properties, engine::Point at = {160, 240})
    {
        // The reference is good for as long as the particle lives. After its death or a
        // `CleanUp()` it must not be read; ask `GetParticle(1)` instead.
        bear(std::move(properties), at);
        engine::DisplayObject* born = particles().GetParticle(1);
        if (!born)
            throw engine::Error("no particle was born");
        return *born;
    }

    void pass(double milliseconds = test::kFrame)
    {
        // Time has to move before the update, since a pass moves particles by the time gone by
        // since the one before.
        wait(milliseconds);
        particles().Update();
    }

    // Declared before `particles_` and so destroyed after it: the engine holds a pointer into this
    // world.
    std::optional<engine::physics::World> world_;
    std::optional<RKParticles> particles_;
};

// Direction -90 is left, and 600 units a second is 0.6 a millisecond, so the particle soon reaches
// x = 0 from 12. The bounce then sends it back at half the speed because of the bounciness of 0.5.
TEST_F(ParticleMotionTest, ABounceOffTheLeftEdgeKeepsTheOldXAndTurnsTheSpeedBack)
{
    auto& spot = one({.velocityStart = 600, .directionStart = -90, .bounceX = true, .bounciness = 0.5}, {12, 240});
    // The minimum is kept over all passes, because a look at the last position alone would miss a
    // short dip beyond the edge.
    double lowest = spot.x;
    for (int frame = 0; frame < 10; ++frame) {
        pass();
        lowest = std::min(lowest, spot.x);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_GT(spot.x, 12);
    EXPECT_EQ(particles().CountParticles(), 1U);
}

// 1000 units a second is one unit a millisecond, so the distance moved reads directly as the time
// that the pass counted: 1 even with a scale of 0.
TEST_F(ParticleMotionTest, ATimeScaleOfZeroStillMovesOneMillisecondAPass)
{
    particles().timeScale() = 0;
    auto& spot = one({.velocityStart = 1000, .directionStart = 90});
    const double before = spot.x;
    pass();
    EXPECT_NEAR(spot.x - before, 1, 1e-9);
}

// An opacity of 0.5 that falls by 2 a second is used up after 250 ms, far sooner than the life of
// 5000. A particle missing after thirty frames was therefore ended by its fade and not by its age.
TEST_F(ParticleMotionTest, AFadeLoopStartsAgainWhereAFadeWithoutOneEnds)
{
    auto& looping = one({.alphaStart = 0.5, .fadeOutSpeed = -2, .fadeLoop = true, .lifeTime = 5000});
    for (int frame = 0; frame < 30; ++frame)
        pass();
    EXPECT_EQ(particles().CountParticles(), 1U);
    EXPECT_GT(looping.alpha, 0);

    // `one()` makes the emitter and the type under the same names again, and duplicates are
    // refused, so the first pair has to go. `looping` is not to be used from here on.
    particles().CleanUp();
    one({.alphaStart = 0.5, .fadeOutSpeed = -2, .lifeTime = 5000});
    for (int frame = 0; frame < 30; ++frame)
        pass();
    EXPECT_EQ(particles().GetParticle(1), nullptr);
}

// The shrinking half checks after each pass that the scale stays at 0.01 or more while the loop
// turns it round. In the growing half, 1 + 10 * 0.5 would be 6, and `scaleMax` holds it at exactly
// 2.
TEST_F(ParticleMotionTest, AScaleLoopGrowsBackAndTheLargestScaleHolds)
{
    auto& shrinking = one({.scaleStart = 1, .scaleOutSpeed = -3, .scaleLoop = true, .lifeTime = 5000});
    for (int frame = 0; frame < 30; ++frame) {
        pass();
        EXPECT_GE(shrinking.xScale, 0.01);
    }
    particles().CleanUp();
    auto& growing = one({.scaleStart = 1, .scaleInSpeed = 10, .scaleMax = 2});
    pass(500);
    EXPECT_EQ(growing.xScale, 2);
}

TEST_F(ParticleMotionTest, ColoursChangeWithinTheirBounds)
{
    // Settings run from 0 to 255 and fill colours from 0 to 1. After half a second red would be
    // 255 - 300 = -45 and is held at 0, green would be 300 and is held at 255, which is 1, and
    // blue stays at 100.
    auto& spot = one({.colorStart = {255, 0, 100}, .colorChange = ParticleColor{-600, 600, 0}});
    pass(500);
    const auto& shape = dynamic_cast<const engine::Shape&>(spot);
    EXPECT_EQ(shape.fillColor().r, 0);
    EXPECT_EQ(shape.fillColor().g, 1);
    EXPECT_NEAR(shape.fillColor().b, 100.0 / 255, 1e-9);
}

TEST_F(ParticleMotionTest, TextParticlesGoIntoTheirDrawParentAtTheSamePlaceOnTheScreen)
{
    auto& layer = stage().add<engine::Group>();
    layer.setPosition({100, 50});
    layer.setScale(2);
    // The emitter's place on the screen is turned into the layer's own units: (160 - 100) / 2 = 30
    // and (240 - 50) / 2 = 95.
    auto& note = one({.text = "~", .DrawParent = engine::Weak<engine::Group>(layer)}, {160, 240});

    EXPECT_NE(dynamic_cast<engine::Text*>(&note), nullptr);
    EXPECT_EQ(note.parent(), &layer);
    EXPECT_NEAR(note.x, 30, 1e-9);
    EXPECT_NEAR(note.y, 95, 1e-9);

    // The type holds its parent weakly. Once the layer is gone, the note in it is gone too, and
    // the restarted emitter bears nothing in its place.
    layer.removeSelf();
    particles().StartEmitter("one", true);
    pass();
    EXPECT_EQ(particles().CountParticles(), 0U);
}

TEST_F(ParticleMotionTest, APhysicsParticleIsMovedByItsBodyAndNeverBounces)
{
    // The start speed is given to the body, 300 to the left. With 20 units to go it reaches the
    // edge in about 67 ms, and `bounceX` does not turn it back, so the count ends at zero.
    auto& crate = one({.velocityStart = 300,
                       .directionStart = -90,
                       .PhysicsMaterial = engine::physics::BodyParams{.radius = 4},
                       .bounceX = true},
                      {20, 240});
    ASSERT_NE(world_->bodyOf(crate), nullptr);
    EXPECT_NEAR(world_->bodyOf(crate)->linearVelocity().x, -300, 1e-3);
    for (int frame = 0; frame < 10; ++frame)
        pass();
    EXPECT_EQ(particles().CountParticles(), 0U);
}

TEST_F(ParticleMotionTest, AnEmitterSoundPlaysOnceAStartAfterItsDelay)
{
    particles().CreateEmitter("chimes", 160, 240);
    particles().CreateParticleType("spot", ParticleTypeProperties{.imagePath = {kSpot}});
    particles().AttachParticleType("chimes", "spot", 10, 5000, 0);
    // The delay of 500 ms lies between the two checks: silent after 400, playing after 600. The
    // emission time of 5000 keeps the emitter running meanwhile, and stopping it also frees the
    // channel.
    particles().SetEmitterSound("chimes", engine().audio.loadSound(kChime), 500, true);
    particles().StartEmitter("chimes");
    pass(400);
    EXPECT_FALSE(engine().audio.isChannelActive(1));
    pass(200);
    EXPECT_TRUE(engine().audio.isChannelActive(1));

    particles().StopEmitter("chimes");
    EXPECT_FALSE(engine().audio.isChannelActive(1));
}

// The flags after the rotation and the marker decide what happens when an emitter has used up its
// time: the first starts it again, the second removes it. With a duration of 0 that is already so
// after one pass.
TEST_F(ParticleMotionTest, AnEmitterThatRunsOutStopsRestartsOrGoes)
{
    particles().CreateParticleType("spot", ParticleTypeProperties{.imagePath = {kSpot}});
    particles().CreateEmitter("once", 10, 10);
    particles().CreateEmitter("again", 10, 10, 0, false, true);
    particles().CreateEmitter("gone", 10, 10, 0, false, false, true);
    // Made after the one that removes itself, to show that a removal in the middle of a pass does
    // not make the engine pass over the next emitter.
    particles().CreateEmitter("after", 10, 10);
    for (const char* name : {"once", "again", "gone", "after"}) {
        particles().AttachParticleType(name, "spot", 5, 0, 0);
        particles().StartEmitter(name, true);
    }
    pass();
    pass();

    EXPECT_EQ(particles().EmitterIsActive("once"), false);
    EXPECT_EQ(particles().EmitterIsActive("again"), true);
    EXPECT_EQ(particles().GetEmitter("gone"), nullptr);
    EXPECT_EQ(particles().EmitterIsActive("after"), false);
    EXPECT_EQ(particles().CountEmitters(), 3U);
    // "again" bursts in both passes and so counts ten. The five from "gone" outlive their emitter.
    EXPECT_EQ(particles().CountParticles(), 5U + 10U + 5U + 5U);
}

TEST_F(ParticleMotionTest, ListEmittersPrintsTypesAndEmittersWithTheirTypes)
{
    particles().CreateParticleType("spot", ParticleTypeProperties{});
    particles().CreateEmitter("left", 0, 0);
    particles().AttachParticleType("left", "spot", 1, 1, 0);
    particles().ListEmitters();
    // The whole console is compared in order, so this also holds that making and attaching print
    // nothing while debug mode is off.
    EXPECT_THAT(console,
                ElementsAre("", "---------------------------", "1 PARTICLE TYPES:", "- 'spot'", "", "1 EMITTERS:", "",
                            "EMITTER: 'left'", "|-spot'", "---------------------------", ""));
}

TEST_F(ParticleMotionTest, ASpriteTypeWithoutTheSpriteFacilityBearsNothingAndSaysSo)
{
    // `bear()` is used because `one()` would throw when nothing is born. The sprite set also keeps
    // the default picture from being filled in.
    bear({.SpriteSet = "fish"});
    EXPECT_EQ(particles().CountParticles(), 0U);
    EXPECT_THAT(console,
                Contains("!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!"));
}

TEST_F(ParticleMotionTest, AnEmitterFollowsItsTargetThroughNestedGroupsUntilTheTargetGoes)
{
    auto& boat = stage().add<engine::Group>();
    boat.setPosition({50, 60});
    auto& mast = boat.add<engine::Rect>(engine::Size{4, 40}, engine::Point{10, 20});
    mast.rotation = 30;
    particles().CreateEmitter("smoke", 0, 0);
    particles().CreateParticleType("puff", ParticleTypeProperties{.imagePath = {kSpot}});
    particles().AttachParticleType("smoke", "puff", 1, 100000, 0);
    // The mast stands at (50 + 10, 60 + 20) = (60, 80) on the stage. The offsets 2 and -20 are
    // added without being turned, which gives (62, 60), and the angle is 30 + 15 = 45.
    particles().SetEmitterTarget("smoke", &mast, true, 15, 2, -20);
    particles().StartEmitter("smoke");
    pass();

    const engine::Group& emitter = *particles().GetEmitter("smoke");
    EXPECT_EQ(emitter.position(), (engine::Point{62, 60}));
    EXPECT_EQ(emitter.rotation, 45);

    mast.removeSelf();
    // Moving the boat tells a held place from a followed one: an emitter still reckoning with the
    // old target would go to (12, 0).
    boat.setPosition({0, 0});
    pass();
    EXPECT_EQ(emitter.position(), (engine::Point{62, 60}));
}

TEST_F(ParticleMotionTest, FieldOperationsOnUnknownNamesSayWhichAndChangeNothing)
{
    particles().EnableFXField("none", true);
    particles().AddFXListener("none", [](const FXFieldEvent&) {});
    particles().RemoveFXListener("none");
    particles().DeleteFXField("none");
    particles().CreateFXField("well", 0, 1, 1);
    // The second call differs in mode and place, so an x of 1 afterwards proves that the first
    // field was kept.
    particles().CreateFXField("well", 1, 2, 2);
    EXPECT_EQ(particles().GetFXField("well")->x, 1);
    EXPECT_THAT(console,
                ElementsAre("--> Particles.EnableFXField(): SPECIFIED FX FIELD 'none' DOES NOT EXIST.",
                            "--> Particles.AddFXListener(): SPECIFIED FX FIELD 'none' DOES NOT EXIST.",
                            "--> Particles.RemoveFXListener(): SPECIFIED FX FIELD 'none' DOES NOT EXIST.",
                            "!!! Particles.DeleteFXField(): COULD NOT DELETE FX FIELD 'none' (NOT FOUND)",
                            "!!! Particles.CreateFXField(): FX FIELD 'well' NOT CREATED - (ALREADY EXISTS)! NAME MUST "
                            "BE UNIQUE."));
}

} // namespace
} // namespace rk
