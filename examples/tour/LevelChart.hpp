// A chart of levels on the library alone: the six seas side by side, with a shell for each level on a wave through
// them, and the grooves, grips and rounded window of its scroller. The sea chart and the tour's map both show it.
#pragma once

#include "engine/base/Geometry.hpp"
#include "rkgamekit/display/maps/MapOptions.hpp"

#include <functional>
#include <memory>

namespace engine {
class Group;
}

namespace rk {
class RKLibrary;
}

namespace tour {

/// A tapped shell tells its level, counted from 1.
std::unique_ptr<engine::Group> makeLevelChart(rk::RKLibrary& lib, engine::Point topLeft,
                                              std::function<void(int level)> onLevel);

/// Sliders in grooves along the window, with grips, that fade while the chart rests.
rk::MapBarOptions levelChartBars(const engine::Bounds& window);
/// The rounded window, which is drawn for one of 276 by 380 units.
rk::MapMaskOptions levelChartMask(const engine::Bounds& window);

} // namespace tour
