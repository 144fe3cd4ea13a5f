/*
 * Fits the content area into the screen at the largest scale that cuts nothing off, then centres
 * on it a view that takes in the spare screen up to a limit.
 */
#include "engine/display/Viewport.hpp"

#include <algorithm>

namespace engine {

Viewport::Viewport(const ContentConfig& config, Size screenPixels)
    : content(config.size),
      pixelScale(std::min(screenPixels.width / content.width, screenPixels.height / content.height))
{
    // With content 320 by 480 on a 640 by 1136 screen the scale is min(2, 2.37) = 2, so the view
    // is 320 by 568 unless maxVisibleSize is smaller.
    visible = Bounds::around({content.width / 2, content.height / 2},
                             {std::min(screenPixels.width / pixelScale, config.maxVisibleSize.width),
                              std::min(screenPixels.height / pixelScale, config.maxVisibleSize.height)});
}

} // namespace engine
