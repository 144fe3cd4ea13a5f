// The chart of levels in a rounded window: a finger drags it and flicks it, two fingers pinch it, and a tapped shell
// is named over the window. Sliders in their grooves show what is in view, and fade while the chart rests.
#include "engine/Engine.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "tour/LevelChart.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

#include <fmt/format.h>

namespace tour {
namespace {

using engine::Point;
using engine::TouchPhase;

/// The rounded window's mask is drawn for 276 by 380 units.
constexpr engine::Bounds kChartWindow{22, 68, 298, 448};
constexpr double kChosenFadeTime = 1600;

class MapPage final : public TourPage {
public:
    explicit MapPage(PageKit kit) : lib_(kit.lib)
    {
        auto& scroller = kit.layer.insert(lib_.mapScroll.addMapScrolling(
            makeLevelChart(lib_, {kChartWindow.xMin, kChartWindow.yMin}, [this](int level) { choose(level); }),
            kChartWindow, levelChartBars(kChartWindow), levelChartMask(kChartWindow), rk::MapZoomRange{.max = 1.5},
            true));
        scroller.sideBar.shouldShow = true;
        scroller.enableBarControl();
        chosen_ = &label(lib_, kit.layer, "", {kChartWindow.center().x, kChartWindow.yMin + 24}, 22);
        chosen_->alpha = 0;
    }

    void rehearse(Rehearsal& player) override
    {
        player.wait(200);
        player.drag({250, 300}, {110, 250}, 8);
        player.wait(300);
        // Two fingers spread apart to zoom in.
        player.touch(TouchPhase::began, {140, 260}, 2);
        player.touch(TouchPhase::began, {180, 260}, 3);
        for (int step = 1; step <= 8; ++step) {
            player.frame();
            player.touch(TouchPhase::moved, {140 - 6.0 * step, 260 - 4.0 * step}, 2);
            player.touch(TouchPhase::moved, {180 + 6.0 * step, 260 + 4.0 * step}, 3);
        }
        player.touch(TouchPhase::ended, {92, 228}, 2);
        player.touch(TouchPhase::ended, {228, 292}, 3);
        player.wait(200);
    }

private:
    void choose(int level)
    {
        chosen_->setText(fmt::format("Level {} it is!", level));
        fade_.cancel();
        chosen_->alpha = 1;
        fade_ = lib_.engine.transitions.to(*chosen_, {.time = kChosenFadeTime, .delay = 600, .alpha = 0});
    }

    rk::RKLibrary& lib_;
    rk::StyledText* chosen_ = nullptr;
    engine::Transition fade_;
};

} // namespace

std::unique_ptr<TourPage> makeMapPage(PageKit kit)
{
    return std::make_unique<MapPage>(kit);
}

} // namespace tour
