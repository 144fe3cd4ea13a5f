// The stock bars over the sea: a shoal drifts by, and a power meter sweeps up and down. A press of the button stops
// the meter, and its value fills the loading bar and sets the life bar; the next press sets it going again.
#include "engine/Engine.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/display/widgets/bars/PowerBar.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/StockBars.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

#include <fmt/format.h>

namespace tour {
namespace {

constexpr engine::Point kStopButton{128, 396};
constexpr engine::Point kMeter{276, 290};

class BarsPage final : public TourPage {
public:
    explicit BarsPage(PageKit kit)
        : bars_(kit.lib, kit.layer, {.swimmersY = 30, .loadingY = 118, .lifeY = 176, .power = kMeter}),
          reading_(label(kit.lib, kit.layer, "Power: sweeping", {128, 290}, 20)),
          button_(kit.layer.insert(kit.lib.style.newButton({.id = "btStop",
                                                            .style = longButton(),
                                                            .label = "Stop!",
                                                            .x = kStopButton.x,
                                                            .y = kStopButton.y,
                                                            .onRelease = [this] { press(); }})))
    {
        label(kit.lib, kit.layer, "Loading", {kit.lib.screen.centerX, 92}, 15);
        label(kit.lib, kit.layer, "Life", {kit.lib.screen.centerX, 150}, 15);
    }

    void rehearse(Rehearsal& player) override
    {
        player.wait(1700);
        player.tap(kStopButton);
        player.wait(1500);
    }

private:
    void press()
    {
        isSweeping_ = !isSweeping_;
        if (isSweeping_) {
            bars_.startPower();
            reading_.setText("Power: sweeping");
            button_.setLabel("Stop!");
        } else {
            bars_.stopPower();
            reading_.setText(fmt::format("Power: {:.0f}", bars_.power.getValue()));
            button_.setLabel("Again");
        }
    }

    StockBars bars_;
    rk::StyledText& reading_;
    rk::ButtonWidget& button_;
    bool isSweeping_ = true;
};

} // namespace

std::unique_ptr<TourPage> makeBarsPage(PageKit kit)
{
    return std::make_unique<BarsPage>(kit);
}

} // namespace tour
