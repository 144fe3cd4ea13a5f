// How the game's content area lies on the screen: letterboxed and centred, and fixed when the app starts.
#pragma once

#include "engine/base/Geometry.hpp"

#include <string>
#include <vector>

namespace engine {

/// Pictures whose name ends in the suffix hold `factor` pixels per unit. They are used from `fromScale` on, and from
/// wherever the next smaller pictures would be stretched, so that art is drawn from a larger picture scaled down.
struct ImageSuffix {
    std::string suffix;
    double fromScale = 1;
    double factor = 1;
};

/// What an application tells the engine about its display.
struct ContentConfig {
    Size size{320, 480};
    /// The most that its art covers. A screen of another shape gets bars beyond this.
    Size maxVisibleSize{384, 568};
    /// The shape of its full-screen background pictures.
    Size bgSize{512, 384};
    double fps = 60;
    /// In ascending order of scale.
    std::vector<ImageSuffix> imageSuffixes;
};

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
