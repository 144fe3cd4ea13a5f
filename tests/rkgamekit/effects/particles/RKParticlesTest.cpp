/*
 * Checks the particle engine through its public calls: births and deaths, freezing, emission
 * shapes, console messages, listeners and force fields. Most tests set up an emitter and a type
 * with `fountain()`, start the emitter and then step time with `pass()`, since nothing moves or is
 * born between passes. Results are read back from the living particles in slot order, from the
 * counters, or from the captured console, which is often compared as a whole and in order. The
 * field tests build on the same fixture with a single particle born at the centre of a field.
 */
#include "rkgamekit/effects/particles/RKParticles.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/effects/particles/ParticlesTest.hpp"

#include <cmath>
#include <string>

namespace rk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDot = "assets/RKAssets/RKClose_button.png";

class RKParticlesTest : public test::ParticlesTest {
protected:
    /// A point emitter with one type of still pictures that fly upwards at 100 units a second.
    void fountain(ParticleTypeProperties properties = {}, double rate = 30, double duration = 10000)
    {
        // A type without a picture gets the close button, even when it brings a sheet or a body.
        if (properties.imagePath.empty())
            properties.imagePath = {kDot};
        particles().CreateEmitter("fountain", 160, 240);
        particles().CreateParticleType("dot", properties);
        particles().AttachParticleType("fountain", "dot", rate, duration, 0);
    }
};

// The rate is 30 a second, and a one-shot start gives that whole second's worth at once. The
// second pass must add none, although the type's duration of 10000 ms is far from over.
TEST_F(RKParticlesTest, AOneShotStartBurstsASecondOfParticlesAndStopsTheEmitterInThatPass)
{
    fountain({.velocityStart = 100});
    particles().StartEmitter("fountain", true);
    pass();
    pass();

    EXPECT_EQ(live().size(), 30U);
    EXPECT_EQ(particles().CountParticles(), 30U);
    EXPECT_EQ(particles().EmitterIsActive("fountain"), false);
    for (const auto* particle : live()) {
        EXPECT_NEAR(particle->x, 160, 1e-9);
        EXPECT_LT(particle->y, 240);
    }
}

// At 60 a second for 200 ms about twelve are born, each living 500 ms. Twenty frames catch them
// alive, forty more see them all dead. The highest slot then falls back to 1, not 0, and the
// emitter, its time over, no longer counts as active.
TEST_F(RKParticlesTest, ParticlesDieAtTheirLifeTimeAndTheSlotsShrinkBack)
{
    fountain({.lifeTime = 500}, 60, 200);
    particles().StartEmitter("fountain");
    for (int frame = 0; frame < 20; ++frame)
        pass();
    EXPECT_GT(particles().GetMaxParticles(), 5U);

    for (int frame = 0; frame < 40; ++frame)
        pass();
    EXPECT_THAT(live(), IsEmpty());
    EXPECT_EQ(particles().GetMaxParticles(), 1U);
    EXPECT_EQ(particles().CountEmitters(true), 0U);
}

// Thirty frames at 60 a second are worth thirty particles. The 2000 ms spent frozen must neither
// be made up for, which would be 120 more, nor hold back the first births.
TEST_F(RKParticlesTest, AFreezeBeforeTheFirstPassDoesNotStallEmission)
{
    fountain({}, 60);
    particles().StartEmitter("fountain");
    particles().Freeze();
    wait(2000);
    particles().WakeUp();
    for (int frame = 0; frame < 30; ++frame)
        pass();

    EXPECT_NEAR(static_cast<double>(live().size()), 30, 2);
}

// A freeze by the user and one by the system are kept apart: resuming lifts the system's own and
// leaves the user's until `WakeUp()`.
TEST_F(RKParticlesTest, TheSystemCannotEndAFreezeOfTheUsers)
{
    particles().Freeze();
    engine().sendSystemEvent(engine::SystemEvent::suspend);
    engine().sendSystemEvent(engine::SystemEvent::resume);
    EXPECT_TRUE(particles().isFrozen());
    particles().WakeUp();
    EXPECT_FALSE(particles().isFrozen());

    engine().sendSystemEvent(engine::SystemEvent::suspend);
    EXPECT_TRUE(particles().isFrozen());
    // No emitter has this name, yet the message is about the freeze, so that is checked before the
    // name.
    particles().StartEmitter("none");
    EXPECT_THAT(console, Contains("!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME "
                                  "FIRST!"));
    engine().sendSystemEvent(engine::SystemEvent::resume);
    EXPECT_FALSE(particles().isFrozen());
}

// On a point emitter a particle is born at the centre itself, so "away from the emitter" has no
// direction of its own. The test fixes the one used then: right, at a rotation of 90.
TEST_F(RKParticlesTest, AParticleFacingAwayFromAPointFliesToTheRight)
{
    fountain({.velocityStart = 600, .faceEmitter = false});
    particles().StartEmitter("fountain", true);
    pass();
    pass();

    ASSERT_FALSE(live().empty());
    EXPECT_GT(live().front()->x, 160);
    EXPECT_NEAR(live().front()->y, 240, 1e-9);
    EXPECT_NEAR(live().front()->rotation, 90, 1e-9);
}

// A radius of 10 makes a line from -10 to 10, and steps of 5 give five places on it. The sixth
// particle starts over at the left end. Slots fill in order of birth, so the list shows the
// sequence.
TEST_F(RKParticlesTest, ALineWithStepsPlacesParticlesEvenlyFromItsLeftEnd)
{
    fountain({.emissionShape = EmissionShape::line, .emissionRadius = 10, .emissionStep = 5}, 6);
    particles().StartEmitter("fountain", true);
    pass();

    std::vector<double> xs;
    for (const auto* particle : live())
        xs.push_back(particle->x - 160);
    EXPECT_THAT(xs, ElementsAre(-10, -5, 0, 5, 10, -10));
}

TEST_F(RKParticlesTest, MisuseIsToldOnTheConsoleAndChangesNothing)
{
    particles().CreateEmitter("one", 0, 0);
    particles().CreateEmitter("one", 10, 10);
    particles().CreateParticleType("spark", ParticleTypeProperties{});
    particles().CreateParticleType("spark", ParticleTypeProperties{.lifeTime = 5});
    particles().CreateParticleType("nothing", std::nullopt);
    // `text` is a field of the properties but not one that can be set by name. The message takes
    // two console entries, the second being the name; the valid `lifeTime` below prints nothing.
    particles().SetParticleProperty("spark", "text", std::string("hi"));
    particles().SetParticleProperty("spark", "lifeTime", 200.0);
    particles().ChangeEmissionRate("ghost", "spark", 5);

    EXPECT_EQ(particles().GetEmitter("one")->x, 0);
    EXPECT_THAT(console, ElementsAre("!!! Particles.CreateEmitter(): EMITTER 'one' NOT CREATED - (ALREADY EXISTS)! "
                                     "NAME MUST BE UNIQUE.",
                                     "!!! Particles.CreateParticleType(): PARTICLE TYPE 'spark' NOT CREATED - (ALREADY "
                                     "EXISTS)! NAME MUST BE UNIQUE.",
                                     "!!! Particles.CreateParticleType(): 'nothing' NOT CREATED - PLEASE SPECIFY A "
                                     "PROPERTIES TABLE AS PARAMETER!",
                                     "!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ",
                                     "text", "!!! Particles.SetEmissionRate(): EMITTER 'ghost' NOT FOUND."));
}

TEST_F(RKParticlesTest, DebugModeTellsProgressAndDeletingATypeDetachesItFromEveryEmitter)
{
    particles().EnableDebug(true);
    particles().CreateEmitter("a", 0, 0);
    particles().CreateEmitter("b", 0, 0);
    particles().CreateParticleType("spark", ParticleTypeProperties{});
    particles().AttachParticleType("a", "spark", 1, 1, 0);
    particles().AttachParticleType("b", "spark", 1, 1, 0);
    // In debug mode making and attaching report too, so their lines are dropped before the exact
    // comparison.
    console.clear();

    particles().DeleteParticleType("spark");

    EXPECT_THAT(console, ElementsAre("--> Particles.DeleteParticleType(): REMOVING 'spark' FROM EMITTER 'a'",
                                     "--> Particles.DeleteParticleType(): REMOVING 'spark' FROM EMITTER 'b'",
                                     "--> Particles.DeleteParticleType(): DELETED PARTICLE TYPE 'spark'"));
}

// A living particle must not depend on its type still being registered: it keeps its speed in the
// next pass, and after 500 ms more its life of 400 still ends it.
TEST_F(RKParticlesTest, LiveParticlesOfADeletedTypeKeepTheirSettings)
{
    fountain({.velocityStart = 120, .lifeTime = 400});
    particles().StartEmitter("fountain", true);
    pass();
    particles().DeleteParticleType("dot");
    const double before = live().front()->y;
    pass();
    EXPECT_LT(live().front()->y, before);

    wait(500);
    pass();
    EXPECT_THAT(live(), IsEmpty());
}

// Whether a death is told is settled at birth, by whether the particle's emitter had a listener
// then; who hears it is settled at death. So both listeners hear the two from "fountain", four
// entries in all, and the one from "quiet", born before its listener was set, dies unheard.
TEST_F(RKParticlesTest, EveryListenerHearsTheDeathsOfParticlesBornWhileTheirEmitterHadOne)
{
    std::vector<std::string> heard;
    fountain({.lifeTime = 100}, 2);
    particles().CreateEmitter("quiet", 100, 100);
    particles().AttachParticleType("quiet", "dot", 1, 1000, 0);
    particles().SetEmitterListener(
        "fountain", [&](const ParticleKilledEvent& event) { heard.push_back("fountain:" + event.emitterName); });
    particles().StartEmitter("fountain", true);
    particles().StartEmitter("quiet", true);
    pass();
    particles().SetEmitterListener(
        "quiet", [&](const ParticleKilledEvent& event) { heard.push_back("quiet:" + event.emitterName); });
    wait(200);
    pass();

    EXPECT_THAT(heard, ElementsAre("fountain:fountain", "quiet:fountain", "fountain:fountain", "quiet:fountain"));
}

// Taking a particle off the display from outside frees its slot in the next pass without a killed
// event. Later the emitter is moved into a group that is then removed, so it has no way to the
// stage, and its new start adds nothing to the one particle left.
TEST_F(RKParticlesTest, ABirthNeedsAParentOnTheDisplayAndARemovedParticleFreesItsSlotSilently)
{
    bool heard = false;
    fountain({}, 2);
    particles().SetEmitterListener("fountain", [&](const ParticleKilledEvent&) { heard = true; });
    particles().StartEmitter("fountain", true);
    pass();
    ASSERT_EQ(live().size(), 2U);
    live().front()->removeSelf();
    pass();
    EXPECT_EQ(particles().CountParticles(), 1U);
    EXPECT_FALSE(heard);

    auto& holder = stage().add<engine::Group>();
    holder.adopt(*particles().GetEmitter("fountain"));
    holder.removeSelf();
    particles().StartEmitter("fountain", true);
    pass();
    EXPECT_EQ(live().size(), 1U);
}

// The sheet comes without `SheetInfo`. `fountain()` fills in the still picture as well, so an
// empty result also shows that the engine does not fall back on it.
TEST_F(RKParticlesTest, ASheetWithoutItsTableBearsNothing)
{
    const auto sheet = std::make_shared<engine::ImageSheet>(
        engine().textures.load(kDot), engine::SheetDescription{.frames = {{.width = 8, .height = 8}}});
    fountain({.ImageSheet = sheet, .frames = {FrameId{1}}});
    particles().StartEmitter("fountain", true);
    pass();
    EXPECT_THAT(live(), IsEmpty());
}

// The fixture gives the engine no physics world. The complaint comes when the type is made, not at
// each failed birth, so two passes still leave a single line.
TEST_F(RKParticlesTest, ATypeWithABodyButNoWorldToPutItInSaysSoOnceAndBearsNothing)
{
    fountain({.PhysicsMaterial = engine::physics::BodyParams{.radius = 4}});
    particles().StartEmitter("fountain", true);
    pass();
    pass();

    EXPECT_THAT(live(), IsEmpty());
    EXPECT_THAT(console, ElementsAre("!!! Particles.CreateParticleType(): PARTICLE TYPE 'dot' HAS A PHYSICS MATERIAL "
                                     "BUT THERE IS NO PHYSICS WORLD! IT MAKES NO PARTICLES."));
}

class FieldTest : public RKParticlesTest {
protected:
    /// A still particle on the centre of a field of the mode, by a one-shot birth of one.
    void particleInField(int mode, double radius, double strength = 1500)
    {
        fountain({.lifeTime = 5000}, 1);
        particles().CreateFXField("field", mode, 160, 240, strength, radius);
        particles().StartEmitter("fountain", true);
    }
};

// Distance and radius are both 0 here, and 0 / 0 would put a NaN into the position, where it would
// stay. Beyond being finite, y must get smaller: the field still pushes, upwards at its default
// rotation.
TEST_F(FieldTest, AFieldOfNoSizeActsOnAParticleAtItsCentreWithoutDividingByZero)
{
    particleInField(3, 0);
    pass();
    pass();
    // `front()` on an empty vector is undefined, so the test has to stop here if the particle is
    // gone.
    ASSERT_EQ(live().size(), 1U);
    EXPECT_TRUE(std::isfinite(live().front()->y));
    EXPECT_LT(live().front()->y, 240);
}

// At 600 units a second the particle is beyond the radius of 50 after about 83 ms. It is inside
// for several passes before that, yet "enter" must be told once.
TEST_F(FieldTest, AListenerHearsTheEnterAndTheLeaveOnce)
{
    std::vector<std::string> heard;
    fountain({.velocityStart = 600, .lifeTime = 5000}, 1);
    particles().CreateFXField("ring", 3, 160, 240, 0, 50);
    // A field that the particle is outside of all along, so that missing this one is not taken for
    // leaving "ring".
    particles().CreateFXField("other", 3, 0, 0, 0, 1);
    particles().AddFXListener("ring", [&](const FXFieldEvent& event) {
        heard.push_back(event.name + " " + std::string(event.phase) + " " + event.particleType);
    });
    particles().StartEmitter("fountain", true);
    for (int frame = 0; frame < 20; ++frame)
        pass();

    EXPECT_THAT(heard, ElementsAre("ring enter dot", "ring leave dot"));
}

} // namespace
} // namespace rk
