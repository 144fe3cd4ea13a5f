// What a scrolling map is made from: its window, its bars and sliders, its mask and how far it may zoom.
#pragma once

#include "rkgamekit/display/older/ByteColor.hpp"

#include <optional>
#include <string>
#include <variant>

namespace rk {

/// A picture laid on the middle of each slider; the bottom one is turned by a quarter.
struct MapArrow {
    std::string file;
    double width = 0;
    double height = 0;
};

/// A picture that stands in for a bar's plain rounded background.
struct MapBarImage {
    std::string file;
    double width = 0;
    double height = 0;
    double xOffset = 0;
    double yOffset = 0;
};

/// Each option left out takes the default of the scroller that reads it.
struct MapBarOptions {
    /// The thickness of bars and sliders.
    std::optional<double> width;
    /// Extra gaps between the window's right (bottom) edge and a rounded side (bottom) bar.
    std::optional<double> xOffset;
    std::optional<double> yOffset;
    /// The fill of both sliders, on a scale of 0 to 255.
    std::optional<ByteColor> customSliderRGB;
    /// The bars fade out while the map rests. The big map never fades.
    std::optional<bool> fade;
    std::optional<MapArrow> customArrow;
    std::optional<MapBarImage> bottomBarBG;
    std::optional<MapBarImage> sideBarBG;
};

/// A picture that clips the map, centred at a point of the screen. The bars stay outside it.
struct MapMaskOptions {
    std::string maskFile;
    double centerX = 0;
    double centerY = 0;
};

struct MapZoomRange {
    /// The largest and the smallest scale.
    std::optional<double> max;
    std::optional<double> min;
    /// Zooming out stops where the map just fits inside the window, instead of where it just covers it.
    bool limitByLargerSide = false;
};

/// The largest scale alone, or a range.
using MapZoomLimits = std::variant<double, MapZoomRange>;

} // namespace rk
