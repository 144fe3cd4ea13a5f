// The rules of one particle's pass that a user can see: what each kind of field does to its speed, where a custom
// shape bears and which way its particles go, turning along the motion, the bounds of opacity, random turns, and the
// listeners that a type puts on its particles.
#include "engine/Engine.hpp"
#include "rkgamekit/effects/particles/ParticlesTest.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace rk {
namespace {

using engine::Point;
using testing::Contains;

constexpr const char* kRulesDot = "assets/RKAssets/RKClose_button.png";
constexpr Point kRulesEmitter{160, 240};

// Adds a burst of one type to the shared fixture. The names "burst" and "grain" are fixed, so a
// test that calls it again must clean up first.
class ParticleRulesTest : public test::ParticlesTest {
protected:
    /// `count` particles of the type, all born in one pass from an emitter at `kRulesEmitter`.
    void burst(ParticleTypeProperties properties, double count = 1)
    {
        if (properties.imagePath.empty())
            properties.imagePath = {kRulesDot};
        particles().CreateEmitter("burst", kRulesEmitter.x, kRulesEmitter.y);
        particles().CreateParticleType("grain", std::move(properties));
        particles().AttachParticleType("burst", "grain", count, 0, 0);
        // With a count of 0 the emitter and the type are set up but nothing is born, which lets a
        // test change them before the real start.
        particles().StartEmitter("burst", true);
        pass();
    }
};

// A row places the field relative to the particle, so it does not depend on where the particle is
// after its birth. Directions run clockwise from up: 90 is right, 180 is down.
struct FieldRuleCase {
    const char* name;
    int mode;
    /// From the particle to the field's centre.
    Point centre;
    double strength;
    double radius;
    /// The field's direction.
    double rotation;
    int fxID;
    /// The particle's own speed, in units a second to the right.
    double speed;
    /// Its speed afterwards in units a millisecond, or none when it dies.
    std::optional<Point> after;
};

// The speed is not read but worked out from the way made in the one pass after the field appears,
// so the field must act before the particle moves. In the push row the centre is 20 away in a
// radius of 100, which leaves the four fifths; in the velocity row 600 a second is 0.6 a
// millisecond, downwards.
TEST_F(ParticleRulesTest, EachKindOfFieldSetsTheSpeedOfAParticleInsideIt)
{
    for (const FieldRuleCase& row : {
             FieldRuleCase{
                 "push four fifths of the way to its direction", 3, {-20, 0}, 1500, 100, 90, 0, 0, Point{0.8, 0}},
             FieldRuleCase{"set the velocity, a second's worth", 4, {0, 0}, 600, 10, 180, 0, 0, Point{0, 0.6}},
             FieldRuleCase{"attract by the distance", 0, {-60, 0}, 15, 100, 0, 0, 0, Point{-0.24, 0}},
             FieldRuleCase{"attract nothing near the centre", 0, {-10, 0}, 1500, 100, 0, 0, 0, Point{0, 0}},
             FieldRuleCase{"reflect away from the centre", 1, {20, 0}, 1, 50, 0, 0, 1000, Point{-1, 0}},
             FieldRuleCase{"kill", 2, {0, 0}, 1, 10, 0, 0, 0, std::nullopt},
             FieldRuleCase{"leave another kind of particle alone", 2, {0, 0}, 1, 10, 0, 1, 0, Point{0, 0}},
             FieldRuleCase{"a mode without a rule acts on nothing", 7, {-20, 0}, 1500, 100, 90, 0, 0, Point{0, 0}},
         }) {
        SCOPED_TRACE(row.name);
        burst({.velocityStart = row.speed, .directionStart = 90, .lifeTime = 5000});
        auto& grain = first();
        // A copy, because the particle moves on in the next pass and may be dead after it.
        const Point before = grain.position();
        particles().CreateFXField("field", row.mode, before.x + row.centre.x, before.y + row.centre.y, row.strength,
                                  row.radius, false, row.fxID);
        particles().GetFXField("field")->rotation = row.rotation;

        pass();

        if (row.after) {
            // The same object must still be in the slot before `grain` is read. In the kill row it
            // is no longer there, so the other branch asks the slot alone.
            ASSERT_EQ(particles().GetParticle(1), &grain);
            EXPECT_NEAR(grain.x - before.x, row.after->x * test::kFrame, 1e-6);
            EXPECT_NEAR(grain.y - before.y, row.after->y * test::kFrame, 1e-6);
        } else {
            EXPECT_EQ(particles().GetParticle(1), nullptr);
        }
        // The next row makes the emitter, the type and the field under the same names, which would
        // be refused while these exist.
        particles().CleanUp();
    }
}

// The listener removes its own field while the pass is still working through the fields. No
// "leave" may follow the "enter", and the kill field made after it must still reach the particle
// in that same pass.
TEST_F(ParticleRulesTest, AFieldThatItsListenerDeletesActsNoMoreAndTheFieldsAfterItStillAct)
{
    burst({.lifeTime = 5000});
    const Point at = first().position();
    particles().CreateFXField("once", 3, at.x, at.y, 1500, 50);
    particles().CreateFXField("kill", 2, at.x, at.y, 1, 50);
    std::vector<std::string> heard;
    particles().AddFXListener("once", [&](const FXFieldEvent& event) {
        heard.emplace_back(event.phase);
        particles().DeleteFXField("once");
    });

    pass();

    EXPECT_EQ(heard, std::vector<std::string>{"enter"});
    EXPECT_EQ(particles().GetFXField("once"), nullptr);
    EXPECT_EQ(particles().GetParticle(1), nullptr);
}

TEST_F(ParticleRulesTest, ACustomShapeBearsOnItsCornersAndEachPieceSendsAlongItsOwnAngle)
{
    burst({.velocityStart = 1000}, 0);
    // The list is read as pairs of length and angle: 100 at 0 degrees, then 100 at 90. The last 50
    // has no angle and makes no piece, so particles start at just two corners, (160, 240) and
    // (260, 240).
    particles().DefineEmissionShape("burst", {100, 0, 100, 90, 50}, false, true);
    particles().ChangeEmissionRate("burst", "grain", 20);
    particles().StartEmitter("burst", true);
    pass();

    int upwards = 0;
    int rightwards = 0;
    for (const engine::DisplayObject* grain : live()) {
        // Particles of the first piece fly straight up and keep the emitter's x, so x alone tells
        // the two pieces apart even after they have moved.
        if (std::abs(grain->x - kRulesEmitter.x) < 1e-6) {
            // The first piece runs along the emitter's x axis from its origin: its particles go up.
            EXPECT_LT(grain->y, kRulesEmitter.y);
            EXPECT_NEAR(grain->rotation, 0, 1e-6);
            ++upwards;
        } else {
            // The second starts 100 to the right and runs down: its particles go to the right.
            EXPECT_GT(grain->x, kRulesEmitter.x + 100);
            EXPECT_NEAR(grain->y, kRulesEmitter.y, 1e-6);
            EXPECT_NEAR(grain->rotation, 90, 1e-6);
            ++rightwards;
        }
    }
    EXPECT_EQ(upwards + rightwards, 20);
    EXPECT_GT(upwards, 0);
    EXPECT_GT(rightwards, 0);
}

TEST_F(ParticleRulesTest, AParticleTurnedAlongItsMotionPointsItsTopWhereItGoes)
{
    // A particle flying right has its top at 90. One that stands still has no motion to follow,
    // and the first pair fixes the angle it gets then, -90.
    for (const auto& [speed, rotation] : {std::pair{0.0, -90.0}, std::pair{600.0, 90.0}}) {
        SCOPED_TRACE(speed);
        burst({.velocityStart = speed, .directionStart = 90, .autoOrientation = true, .lifeTime = 5000});
        pass();
        EXPECT_NEAR(first().rotation, rotation, 1e-6);
        particles().CleanUp();
    }
}

// A fade that reaches zero ends a particle early; one held at `alphaMin` does not, so here age
// must do it. Forty frames have to end before the life of 1000 ms and the 400 ms more have to go
// beyond it, which matters if the frame length or the life is changed.
TEST_F(ParticleRulesTest, AnOpacityHeldAboveItsLowestFadesNoFurtherAndLivesItsLife)
{
    burst({.alphaMin = 0.5, .fadeOutSpeed = -1, .lifeTime = 1000});
    for (int frame = 0; frame < 40; ++frame)
        pass();
    ASSERT_NE(particles().GetParticle(1), nullptr);
    EXPECT_NEAR(first().alpha, 0.5, 1e-9);

    pass(400);
    EXPECT_EQ(particles().GetParticle(1), nullptr);
}

// A turn changes the direction alone, so each pass must still cover 0.6 units a millisecond,
// whatever the angle. The particle starts straight up, where x does not change, so any sideways
// way shows a turn.
TEST_F(ParticleRulesTest, RandomTurnsKeepTheSpeed)
{
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        burst({.velocityStart = 600,
               .randomMotionMode = mode,
               .randomMotionInterval = 0,
               .randomMotionAmount = 90,
               .lifeTime = 5000});
        auto& grain = first();
        Point before = grain.position();
        double turned = 0;
        for (int step = 0; step < 10; ++step) {
            pass();
            const Point way = grain.position() - before;
            EXPECT_NEAR(std::hypot(way.x, way.y), 0.6 * test::kFrame, 1e-6);
            // The largest way is kept, since a later turn may bring the particle back to nearly
            // upright.
            turned = std::max(turned, std::abs(way.x));
            before = grain.position();
        }
        // It set out straight up; by now it has turned.
        EXPECT_GT(turned, 0.01);
        particles().CleanUp();
    }
}

TEST_F(ParticleRulesTest, AParticleTakesTheTapsAndTouchesOfItsType)
{
    int taps = 0;
    int touches = 0;
    // The size of 40 by 40 gives the tap an area to land on around the particle's position. One
    // tap reaches the tap listener once and the touch listener twice.
    burst({.imageWidth = 40,
           .imageHeight = 40,
           .TapListener =
               [&](const engine::TapEvent&) {
                   ++taps;
                   return true;
               },
           .TouchListener =
               [&](const engine::TouchEvent&) {
                   ++touches;
                   return false;
               },
           .lifeTime = 5000});

    tap(first().position());

    EXPECT_EQ(taps, 1);
    EXPECT_EQ(touches, 2);
}

TEST_F(ParticleRulesTest, DetachingEveryTypeTakesTheSoundAndClearingByNameTakesThatEmittersParticles)
{
    // The messages checked below are progress reports, which are printed in debug mode.
    particles().EnableDebug(true);
    burst({.lifeTime = 5000}, 3);
    particles().CreateEmitter("quiet", 0, 0);
    // None of the three particles came from "quiet", so clearing it must leave them alone.
    particles().ClearParticles("quiet");
    EXPECT_EQ(live().size(), 3U);
    particles().ClearParticles("burst");
    EXPECT_TRUE(live().empty());

    particles().SetEmitterSound("burst", engine().audio.loadSound("assets/Sounds/snd_piano_nota_02.mp3"));
    // Cleared after the sound is set, so what is found below was printed by the detaching, which
    // removes the sound as well.
    console.clear();
    particles().DetachParticleTypes("burst");

    EXPECT_THAT(console, Contains("--> Particles.SetEmitterSound(): REMOVED SOUND FROM EMITTER 'burst'."));
    EXPECT_THAT(console,
                Contains("--> Particles.RemoveParticleType(): REMOVED 1 PARTICLE TYPE(S) FROM EMITTER 'burst'."));
    // The emitter itself is still there and can be started, but has no type left to bear.
    particles().StartEmitter("burst", true);
    pass();
    EXPECT_TRUE(live().empty());
}

} // namespace
} // namespace rk
