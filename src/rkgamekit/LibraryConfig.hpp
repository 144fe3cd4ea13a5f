// All that a game tells the library. A module whose table is absent warns or does without.
#pragma once

#include "rkgamekit/ads/RKAdsConfig.hpp"
#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/core/analytics/RKRegister.hpp"
#include "rkgamekit/core/analytics/RKTagsManager.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"
#include "rkgamekit/core/stores/RKVersion.hpp"
#include "rkgamekit/display/older/BitmapFonts.hpp"
#include "rkgamekit/display/style/StyleSheet.hpp"
#include "rkgamekit/services/economy/RKCredits.hpp"
#include "rkgamekit/services/economy/RKProducts.hpp"
#include "rkgamekit/services/economy/RKPromo.hpp"
#include "rkgamekit/services/prompts/RKRating.hpp"
#include "rkgamekit/services/social/RKFBConfig.hpp"

namespace rk {

struct LibraryConfig {
    RKConfig configRK;
    RKRequire::Redirects requireConfig;

    RKAnalyticsConfig analytics;
    RKSettingsConfig settings;
    RKVersionConfig version;
    RKRatingConfig rating;
    std::optional<RKCreditsConfig> credits;
    std::optional<RKAdsConfig> ads;
    std::optional<RKMoreGamesConfig> moreGames;
    RKRegisterConfig registration;
    std::optional<RKProductsConfig> products;
    std::optional<RKPromoConfig> configRKPromo;
    RKTagsManagerConfig tags;
    StyleSheet configRKStyle;
    RKFBConfig fb;
    BitmapFontsConfig configBitmapFonts;
    /// The game's folder of shared pictures, where the stock widgets find their default masks.
    std::string generalResourcesFolder = "assets/General/";
};

} // namespace rk
