// How the visible area lies in a surface of any size: as large as it fits, in the middle, with bars around it.
#pragma once

#include "engine/base/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

struct Letterbox {
    Letterbox(const Bounds& visible, Size pixels)
        : scale(std::min(pixels.width / visible.width(), pixels.height / visible.height())),
          toPixels{.a = scale,
                   .d = scale,
                   .tx = barBefore(pixels.width, visible.width() * scale) - visible.xMin * scale,
                   .ty = barBefore(pixels.height, visible.height() * scale) - visible.yMin * scale},
          area(toPixels.apply(visible))
    {}

    Point toContent(Point pixel) const { return toPixels.inverse().apply(pixel); }

    /// Pixels per content unit.
    double scale;
    Transform toPixels;
    /// The pixels between the bars.
    Bounds area;

private:
    /// Less than this is the rounding of the scale: the area then fills that side.
    static constexpr double kRoundingSlack = 1e-6;

    /// The bar before the area, in whole pixels, so that no row or column at its edge is lit only in part. The bar
    /// after it takes the odd pixel.
    static double barBefore(double pixels, double covered)
    {
        return std::max(0.0, std::floor((pixels - covered) / 2 + kRoundingSlack));
    }
};

} // namespace engine
