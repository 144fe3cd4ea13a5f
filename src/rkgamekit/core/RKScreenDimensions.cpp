/*
 * Derives the centre, edges and sizes once from the viewport, then takes a strip off the bottom
 * for one device model.
 */
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include "engine/display/Viewport.hpp"
#include "engine/native/Device.hpp"

namespace rk {

// contentSize is declared last and so is initialised last: size() needs the width and height to be
// set.
RKScreenDimensions::RKScreenDimensions(const engine::Viewport& viewport, const engine::Device& device)
    : centerX(viewport.content.width / 2), centerY(viewport.content.height / 2), screenX(viewport.visible.xMin),
      screenY(viewport.visible.yMin), screenWidth(viewport.visible.width()), screenHeight(viewport.visible.height()),
      screenLeft(screenX), screenRight(screenX + screenWidth), screenTop(screenY), screenBottom(screenY + screenHeight),
      contentSize(size())
{
    if (device.model == "Kindle Fire") {
        constexpr double kSoftKeyBarHeight = 10;
        screenBottom -= kSoftKeyBarHeight;
        screenHeight -= kSoftKeyBarHeight;
        // The bottom rises by 10, so the middle rises by 5.
        centerY -= kSoftKeyBarHeight / 2;
    }
}

} // namespace rk
