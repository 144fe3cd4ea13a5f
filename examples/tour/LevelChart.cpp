/*
 * Builds a wide group of sea backgrounds with level shells strewn over them, and the options for
 * the scroller that shows it. The seas go in first and the shells after them, so the shells lie on
 * top. Each shell animates its own press and reports its number through a callback. The bar and
 * mask options are worked out from the caller's window alone and hold no link to the chart.
 */
#include "tour/LevelChart.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "tour/TourLook.hpp"

#include <fmt/format.h>

#include <cmath>

namespace tour {
namespace {

using engine::Point;
using engine::Size;

constexpr int kSeas = 6;
constexpr Size kSea{384, 568};
constexpr int kLevelsPerSea = 9;
constexpr double kTrack = 14;
const std::string kMapAssets = "assets/RKAssets/";

/// A shell that rises a little when pressed, and says which level it is.
void addLevel(rk::RKLibrary& lib, engine::Group& chart, int number, Point place,
              const std::function<void(int)>& onLevel)
{
    auto& shell = chart.add<engine::Group>();
    shell.setPosition(place);
    shell.add<engine::Image>(lib.engine.textures, kMapAssets + "RKMapLevel.png", Size{46, 50});
    shell.insert(lib.style.newText({.style = rk::TextStyle{.font = "magical", .size = 17, .color = kInk},
                                    .label = std::to_string(number),
                                    .y = -1}));
    // The closure keeps its own copy of `onLevel`, because the reference passed in ends with the
    // call that builds the chart. `lib` and `shell` are held by reference: the library must
    // outlive the chart, while the connection is tied to the shell itself.
    shell.touch.connect(shell, [&lib, &shell, number, onLevel](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began)
            lib.engine.transitions.to(shell, {.time = 90, .scale = 1.15});
        // The callback runs on release, not on press, and may be empty. The shell is told to
        // shrink back before the callback runs.
        if (event.phase == engine::TouchPhase::ended) {
            lib.engine.transitions.to(shell, {.time = 140, .easing = engine::easing::outBack, .scale = 1});
            if (onLevel)
                onLevel(number);
        }
        // Only a move yields false; a press and a release yield true.
        return event.phase != engine::TouchPhase::moved;
    });
}

} // namespace

std::unique_ptr<engine::Group> makeLevelChart(rk::RKLibrary& lib, Point topLeft, std::function<void(int level)> onLevel)
{
    auto chart = std::make_unique<engine::Group>();
    chart->setPosition(topLeft);
    // Images are placed by their centres, so sea 0 stands at x 192 and sea 5 at 2112, and together
    // they cover 0 to 2304.
    for (int sea = 0; sea < kSeas; ++sea)
        chart
            ->add<engine::Image>(lib.engine.textures,
                                 fmt::format("assets/ScreenGame/Backgrounds/background{}.png", sea + 1))
            .setPosition({kSea.width * (sea + 0.5), kSea.height / 2});
    for (int level = 0; level < kSeas * kLevelsPerSea; ++level) {
        // Spreads 54 shells evenly with 60 units free at both ends: the step is (2304 - 120) / 53,
        // about 41.2, so level 1 stands at x 60 and level 54 at 2244. The sine keeps y within 150
        // of the middle, from 134 to 434.
        const double x = 60 + level * (kSeas * kSea.width - 120) / (kSeas * kLevelsPerSea - 1);
        addLevel(lib, *chart, level + 1, {x, kSea.height / 2 + 150 * std::sin(level * 0.9)}, onLevel);
    }
    return chart;
}

rk::MapBarOptions levelChartBars(const engine::Bounds& window)
{
    // The grooves mirror each other: the bottom one is as long as the window is wide and `kTrack`
    // thick, the side one `kTrack` wide and as long as the window is high.
    return {.width = 8,
            .customSliderRGB = rk::ByteColor{255, 154, 20},
            .fade = true,
            .customArrow = rk::MapArrow{kMapAssets + "RKMapGrip.png", 12, 18},
            .bottomBarBG = rk::MapBarImage{kMapAssets + "RKMapTrackBottom.png", window.width(), kTrack, 0, -4},
            .sideBarBG = rk::MapBarImage{kMapAssets + "RKMapTrackSide.png", kTrack, window.height(), -4, 0}};
}

rk::MapMaskOptions levelChartMask(const engine::Bounds& window)
{
    const Point middle = window.center();
    return {kMapAssets + "RKMapWindowMask.png", middle.x, middle.y};
}

} // namespace tour
