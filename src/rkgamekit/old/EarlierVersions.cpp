#include "rkgamekit/old/EarlierVersions.hpp"

#include "rkgamekit/old/RKFBV2.hpp"
#include "rkgamekit/old/RKTrialsManagerV1.hpp"

namespace rk {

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
}

} // namespace rk
