// What the stock widgets of the toolkit (the bars and their kin) are built with.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/fwd.hpp"

#include <string>

namespace rk {

struct WidgetServices {
    engine::Engine& engine;
    const RKScreenDimensions& screen;
    RKTransitionImproved& tweens;
    const RKStyle& style;
    Sheets& sheets;
    /// The game's folder of shared pictures, where the bars find their default masks.
    std::string generalResourcesFolder;
};

} // namespace rk
