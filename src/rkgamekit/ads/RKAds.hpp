// The one entry point of the ads. It fetches the ads document, hands its networks to the four managers, and keeps
// banners and interstitials from a player who holds the no-ads credit.
#pragma once

#include "rkgamekit/ads/RKAdsConfig.hpp"
#include "rkgamekit/ads/managers/RKAdsMoreGames.hpp"
#include "rkgamekit/ads/managers/RKBanner.hpp"
#include "rkgamekit/ads/managers/RKIncentivizedInterstitial.hpp"
#include "rkgamekit/ads/managers/RKInterstitial.hpp"
#include "rkgamekit/fwd.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rk {

inline constexpr const char* kRKAdsIncentivizedInterstitialType = "kRKAdsIncentivizedInterstitialType";

struct IncentivizedOfferOptions {
    std::optional<bool> showCloseButton;
};

class RKAds : public engine::Tracked {
public:
    static constexpr BannerAnchor topLeft{0, 0}, topCenter{0.5, 0}, topRight{1, 0};
    static constexpr BannerAnchor centerLeft{0, 0.5}, center{0.5, 0.5}, centerRight{1, 0.5};
    static constexpr BannerAnchor bottomLeft{0, 1}, bottomCenter{0.5, 1}, bottomRight{1, 1};

    /// Without a configuration nothing is fetched, and so nothing is shown.
    RKAds(const AdServices& services, const RKCredits& credits, std::optional<RKAdsConfig> config);

    /// Fetches the document. Until it has come, the managers have no networks.
    void init();

    void showBanner();
    void showBannerIfNoCredits();
    void hideBanner();
    bool isShowingBanner() const { return showingBanner_; }
    /// A banner that shows is replaced by one at the new place.
    void setBannerPosition(double x, double y);
    void setBannerAnchorPoint(BannerAnchor anchor) { banner.setAnchorPoint(anchor); }

    /// Hides the banner for good.
    void showInterstitial(const std::string& screenName);
    void showInterstitialIfNoCredits(const std::string& screenName);
    /// Tells the networks not to show what they are still loading.
    void ignorePendingInterstitial() { interstitial.interstitialEnabled(false); }

    bool hasNoAdsCredits() const;

    void showMoreGames() { moreGames.showMoreGames(); }
    bool hasMoreGamesNetwork() const { return moreGames.hasMoreGamesNetwork(); }

    bool hasIncentivizedOfferAvailable() const { return incentivized.hasOfferAvailable(); }
    std::vector<std::string> getIncentivizedOfferTypesAvaible() const;
    /// The callback is never called when no network has an offer.
    void showIncentivizedOffer(IncentivizedResult callback, std::string_view offerType,
                               IncentivizedOfferOptions options = {.showCloseButton = true});

    RKBanner banner;
    RKInterstitial interstitial;
    RKIncentivizedInterstitial incentivized;
    RKAdsMoreGames moreGames;

private:
    void apply(const engine::HttpResponse& response);
    /// False when the rest of the document is to be ignored.
    bool applyConfigs(const engine::Json& configs);
    void addNetwork(const AdNetworkEntry& entry);

    const AdServices& services_;
    const RKCredits& credits_;
    std::optional<RKAdsConfig> config_;
    bool showingBanner_ = false;
};

} // namespace rk
