// How the game's content area lies on the screen: letterboxed and centred, and fixed when the app starts.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/graphics/ContentConfig.hpp"

namespace engine {

struct Viewport {
    Viewport(const ContentConfig& config, Size screenPixels);

    /// The area that the game is designed for, with its top-left corner at (0, 0).
    Size content;
    /// What the player sees: the content area, and as much around it as the screen's shape gives.
    Bounds visible;
    /// Pixels per content unit at the start.
    double pixelScale = 1;
};

} // namespace engine
