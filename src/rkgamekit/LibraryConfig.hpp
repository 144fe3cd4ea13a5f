// All that a game tells the library. A module whose table is absent warns or does without.
#pragma once

#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/core/analytics/RKRegister.hpp"
#include "rkgamekit/core/analytics/RKTagsManager.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"
#include "rkgamekit/core/stores/RKVersion.hpp"
#include "rkgamekit/display/older/BitmapFonts.hpp"
#include "rkgamekit/display/style/StyleSheet.hpp"
#include "rkgamekit/services/social/RKFBConfig.hpp"

namespace rk {

struct LibraryConfig {
    RKConfig configRK;
    RKRequire::Redirects requireConfig;

    RKAnalyticsConfig analytics;
    RKSettingsConfig settings;
    RKVersionConfig version;
    RKRegisterConfig registration;
    RKTagsManagerConfig tags;
    StyleSheet configRKStyle;
    RKFBConfig fb;
    BitmapFontsConfig configBitmapFonts;
};

} // namespace rk
