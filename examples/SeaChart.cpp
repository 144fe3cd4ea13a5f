// A chart of levels on the library alone: the six seas side by side, with a shell for each level. Drag it, flick it,
// pinch it or turn the wheel over it; tap a shell. Sliders in grooves along the window show what is in view, and fade
// while the chart rests.
//
// For whoever drives it, it prints "level N" for a tapped shell, "at X Y" where the chart comes to rest and "zoom S" as
// its scale changes.
#include "engine/display/Rect.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "program/ExampleProgram.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "tour/LevelChart.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

using engine::Point;

constexpr engine::Bounds kWindow{22, 64, 298, 444};
/// The chart counts as at rest once it has kept still for this many frames.
constexpr int kRestFrames = 30;

int showChart()
{
    const engine::TemporaryDirectory documents;
    engine::WindowHost host({.directories = engine::prepareDirectories("gloop-groove", documents.path())},
                            {.title = "Sea chart"});
    rk::RKLibrary lib(host.engine(), {});
    engine::Group& stage = lib.engine.stage.content;

    auto& sky = stage.add<engine::Rect>(lib.screen.size(), lib.screen.center());
    sky.setGradient({engine::Color::fromBytes(66, 214, 255), engine::Color::fromBytes(23, 44, 150)});
    stage.insert(lib.style.newText({.style = rk::TextStyle{.font = "magical", .size = 30, .color = engine::kWhite},
                                    .label = "Choose a level",
                                    .x = 160,
                                    .y = 34}));

    const auto tellLevel = [](int level) {
        std::printf("level %d\n", level);
        std::fflush(stdout);
    };
    auto& scroller = stage.insert(lib.mapScroll.addMapScrolling(
        tour::makeLevelChart(lib, {kWindow.xMin, kWindow.yMin}, tellLevel), kWindow, tour::levelChartBars(kWindow),
        tour::levelChartMask(kWindow), rk::MapZoomRange{.max = 1.5}, true));
    scroller.sideBar.shouldShow = true;
    scroller.enableBarControl();

    Point rested{scroller.xOffset, scroller.yOffset};
    int stillFrames = 0;
    double scale = 1;
    lib.engine.runtime.enterFrame.connect(scroller, [&](const engine::FrameEvent&) {
        if (const engine::Group* chart = scroller.map(); chart && chart->xScale != scale) {
            scale = chart->xScale;
            std::printf("zoom %.2f\n", scale);
            std::fflush(stdout);
        }
        const Point now{scroller.xOffset, scroller.yOffset};
        stillFrames = now == rested ? stillFrames + 1 : 0;
        if (stillFrames == kRestFrames) {
            std::printf("at %.0f %.0f\n", now.x, now.y);
            std::fflush(stdout);
        }
        rested = now;
    });

    host.run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App options("Sea chart, a chart of levels on the library alone: drag it, flick it, zoom it with the wheel or "
                     "two fingers, and tap a shell. It prints \"level N\" for a tapped shell, \"at X Y\" where the "
                     "chart comes to rest and \"zoom S\" as its scale changes.",
                     "sea-chart");
    return examples::runProgram(options, argc, argv, showChart);
}
