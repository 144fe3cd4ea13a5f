// How the visible area lies in a surface of any size: as large as it fits, in the middle, with bars around it.
#pragma once

#include "engine/base/Geometry.hpp"

#include <algorithm>

namespace engine {

struct Letterbox {
    Letterbox(const Bounds& visible, Size pixels)
        : scale(std::min(pixels.width / visible.width(), pixels.height / visible.height())),
          toPixels{.a = scale,
                   .d = scale,
                   .tx = pixels.width / 2 - visible.center().x * scale,
                   .ty = pixels.height / 2 - visible.center().y * scale},
          area(toPixels.apply(visible))
    {}

    Point toContent(Point pixel) const { return toPixels.inverse().apply(pixel); }

    /// Pixels per content unit.
    double scale;
    Transform toPixels;
    /// The pixels between the bars.
    Bounds area;
};

} // namespace engine
