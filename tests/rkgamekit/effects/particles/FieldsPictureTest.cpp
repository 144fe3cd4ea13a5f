// Each kind of field on screen: five streams of sparkles fall through a field each, which pulls them in, throws them
// back, removes them, pushes them to the right, or sends them down and to the right.
#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using engine::Point;

const engine::Color kFieldsSea = engine::Color::fromBytes(18, 62, 128);
// Five columns of 64 fill the 320 wide screen.
constexpr double kColumn = 64;
constexpr double kFieldY = 230;
constexpr double kFieldRadius = 26;

// The number serves as the field's mode, the column and the index into strengths, so the order of
// the names cannot change on its own.
enum Mode { attract, repel, kill, push, setVelocity };

class FieldsPictureTest : public test::LibraryTest {};

TEST_F(FieldsPictureTest, FiveStreamsFallThroughTheFiveKindsOfField)
{
    auto& sea = stage().add<engine::Rect>(engine::Size{320, 480}, Point{160, 240});
    sea.setFillColor(kFieldsSea);
    RKParticles particles({.engine = engine(), .sheets = &lib().sheets});
    const LoadedSheet sparkles = lib().sheets.newImageSheet(std::string("assets/ScreenGame/Gloop-sheet.png"),
                                                            std::string("assets.ScreenGame.Gloop-sheet"));
    // Directions count clockwise from straight up, so 180 falls. At 150 a second the 200 down to
    // the fields take about 1.3 s, and a life of 4 s outlasts the 3 s of the test.
    particles.CreateParticleType("sparkle", ParticleTypeProperties{
                                                .ImageSheet = sparkles.imageSheet,
                                                .SheetInfo = sparkles.sheetInfo,
                                                .frames = {FrameId{"sparkles_explosion01"}},
                                                .blendMode = engine::BlendMode::add,
                                                .emissionShape = EmissionShape::line,
                                                .emissionRadius = 6,
                                                .velocityStart = 150,
                                                .directionStart = 180,
                                                .directionVariation = 4,
                                                .scaleStart = 0.12,
                                                .lifeTime = 4000,
                                            });
    const double strengths[] = {4, 1, 1, 120, 150};
    for (const int mode : {attract, repel, kill, push, setVelocity}) {
        // Centres the stream in its column: 32, 96, 160, 224 and 288.
        const double x = kColumn / 2 + kColumn * mode;
        const std::string name = fmt::format("stream{}", mode);
        particles.CreateEmitter(name, x, 30);
        // Refers to both by name, so the emitter and the particle type are created first.
        particles.AttachParticleType(name, "sparkle", 25, 100000, 0);
        particles.StartEmitter(name);
        const std::string field = fmt::format("field{}", mode);
        particles.CreateFXField(field, mode, x, kFieldY, strengths[mode], kFieldRadius, true);
        // 90 points right for the push; 135 lies halfway between right and down.
        particles.GetFXField(field)->rotation = mode == push ? 90 : 135;
    }
    particles.StartAutoUpdate();
    // Long enough for the first sparkles to fall 450, from y = 30 to the bottom edge, where no
    // field turns or stops them.
    wait(3000);

    const test::Screenshot shot(host());
    test::keepPicture(shot, "fields");
    // Nothing passes the field that removes what enters it.
    for (double y = kFieldY + kFieldRadius + 10; y < 470; y += 10)
        EXPECT_THAT(shot.at({kColumn * 2.5, y}), test::IsColor(kFieldsSea, 0.03)) << y;
    // Under the field that pulls them in, the stream goes on.
    int lit = 0;
    // Counts the pixels of the first column that differ at all from the sea, from y = 266 on,
    // which is 10 below the field's edge at 256.
    for (double y = kFieldY + kFieldRadius + 10; y < 470; y += 1)
        for (double x = 0; x < kColumn; x += 1)
            lit += shot.at({x, y}) == kFieldsSea ? 0 : 1;
    EXPECT_GT(lit, 50);
}

} // namespace
} // namespace rk
