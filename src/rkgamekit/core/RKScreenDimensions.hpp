// The part of the content area that the player sees, in content units. It is worked out once, at the start.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/fwd.hpp"

namespace rk {

struct RKScreenDimensions {
    RKScreenDimensions(const engine::Viewport& viewport, const engine::Device& device);

    double centerX;
    double centerY;
    double screenX;
    double screenY;
    double screenWidth;
    double screenHeight;
    double screenLeft;
    double screenRight;
    double screenTop;
    double screenBottom;
    /// The visible size, before any cut for a device's own bar.
    engine::Size contentSize;

    engine::Point center() const { return {centerX, centerY}; }
    engine::Size size() const { return {screenWidth, screenHeight}; }
    engine::Bounds bounds() const { return {screenLeft, screenTop, screenRight, screenBottom}; }
};

} // namespace rk
