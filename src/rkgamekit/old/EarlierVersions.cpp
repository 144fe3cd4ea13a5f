/*
 * Registers the earlier module versions with the loader, each under its class's own module path,
 * as a factory that builds a shared object from the given services.
 */
#include "rkgamekit/old/EarlierVersions.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/old/RKFBV2.hpp"
#include "rkgamekit/old/RKStyleV1.hpp"
#include "rkgamekit/old/RKTransitionV1.hpp"
#include "rkgamekit/old/RKTrialsManagerV1.hpp"
#include "rkgamekit/old/WidgetLibraryV1.hpp"

namespace rk {

// The factories hold copies of `services` or of a part of it, so they don't depend on this
// parameter after the return.
void defineEarlierVersions(RKRequire& loader, EarlierVersionServices services)
{
    loader.define(RKTrialsManagerV1::kModulePath,
                  [services] { return Module(std::make_shared<RKTrialsManagerV1>(services.trials)); });
    loader.define(RKAnalyticsV1::kModulePath,
                  [services] { return Module(std::make_shared<RKAnalyticsV1>(services.analyticsV1)); });
    loader.define(RKFBV1::kModulePath, [services] { return Module(std::make_shared<RKFBV1>(services.fbV1)); });
    loader.define(RKFBV2::kModulePath, [s = services.fbV2] {
        return Module(std::make_shared<RKFBV2>(s.engine, s.timer, s.settings, s.analytics, s.config));
    });
    loader.define(RKProductsDBV1::kModulePath,
                  [services] { return Module(std::make_shared<RKProductsDBV1>(services.productsDBV1)); });
    loader.define(WidgetLibraryV1::kModulePath, [services] {
        return Module(std::make_shared<WidgetLibraryV1>(services.style.engine, services.style.widget));
    });
    // This factory calls back into the loader for the widget library, so that path must be defined
    // by the time it runs. The loader is captured by reference and must still be alive then.
    loader.define(RKStyleV1::kModulePath, [services, &loader] {
        return Module(std::make_shared<RKStyleV1>(services.style, services.configRKStyle,
                                                  loader.require<WidgetLibraryV1>(WidgetLibraryV1::kModulePath)));
    });
    // Has no services entry of its own: the transitions come from the style services' engine.
    loader.define(RKTransitionV1::kModulePath,
                  [services] { return Module(std::make_shared<RKTransitionV1>(services.style.engine.transitions)); });
}

} // namespace rk
