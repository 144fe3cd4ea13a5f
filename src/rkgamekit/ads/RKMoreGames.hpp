// The "More Games" screen: an ad network's own when one is configured, else a panel with the maker's catalogue page,
// whose links to a store open the store's app.
#pragma once

#include "engine/web/WebView.hpp"
#include "rkgamekit/ads/AdServices.hpp"
#include "rkgamekit/ads/RKAdsConfig.hpp"
#include "rkgamekit/fwd.hpp"

#include <optional>
#include <string>

namespace rk {

class RKMoreGames {
public:
    RKMoreGames(const AdServices& services, RKAds& ads, RKAnalytics& analytics,
                const std::optional<RKMoreGamesConfig>& config);

    /// Shows that page, or else the configured one.
    void open(std::optional<std::string> url = std::nullopt);
    void close();
    bool isOpen() const { return static_cast<bool>(panel_); }

private:
    void showPanel(const std::string& url);
    bool mayLoad(const engine::WebRequest& request);
    /// The address under which a store's app shows the page, if it is a store's page.
    std::optional<std::string> storeAddress(const std::string& url) const;
    /// The timer belongs to the panel, so that it cannot close a later one.
    void closeAfter(double delay);

    const AdServices& services_;
    RKAds& ads_;
    RKAnalytics& analytics_;
    RKMoreGamesConfig config_;
    engine::Weak<engine::Group> panel_;
};

} // namespace rk
