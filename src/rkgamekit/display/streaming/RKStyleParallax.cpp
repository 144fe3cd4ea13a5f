/*
 * Resolves the style before building, so an unknown ID throws and no parallax is made.
 */
#include "rkgamekit/display/style/RKStyle.hpp"

namespace rk {

std::unique_ptr<RKParallax> RKStyle::newParallax(const ParallaxParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kParallax, "newParallax");
    return std::make_unique<RKParallax>(engine_, screen_, *this, style);
}

} // namespace rk
