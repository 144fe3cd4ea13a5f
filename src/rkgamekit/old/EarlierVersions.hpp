// The earlier versions of library modules, each reached only by its versioned name, such as "RKTrialsManager-v1".
// Asking for one never replaces its current namesake: both can run side by side.
#pragma once

#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"
#include "rkgamekit/old/RKAnalyticsV1.hpp"
#include "rkgamekit/old/RKFBV1.hpp"
#include "rkgamekit/old/RKProductsDBV1.hpp"
#include "rkgamekit/services/progress/RKTrialsManager.hpp"

namespace rk {

struct SocialV2Services {
    engine::Engine& engine;
    RKTimer& timer;
    RKSettingsFile& settings;
    RKAnalytics& analytics;
    const RKFBConfig& config;
};

struct EarlierVersionServices {
    TrialsManagerServices trials;
    AnalyticsV1Services analyticsV1;
    FBV1Services fbV1;
    SocialV2Services fbV2;
    ProductsDBV1Services productsDBV1;
    StyleServices style;
    const StyleSheet& configRKStyle;
};

/// Tells the loader how to make each earlier version, on its first request.
void defineEarlierVersions(RKRequire& loader, EarlierVersionServices services);

} // namespace rk
