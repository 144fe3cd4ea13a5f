// Sparkles rise from a fountain through three fields that a finger drags about: one pulls them in, one throws them
// back, one pops them. A tap on the open water sends up a burst where it lands. The markers of the emitters and the
// fields show.
#include "engine/Engine.hpp"
#include "engine/display/Circle.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

#include <array>

namespace tour {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr Point kFountain{160, 400};
// Given to the particle engine for each field and used again as the radius of the circle that a
// finger grabs, so a change alters both. The field's name sits 10 units below the circle, at 44
// from its centre.
constexpr double kFieldReach = 34;
/// The fountain plays in rounds of this many milliseconds, one after another.
constexpr double kFountainRound = 60000;

// One field of the page. `name` is the key under which the field is created and then fetched, and
// also the text of its label, so each row needs a name of its own.
struct FieldRow {
    const char* name;
    int mode;
    Point at;
    double strength;
};

/// Pull, push and pop, as the particle engine numbers its kinds of field.
constexpr std::array kFieldRows{FieldRow{"pull", 0, {84, 260}, 3}, FieldRow{"push", 1, {236, 220}, 1.2},
                                FieldRow{"pop", 2, {160, 130}, 1}};

class ParticlesPage final : public TourPage {
public:
    explicit ParticlesPage(PageKit kit)
        : lib_(kit.lib), layer_(kit.layer), particles_({.engine = kit.lib.engine, .sheets = &kit.lib.sheets})
    {
        // Goes into the layer first, so that the emitters and fields added later lie above it and
        // a finger on a field reaches the field, not the water.
        water();
        const rk::LoadedSheet sparkles = lib_.sheets.newImageSheet(kSparkleSheet.imageSheet, kSparkleSheet.sheetInfo);
        const rk::ParticleTypeProperties rising{
            .ImageSheet = sparkles.imageSheet,
            .SheetInfo = sparkles.sheetInfo,
            .frames = {rk::FrameId{"sparkles_explosion01"}, rk::FrameId{"sparkles_explosion02"}},
            .blendMode = engine::BlendMode::add,
            .emissionShape = rk::EmissionShape::line,
            .emissionRadius = 10,
            .velocityStart = 120,
            .velocityVariation = 30,
            .directionVariation = 16,
            .rotationVariation = 360,
            .rotationChange = 90,
            .fadeOutSpeed = -0.6,
            .fadeOutDelay = 2200,
            .scaleStart = 0.22,
            .scaleVariation = 0.1,
            .lifeTime = 4000,
        };
        particles_.CreateParticleType("rising", rising);
        particles_.CreateEmitter("fountain", kFountain.x, kFountain.y, 0, true, true);
        // Emitter and type are joined by their names, so both must have been created under exactly
        // these names before.
        particles_.AttachParticleType("fountain", "rising", 40, kFountainRound, 0);

        // A copy, so whatever is not set again below, such as the sheet, the blend mode, the scale
        // and the spin, follows the fountain's sparkles when those are changed.
        rk::ParticleTypeProperties burst = rising;
        burst.emissionShape = rk::EmissionShape::point;
        burst.velocityStart = 80;
        burst.velocityVariation = 50;
        burst.directionVariation = 360;
        // Must stay below the life time for the fade to be seen: 300 of 1500 here, 2200 of 4000 in
        // the fountain. The copied 2200 would outlast a burst's sparkles.
        burst.fadeOutDelay = 300;
        burst.lifeTime = 1500;
        burst.frames = {rk::FrameId{"sparkles_explosion03"}, rk::FrameId{"sparkles_explosion04"}};
        particles_.CreateParticleType("burst", burst);
        particles_.CreateEmitter("burst", 160, 240);
        particles_.AttachParticleType("burst", "burst", 30, 0, 0);

        // The result of `GetEmitter` is dereferenced at once, so this list may hold only names
        // created above.
        for (const std::string name : {"fountain", "burst"})
            layer_.adopt(*particles_.GetEmitter(name));
        for (const FieldRow& row : kFieldRows)
            addField(row);
        // Only the fountain starts with the page; the burst's emitter stays idle until a tap on
        // the water starts it.
        particles_.StartEmitter("fountain");
        particles_.StartAutoUpdate();
    }

    void rehearse(Rehearsal& player) override
    {
        player.wait(1500);
        // Starts at the centre of the first row's field, so the drag still finds its handle if
        // that row is moved. The tap that follows lies about 143 units from where the field is
        // dropped and 140 from "push", well beyond their reach of 34, so it lands on the water.
        player.drag(kFieldRows[0].at, {120, 300}, 20);
        player.tap({250, 360});
        player.wait(350);
    }

private:
    /// Open water that takes the taps for the bursts.
    void water()
    {
        auto& water = layer_.add<engine::Rect>(lib_.screen.size(), lib_.screen.center());
        // The rectangle is not drawn, yet it must still be found by touches, hence the second
        // flag.
        water.isVisible = false;
        water.isHitTestable = true;
        water.touch.connect(water, [this](const engine::TouchEvent& event) {
            if (event.phase == TouchPhase::began) {
                // There is one burst emitter for all taps: it is moved to the finger before it
                // starts, or the sparkles would rise from the place of the last tap.
                particles_.GetEmitter("burst")->setPosition(event.position());
                particles_.StartEmitter("burst", true);
            }
            return true;
        });
    }

    // Makes the field, then hangs the handle and the label in the field's own group. Their places
    // are relative to its centre, so moving the group carries them along.
    void addField(const FieldRow& row)
    {
        particles_.CreateFXField(row.name, row.mode, row.at.x, row.at.y, row.strength, kFieldReach, true);
        engine::Group& field = *particles_.GetFXField(row.name);
        layer_.adopt(field);
        auto& handle = field.add<engine::Circle>(kFieldReach);
        handle.setFillColor(engine::Color::fromBytes(255, 255, 255, 28));
        label(lib_, field, row.name, {0, kFieldReach + 10}, 13);
        engine::TouchDispatcher& touches = lib_.engine.stage.touches;
        // The focus ties the finger's id to this field, so the drag goes on when the finger
        // outruns the circle, and two fingers can hold two fields. A move puts the field's centre
        // under the finger, wherever in the circle it was grabbed. The last branch takes every
        // phase other than began and moved, so a cancelled touch lets go of the focus too.
        field.touch.connect(field, [&field, &touches](const engine::TouchEvent& event) {
            if (event.phase == TouchPhase::began)
                touches.setFocus(field, event.id);
            else if (event.phase == TouchPhase::moved)
                field.setPosition(event.position());
            else
                touches.releaseFocus(field, event.id);
            return true;
        });
    }

    rk::RKLibrary& lib_;
    engine::Group& layer_;
    rk::RKParticles particles_;
};

} // namespace

std::unique_ptr<TourPage> makeParticlesPage(PageKit kit)
{
    return std::make_unique<ParticlesPage>(kit);
}

} // namespace tour
