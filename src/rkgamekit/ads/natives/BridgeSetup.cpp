/*
 * Gives the native ad bridges their arguments, sizes and positions, converted between the game's
 * content units and the units the device's ads use. Sizes go through onPhone() or onTablet() into
 * content units, and toNative() takes points the other way; both rest on the viewport's pixel
 * scale.
 */
#include "engine/Engine.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/natives/BridgeTraits.hpp"

namespace rk {
namespace {

/// Android measures in points of this density.
constexpr double kStandardDpi = 160;

/// Content units to the device's pixel.
double contentScale(const AdServices& services)
{
    return 1 / services.engine.viewport.pixelScale;
}

/// An iPad of two pixels to the point.
bool isRetinaIPad(const AdServices& services)
{
    // The limit is met above about 3.3 pixels to the content unit: a scale of 4 gives 0.25 and
    // counts, 2 gives 0.5 and does not.
    return services.platform.iPad && contentScale(services) < 0.3;
}

double androidDensity(const AdServices& services)
{
    // A screen of 320 dpi has a density of 2.
    return services.engine.config.device.dpi / kStandardDpi;
}

engine::Size scaled(engine::Size size, double factor)
{
    return {size.width * factor, size.height * factor};
}

} // namespace

AdArgument BridgeSetup::param(const char* key) const
{
    return argumentOf(paramAt(params, key));
}

AdArgument BridgeSetup::sizeOrPhone() const
{
    return isPhone() ? AdArgument("phone") : argumentOf(sizeName);
}

engine::Size BridgeSetup::onPhone(engine::Size size) const
{
    // On Android at 320 dpi with a pixel scale of 4, a width of 320 becomes 320 * 2 * 0.25 = 160.
    return services.platform.android ? scaled(size, androidDensity(services) * contentScale(services)) : size;
}

engine::Size BridgeSetup::onTablet(engine::Size size, bool withDpiStep) const
{
    // The iPad case comes first and ignores withDpiStep, which matters on Android alone.
    const double density = isRetinaIPad(services)                     ? 2
                           : services.platform.android && withDpiStep ? androidDensity(services)
                                                                      : 1;
    return scaled(size, density * contentScale(services));
}

engine::Size BridgeSetup::usual(engine::Size tabletSize) const
{
    return isPhone() ? onPhone(kBannerSize) : onTablet(tabletSize);
}

engine::Point BridgeSetup::toNative(engine::Point point) const
{
    // The screen's origin is taken off first, while both points are still in content units.
    const engine::Point onScreen = point - engine::Point{services.screen.screenX, services.screen.screenY};
    if (!services.platform.android && !services.platform.iPad)
        return onScreen;
    // On a Retina iPad with a pixel scale of 4, 10 units are 40 pixels and so 20 points.
    return onScreen * (services.engine.viewport.pixelScale / (isRetinaIPad(services) ? 2 : 1));
}

} // namespace rk
