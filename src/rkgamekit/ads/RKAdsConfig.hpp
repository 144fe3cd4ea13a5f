// What a game tells the ads and the more-games panel.
#pragma once

#include "rkgamekit/core/RKConfig.hpp"

#include <optional>
#include <string>

namespace rk {

struct RKAdsConfig {
    /// Of the ads document.
    PerStore<std::string> url;
    /// While the player holds any of this credit, there are no banners and no interstitials.
    std::optional<std::string> noAdsCredit;
    bool disableDummyOnSimulator = false;
};

struct RKMoreGamesConfig {
    /// Of the maker's catalogue page.
    std::string url;
    /// Links to these hosts open the store's own app.
    std::string appleStoreHost = "itunes.apple.com";
    std::string googleStoreHost = "play.google.com";
};

} // namespace rk
