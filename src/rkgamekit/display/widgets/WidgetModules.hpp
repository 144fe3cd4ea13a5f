// The stock widgets as a game asks the loader for them, by name under the library's path:
//
//     const auto bars = lib.loader.require<RKLoadingBar>("rkgamekit.RKLoadingBar");
//     auto& bar = insert(bars->create({.fillImages = {{kBars.frame("bar_fill_warm"), 0.2}},
//                                      .animation = bars->kLoadingBarAnimationScale}));
//
// Each module is made on its first request and kept by the loader, which the library owns.
#pragma once

#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/RKLifeBar.hpp"
#include "rkgamekit/display/widgets/bars/RKLoadingBar.hpp"
#include "rkgamekit/display/widgets/bars/RKMovingBackground.hpp"
#include "rkgamekit/display/widgets/bars/RKPowerBar.hpp"

#include <string>

namespace rk {

/// Tells the loader how to make each widget module under `libPath`, on its first request.
void defineWidgetModules(RKRequire& loader, const std::string& libPath, const WidgetServices& services);

} // namespace rk
