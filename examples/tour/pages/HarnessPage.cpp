/*
 * Builds a page of many widgets in one layer, plays it through touches and typed keys, and reads
 * the widgets back to see whether their state still makes sense. The page is a thin shell:
 * `HarnessParts` owns or refers to the widgets, and the public calls pass through to it. Building
 * it also wires two handlers, one that stops and starts the meter on touch and one that moves the
 * particle field after the gloop on each frame. The places in the constants serve the layout, the
 * rehearsal and the checks alike, so moving a widget there moves its touches too.
 */
#include "tour/pages/HarnessPage.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/controls/RKDPad.hpp"
#include "rkgamekit/display/maps/ScrollingMap.hpp"
#include "rkgamekit/display/widgets/RKTextField.hpp"
#include "rkgamekit/display/widgets/bars/LabeledLifeBar.hpp"
#include "rkgamekit/display/widgets/bars/LoadingBar.hpp"
#include "rkgamekit/display/widgets/bars/PowerBar.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"
#include "tour/LevelChart.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/StockBars.hpp"
#include "tour/StockPad.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

#include <fmt/format.h>

namespace tour {
namespace {

using engine::Point;

constexpr Point kNamePlace{160, 90};
constexpr double kNameWidth = 200;
// The chart's window, 280 by 140 units. It places the chart, sizes the mask, gives a touch target
// at its centre (160, 182), and is the measure for the gap check in `faults`.
constexpr engine::Bounds kSmallChart{20, 112, 300, 252};
constexpr Point kHarnessPad{64, 410};
// The gloop is steered within these bounds, and `faults` tests its position against the same ones.
constexpr engine::Bounds kHarnessPond{112, 364, 246, 452};
constexpr Point kHarnessMeter{282, 400};
constexpr double kMeterScale = 0.55;
constexpr Point kSparkleSpring{180, 462};
/// The small chart opens at half its size, lifted to show the wave of shells.
constexpr double kChartZoom = 0.5;
constexpr double kChartLift = 70;
/// Far more than the page ever holds at rest: a count above it is a leak of display objects.
constexpr std::size_t kMostObjects = 3000;
/// How far the map's edge may stand inside the window once it rests.
constexpr double kChartSlack = 0.5;

/// Whether the bytes are whole characters of UTF-8.
bool isWholeUtf8(const std::string& text)
{
    // Walks the text a character at a time: the lead byte gives the length, and the bytes after it
    // must each start with the bits 10. The bytes C3 A9 pass as one character of two; E2 82 alone
    // fails, as E2 asks for three bytes. An empty text passes.
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A length of 0 means a byte that cannot lead, such as a stray 0x80. Leaving here keeps
        // the loop from standing still on it, and the second test keeps the inner loop from
        // reading past the end.
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t follow = 1; follow < length; ++follow)
            if ((static_cast<unsigned char>(text[at + follow]) >> 6) != 0x2)
                return false;
        at += length;
    }
    return true;
}

// Counts the object itself and everything beneath it, at any depth: a group with two plain
// children gives 3, and an empty layer gives 1.
std::size_t objectsUnder(const engine::DisplayObject& object)
{
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children())
            count += objectsUnder(*child);
    return count;
}

} // namespace

// The members are initialised in the order of their declaration, not of the initialiser list, so
// `plate` must stay above `name`, and `chartFrame` above `chart`. The widgets held by reference
// live in the layer, which the tour removes only after the page is gone. The handlers capture
// `this`, so the object must stay at one address; the page keeps it behind a pointer.
class HarnessParts {
public:
    explicit HarnessParts(PageKit kit)
        : lib(kit.lib), layer(kit.layer), plate(namePlate(kit.layer, kNamePlace, kNameWidth)),
          name(kit.lib.engine, {.x = kNamePlace.x,
                                .y = kNamePlace.y,
                                .group = &plate,
                                .font = "magical",
                                .size = 20,
                                .width = kNameWidth,
                                .color = {35, 28, 129},
                                .maxLength = HarnessPage::kNameLength,
                                .text = "Gloopy"}),
          chartFrame(kit.layer.add<engine::Group>()),
          chart(chartFrame.insert(kit.lib.mapScroll.addMapScrolling(
              makeLevelChart(kit.lib, {kSmallChart.xMin, kSmallChart.yMin}, {}), kSmallChart, std::nullopt,
              std::nullopt, rk::MapZoomRange{.max = 1.5}, true))),
          bars(kit.lib, kit.layer, {.swimmersY = 150, .loadingY = 288, .lifeY = 330, .power = kHarnessMeter}),
          steered(kit.lib, kit.layer, kHarnessPad, kHarnessPond),
          particles({.engine = kit.lib.engine, .sheets = &kit.lib.sheets})
    {
        // A plain rectangle clips the chart to its window.
        chartFrame.mask = engine::Mask{.size = {kSmallChart.width(), kSmallChart.height()},
                                       .x = kSmallChart.center().x,
                                       .y = kSmallChart.center().y};
        chart.zoom(kChartZoom);
        chart.moveMapBy({0, -kChartLift});
        bars.power.setScale(kMeterScale);
        // Only the end of a touch toggles, so a press counts once however many events it sends.
        bars.power.touch.connect(bars.power, [this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::ended)
                togglePower();
            return true;
        });
        sparkles();
    }

    // `isSweeping` is this class's own record of the meter and starts as true, so the first touch
    // stops it. Starting or stopping the meter elsewhere would put the two out of step.
    void togglePower()
    {
        isSweeping = !isSweeping;
        if (isSweeping)
            bars.startPower();
        else
            bars.stopPower();
    }

    /// Sparkles rise from the floor, and a field that swims with the gloop draws them in.
    void sparkles()
    {
        // The particle system ties its parts together by name, so the type "spark" and the emitter
        // "spring" are both made before one is attached to the other.
        const rk::LoadedSheet sheet = lib.sheets.newImageSheet(kSparkleSheet.imageSheet, kSparkleSheet.sheetInfo);
        particles.CreateParticleType("spark", rk::ParticleTypeProperties{
                                                  .ImageSheet = sheet.imageSheet,
                                                  .SheetInfo = sheet.sheetInfo,
                                                  .frames = {rk::FrameId{"sparkles_explosion01"}},
                                                  .blendMode = engine::BlendMode::add,
                                                  .velocityStart = 60,
                                                  .directionVariation = 40,
                                                  .fadeOutSpeed = -0.8,
                                                  .fadeOutDelay = 1200,
                                                  .scaleStart = 0.16,
                                                  .lifeTime = 2500,
                                              });
        particles.CreateEmitter("spring", kSparkleSpring.x, kSparkleSpring.y, 0, false, true);
        particles.AttachParticleType("spring", "spark", 14, 60000, 0);
        particles.CreateFXField("gloop", 0, 0, 0, 2, 40);
        layer.adopt(*particles.GetEmitter("spring"));
        layer.adopt(*particles.GetFXField("gloop"));
        // The field is created at (0, 0) and takes the gloop's place from the next frame on. The
        // layer that adopts it is the one given to `steered`, so the position is copied as it
        // stands.
        follow = lib.engine.runtime.enterFrame.subscribe(
            [this](const auto&) { particles.GetFXField("gloop")->setPosition(steered.gloop.position()); });
        particles.StartEmitter("spring");
        particles.StartAutoUpdate();
    }

    // Goes through all the checks and gathers a line for each that fails, rather than stopping at
    // the first. It changes nothing on the page, so it can be asked again and again.
    std::vector<std::string> faults() const
    {
        std::vector<std::string> found;
        const auto fault = [&found](std::string line) { found.push_back(std::move(line)); };

        // The limit is in bytes, not letters: eight letters of two bytes each fill the sixteen. A
        // cut at the limit could split a letter, which the next check would show.
        if (name.text.size() > HarnessPage::kNameLength)
            fault(fmt::format("the name holds {} bytes", name.text.size()));
        if (!isWholeUtf8(name.text))
            fault("the name holds a broken character");

        if (const engine::Group* map = chart.map()) {
            const engine::Bounds drawn = map->contentBounds();
            // 1.5 is the greatest zoom given to the chart in the constructor, and the two must
            // change together. The tiny margin allows for rounding at the limit; the two scales
            // must match exactly.
            if (map->xScale > 1.5 + 1e-9 || map->xScale != map->yScale)
                fault(fmt::format("the chart is scaled {} by {}", map->xScale, map->yScale));
            // A resting map must cover its window on all four sides, give or take half a unit. The
            // window's left side is at 20, so a map edge at 20.4 passes and one at 20.6 is a gap.
            // The test is skipped while the map glides.
            if (!chart.isGliding() &&
                (drawn.xMin > kSmallChart.xMin + kChartSlack || drawn.yMin > kSmallChart.yMin + kChartSlack ||
                 drawn.xMax < kSmallChart.xMax - kChartSlack || drawn.yMax < kSmallChart.yMax - kChartSlack))
                fault(fmt::format("the chart leaves a gap in its window: {} {} {} {}", drawn.xMin, drawn.yMin,
                                  drawn.xMax, drawn.yMax));
        } else {
            fault("the chart has lost its map");
        }

        // A bar whose value is not set counts as 0 here and for the life bar below.
        const double loading = bars.loading.value.value_or(0);
        if (loading < bars.loading.minValue || loading > bars.loading.maxValue)
            fault(fmt::format("the loading bar holds {}", loading));
        const double life = bars.life.value.value_or(0);
        if (life < 0 || life > StockBars::kLifeTotal)
            fault(fmt::format("the life bar holds {}", life));
        if (const double power = bars.power.getValue(); power < 0 || power > 100)
            fault(fmt::format("the meter reads {}", power));

        if (steered.pad.pressedButton)
            fault("the pad holds " + *steered.pad.pressedButton + " down with no finger on it");
        // Tests the gloop's position alone, not its outline, which may reach over the edge.
        if (!kHarnessPond.contains(steered.gloop.position()))
            fault("the gloop has left its pond");

        if (particles.CountParticles() > particles.GetMaxParticles())
            fault(fmt::format("{} particles, of at most {}", particles.CountParticles(), particles.GetMaxParticles()));
        // The count covers whatever hangs in the layer, the layer itself included, so objects left
        // behind by any of the widgets add to it.
        if (const std::size_t objects = objectsUnder(layer); objects > kMostObjects)
            fault(fmt::format("the page holds {} display objects", objects));
        return found;
    }

    rk::RKLibrary& lib;
    engine::Group& layer;
    engine::Group& plate;
    rk::RKTextField name;
    engine::Group& chartFrame;
    rk::ScrollingMap& chart;
    StockBars bars;
    SteeredGloop steered;
    rk::RKParticles particles;
    // Declared after `steered` and `particles`, and so destroyed before them: its handler uses
    // both.
    engine::Subscription follow;
    bool isSweeping = true;
};

HarnessPage::HarnessPage(PageKit kit) : parts_(std::make_unique<HarnessParts>(kit)) {}

// Defined here, where `HarnessParts` is complete; the header only declares it, and `unique_ptr`
// needs the whole type to delete it.
HarnessPage::~HarnessPage() = default;

void HarnessPage::rehearse(Rehearsal& player)
{
    player.tap(kNamePlace);
    // Six backspaces clear the six letters of "Gloopy"; a different starting name needs a
    // different number. The new name has seven bytes, well under the limit.
    player.type("\b\b\b\b\b\bSquishy\n");
    player.drag({240, 200}, {120, 170}, 6);
    // Holds the key to the right of the pad's centre, at (102, 410), for 600 ms; the end must
    // carry the same touch id, 2, as the start.
    player.touch(engine::TouchPhase::began, kHarnessPad + Point{38, 0}, 2);
    player.wait(600);
    player.touch(engine::TouchPhase::ended, kHarnessPad + Point{38, 0}, 2);
    // The meter has been sweeping since the page was built, so this tap stops it.
    player.tap(kHarnessMeter);
    player.wait(800);
}

std::vector<std::string> HarnessPage::faults() const
{
    return parts_->faults();
}

std::vector<Point> HarnessPage::targets() const
{
    std::vector<Point> places{kNamePlace, kSmallChart.center(), kHarnessMeter, kHarnessPond.center()};
    // The keys stand 38 units from the pad's centre, which gives (26, 410), (102, 410), (64, 372)
    // and (64, 448).
    for (const Point key : {Point{-38, 0}, Point{38, 0}, Point{0, -38}, Point{0, 38}})
        places.push_back(kHarnessPad + key);
    return places;
}

// The method is const, yet the field it hands out can be changed; the reference holds only as long
// as the page does. The same goes for `chart`.
rk::RKTextField& HarnessPage::nameField() const
{
    return parts_->name;
}

rk::ScrollingMap& HarnessPage::chart() const
{
    return parts_->chart;
}

std::unique_ptr<TourPage> makeHarnessPage(PageKit kit)
{
    return std::make_unique<HarnessPage>(kit);
}

} // namespace tour
