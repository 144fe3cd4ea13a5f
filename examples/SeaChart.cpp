// A chart of levels on the library alone: the six seas side by side, with a shell for each level. Drag it, flick it,
// pinch it; tap a shell. Sliders in grooves along the window show what is in view, and fade while the chart rests.
//
// For whoever drives it, it prints "level N" for a tapped shell and "at X Y" where the chart comes to rest.
#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "rkgamekit/RKLibrary.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

namespace {

using engine::Point;
using engine::Size;

constexpr int kSeas = 6;
constexpr Size kSea{384, 568};
constexpr int kLevelsPerSea = 9;
constexpr engine::Bounds kWindow{22, 64, 298, 444};
constexpr double kTrack = 14;
/// The chart counts as at rest once it has kept still for this many frames.
constexpr int kRestFrames = 30;

const std::string kAssets = "assets/RKAssets/";

rk::TextStyle lettering(double size, engine::Color color)
{
    return {.font = "magical", .size = size, .color = color};
}

/// A shell that rises a little when pressed, and says which level it is.
void addLevel(rk::RKLibrary& lib, engine::Group& chart, int number, Point place)
{
    auto& shell = chart.add<engine::Group>();
    shell.setPosition(place);
    shell.add<engine::Image>(lib.engine.textures, kAssets + "RKMapLevel.png", Size{46, 50});
    shell.insert(lib.style.newText(
        {.style = lettering(17, engine::Color::fromBytes(35, 28, 129)), .label = std::to_string(number), .y = -1}));
    shell.touch.connect(shell, [&lib, &shell, number](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began)
            lib.engine.transitions.to(shell, {.time = 90, .scale = 1.15});
        if (event.phase == engine::TouchPhase::ended) {
            lib.engine.transitions.to(shell, {.time = 140, .easing = engine::easing::outBack, .scale = 1});
            std::printf("level %d\n", number);
            std::fflush(stdout);
        }
        return event.phase != engine::TouchPhase::moved;
    });
}

/// The seas in their order, and the levels on a wave through them.
std::unique_ptr<engine::Group> makeChart(rk::RKLibrary& lib)
{
    auto chart = std::make_unique<engine::Group>();
    chart->setPosition({kWindow.xMin, kWindow.yMin});
    for (int sea = 0; sea < kSeas; ++sea)
        chart
            ->add<engine::Image>(lib.engine.textures,
                                 fmt::format("assets/ScreenGame/Backgrounds/background{}.png", sea + 1))
            .setPosition({kSea.width * (sea + 0.5), kSea.height / 2});
    for (int level = 0; level < kSeas * kLevelsPerSea; ++level) {
        const double x = 60 + level * (kSeas * kSea.width - 120) / (kSeas * kLevelsPerSea - 1);
        addLevel(lib, *chart, level + 1, {x, kSea.height / 2 + 150 * std::sin(level * 0.9)});
    }
    return chart;
}

} // namespace

int main()
{
    const engine::TemporaryDirectory documents;
    engine::WindowHost host({.directories = engine::prepareDirectories("gloop-groove", documents.path())},
                            {.title = "Sea chart"});
    rk::RKLibrary lib(host.engine(), {});
    engine::Group& stage = lib.engine.stage.content;

    auto& sky = stage.add<engine::Rect>(lib.screen.size(), lib.screen.center());
    sky.setGradient({engine::Color::fromBytes(66, 214, 255), engine::Color::fromBytes(23, 44, 150)});
    stage.insert(
        lib.style.newText({.style = lettering(30, engine::kWhite), .label = "Choose a level", .x = 160, .y = 34}));

    const engine::Point middle = kWindow.center();
    auto& scroller = stage.insert(lib.mapScroll.addMapScrolling(
        makeChart(lib), kWindow,
        rk::MapBarOptions{
            .width = 8,
            .customSliderRGB = rk::ByteColor{255, 154, 20},
            .fade = true,
            .customArrow = rk::MapArrow{kAssets + "RKMapGrip.png", 12, 18},
            .bottomBarBG = rk::MapBarImage{kAssets + "RKMapTrackBottom.png", kWindow.width(), kTrack, 0, -4},
            .sideBarBG = rk::MapBarImage{kAssets + "RKMapTrackSide.png", kTrack, kWindow.height(), -4, 0}},
        rk::MapMaskOptions{kAssets + "RKMapWindowMask.png", middle.x, middle.y}, rk::MapZoomRange{.max = 1.5}, true));
    scroller.sideBar.shouldShow = true;
    scroller.enableBarControl();

    Point rested{scroller.xOffset, scroller.yOffset};
    int stillFrames = 0;
    lib.engine.runtime.enterFrame.connect(scroller, [&](const engine::FrameEvent&) {
        const Point now{scroller.xOffset, scroller.yOffset};
        stillFrames = now == rested ? stillFrames + 1 : 0;
        if (stillFrames == kRestFrames) {
            std::printf("at %.0f %.0f\n", now.x, now.y);
            std::fflush(stdout);
        }
        rested = now;
    });

    host.run();
}
