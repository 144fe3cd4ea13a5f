/*
 * Makes four stock widgets through the library's loader, inserts them into the caller's parent and
 * ties them together. A frame subscription moves the swimmers, while the power meter runs until it
 * is stopped and its value is passed to the loading and life bars. The members are references to
 * objects inside the parent, so the parent must outlive this object: the frame handler and the
 * destructor both still use them. `StockTour::show` keeps to that by dropping the page before its
 * layer.
 */
#include "tour/StockBars.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/display/widgets/WidgetModules.hpp"
#include "tour/TourLook.hpp"

#include <cmath>

namespace tour {
namespace {

const rk::SpriteSheet kSeaLife{"assets/Background/Background-sheet.png", "assets.Background.Background-sheet"};
const engine::Color kFarSilhouette = engine::Color::fromBytes(16, 84, 110);

// Asks the loader for a module by name and type. The name is a plain string, so the compiler can't
// check that it matches `Module`; each caller has to pair the two correctly.
template <class Module>
std::shared_ptr<Module> barModule(rk::RKLibrary& lib, const char* name)
{
    return lib.loader.require<Module>(std::string("rkgamekit.") + name);
}

std::unique_ptr<rk::MovingBackground> makeSwimmers(rk::RKLibrary& lib)
{
    // Fish and a shark in the dark tint of the sea's far silhouettes.
    const auto swimmer = [&lib](const char* frame) {
        // Returns a maker rather than an image, so every call builds a new object with its own
        // tinted descriptor. It holds `lib` by reference, and the library must therefore outlive
        // the background. The pointer `frame` is copied, which suits the string literals passed
        // below.
        return [&lib, frame](const rk::MovingBackgroundImage&) -> std::unique_ptr<engine::DisplayObject> {
            rk::ImageDescriptor look = kSeaLife.frame(frame);
            look.color = kFarSilhouette;
            return lib.style.newImage(look);
        };
    };
    // The two images differ in their gaps: the fish gets a range of 40 to 70 for its horizontal
    // offset, the shark a fixed 90. Their vertical offsets have opposite signs, which keeps them
    // on separate levels.
    rk::MovingBackgroundOptions drift{
        .images = {{.newImage = swimmer("background_fish"),
                    .offsetX = rk::OffsetRange{.min = 40, .max = 70},
                    .offsetY = -26.0},
                   {.newImage = swimmer("background_shark"), .offsetX = 90.0, .offsetY = 30.0}},
        .sense = {-1, 0},
        .velocity = 1.5};
    return barModule<rk::RKMovingBackground>(lib, "RKMovingBackground")->create(drift);
}

rk::TextStyle lifeLettering()
{
    // Four shadows at 1.5 units left, right, above and below form an outline around the white
    // letters. The fifth, 2.5 units down, makes the lower edge heavier.
    return {.font = "magical",
            .size = 17,
            .color = engine::kWhite,
            .shadowStyle = rk::Style<rk::TextStyle>(rk::TextStyle{.color = kInk}),
            .shadowOffset = {{-1.5, 0}, {1.5, 0}, {0, -1.5}, {0, 1.5}, {0, 2.5}}};
}

} // namespace

// The members are initialised in the order the class declares them, which is also the order of
// insertion into the parent: the swimmers first, then the loading bar, the life bar and the meter.
// The loading bar starts empty and the life bar full at 30, where each of its three fills counts
// 10.
StockBars::StockBars(rk::RKLibrary& lib, engine::Group& parent, const BarPlaces& places)
    : swimmers(parent.insert(makeSwimmers(lib))),
      loading(parent.insert(barModule<rk::RKLoadingBar>(lib, "RKLoadingBar")
                                ->create({.initialValue = 0,
                                          .y = places.loadingY,
                                          .backgroundImage = kBarsSheet.frame("bar_track"),
                                          .foregroundImage = kBarsSheet.frame("bar_glass"),
                                          .fillImages = {{kBarsSheet.frame("bar_fill_warm"), 0.4}},
                                          .mask = "assets/General/mask_loading_bar"}))),
      life(parent.insert(
          barModule<rk::RKLifeBar>(lib, "RKLifeBar")
              ->createLabeled({
                  .bar = {.backgroundImage = kBarsSheet.frame("bar_track"),
                          .foregroundImage = kBarsSheet.frame("bar_glass"),
                          .fillImages = {kBarsSheet.frame("bar_fill_coral"), kBarsSheet.frame("bar_fill_gold"),
                                         kBarsSheet.frame("bar_fill_mint")},
                          .initialValue = kLifeTotal,
                          .barValue = kLifeTotal / 3,
                          .totalValue = kLifeTotal,
                          .x = lib.screen.centerX,
                          .y = places.lifeY,
                          .speed = 0.5},
                  .labelStyle = lifeLettering(),
                  .labelOffset = {0, 1},
              }))),
      power(parent.insert(barModule<rk::RKPowerBar>(lib, "RKPowerBar")
                              ->create({.backgroundImage = kBarsSheet.frame("powerbar_meter"),
                                        .markerImage = kBarsSheet.frame("powerbar_marker"),
                                        .markerInsetTop = 12,
                                        .markerInsetBottom = 12,
                                        .speed = 0.3})))
{
    swimmers.y = places.swimmersY;
    swimmers.alpha = 0.8;
    power.setPosition(places.power);
    // The handler captures `this`, so the object must stay at its address; the deleted copy
    // operations see to that. The subscription is a member, so it ends with the object.
    frames_ = lib.engine.runtime.enterFrame.subscribe([this](const auto&) { swimmers.moveBackground(); });
    startPower();
}

StockBars::~StockBars()
{
    power.stop();
}

void StockBars::stopPower()
{
    // Stops before reading, so that the value belongs to the place where the marker came to rest.
    power.stop();
    const double share = power.getValue();
    loading.setValue(share, true);
    // The meter's value counts to 100 and fits the loading bar as it is, but the life bar needs it
    // scaled to `kLifeTotal` and rounded to whole units. A share of 47 gives 14.1, so the life bar
    // goes to 14.
    life.setValue(std::round(share / 100 * kLifeTotal), true);
}

void StockBars::startPower()
{
    // Touches the meter alone: the loading and life bars keep the share of the last stop.
    power.start();
}

} // namespace tour
