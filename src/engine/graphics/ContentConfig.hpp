// What an application tells the engine about its content: its size, its frame rate, and the pictures that suit each
// pixel scale.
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

} // namespace engine
