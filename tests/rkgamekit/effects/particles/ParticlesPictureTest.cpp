// The particle engine on screen: a burst, a ring, a field of each kind and the emitters' markers, over the sea.
#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"

namespace rk {
namespace {

// Both the fill of the sea and the colour that the last check compares with, so the two must stay
// the same constant.
const engine::Color kDeepWater = engine::Color::fromBytes(18, 62, 128);

class ParticlesPictureTest : public test::LibraryTest {};

TEST_F(ParticlesPictureTest, ABurstARingAndTheFieldsAreDrawn)
{
    auto& sea = stage().add<engine::Rect>(engine::Size{320, 480}, engine::Point{160, 240});
    sea.setFillColor(kDeepWater);
    RKParticles particles({.engine = engine(), .sheets = &lib().sheets});
    const LoadedSheet sparkles = lib().sheets.newImageSheet(std::string("assets/ScreenGame/Gloop-sheet.png"),
                                                            std::string("assets.ScreenGame.Gloop-sheet"));
    // Shared settings for both types; the ring below starts from a copy and changes what differs.
    const ParticleTypeProperties sparkle{
        .ImageSheet = sparkles.imageSheet,
        .SheetInfo = sparkles.sheetInfo,
        .frames = {FrameId{"sparkles_explosion02"}, FrameId{"sparkles_explosion03"}},
        .blendMode = engine::BlendMode::add,
        .velocityStart = 90,
        .velocityVariation = 60,
        .directionVariation = 360,
        .rotationVariation = 360,
        .fadeOutSpeed = -0.5,
        .fadeOutDelay = 400,
        .scaleStart = 0.5,
        .scaleVariation = 0.4,
        .lifeTime = 3000,
    };
    particles.CreateParticleType("burst", sparkle);
    particles.CreateEmitter("burst", 160, 120, 0, true);
    particles.AttachParticleType("burst", "burst", 40, 0, 0);

    ParticleTypeProperties ring = sparkle;
    ring.emissionShape = EmissionShape::ring;
    ring.emissionRadius = 50;
    // Eighteen particles at steps of 20 go once round the circle, 18 * 20 = 360. With no speed
    // they stay where they were born.
    ring.emissionStep = 20;
    ring.velocityStart = 0;
    ring.velocityVariation = 0;
    ring.directionVariation = 0;
    ring.fxID = 1;
    particles.CreateParticleType("ring", ring);
    particles.CreateEmitter("ring", 160, 330, 0, true);
    particles.AttachParticleType("ring", "ring", 18, 0, 0);
    particles.DefineEmissionShape("burst", {40, 0, 40, 90}, false, false, true);

    // The last argument, 2, differs from the ring's `fxID` of 1, and the burst type sets none. The
    // fields are there to be drawn and leave the particles alone.
    particles.CreateFXField("pull", 0, 60, 400, 1, 40, true, 2);
    particles.CreateFXField("push", 3, 260, 400, 1, 40, true, 2);
    particles.GetFXField("push")->rotation = 45;
    particles.CreateFXField("stop", 4, 60, 230, 1, 30, true, 2);

    particles.StartEmitter("burst", true);
    particles.StartEmitter("ring", true);
    // Passes now run with the engine's frames, so the wait is enough and no `Update()` is called.
    particles.StartAutoUpdate();
    // Well within the life of 3000 ms, so all 40 + 18 = 58 particles are still counted.
    wait(400);

    const test::Screenshot shot(host());
    test::keepPicture(shot, "particles");
    // Sparkles brighten the sea where the burst flew, and the ring's stay on their circle.
    EXPECT_EQ(particles.CountParticles(), 58U);
    // The topmost point of the ring, 50 above its centre. Additive sparkles there must have
    // changed the plain sea colour.
    EXPECT_NE(shot.at({160, 330 - 50}), kDeepWater);
}

} // namespace
} // namespace rk
