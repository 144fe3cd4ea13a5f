// Makes one network's native module look like a network to the managers. Without its module, or with parameters that
// it had to refuse, a bridge does nothing and answers nothing; the managers' time-outs cover the silence.
#pragma once

#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/natives/BridgeTraits.hpp"

#include <nlohmann/json.hpp>

namespace rk {

class RKNativeAdBridge final : public BannerNetwork,
                               public InterstitialNetwork,
                               public IncentivizedNetwork,
                               public MoreGamesNetwork {
public:
    RKNativeAdBridge(const AdServices& services, const BridgeTraits& traits);

    void init(const engine::Json& params, const AdListeners& listeners) override;

    void showBanner(engine::Point position, BannerAnchor anchor, BannerAnswer answer) override;
    void hideBanner() override;

    void showInterstitial(const std::string& screenName, InterstitialAnswer answer) override;
    void interstitialEnabled(bool isEnabled) override;
    void cacheScreen(const std::string& screenName) override;

    void showIncentivizedInterstitial(IncentivizedResult result, std::optional<bool> showCloseButton) override;
    bool hasOfferAvailable() override { return native_ && native_->hasOfferAvailable(); }
    void additionalIncentivizedSetup(const engine::Json&) override;

    void registerMoreGamesClosedListener(std::function<void()> listener) override;
    void showMoreGames() override;

private:
    BridgeSetup setupFrom(const engine::Json& params) const;
    /// Why the parameters will not do, if they will not.
    std::optional<std::string> faultIn(const engine::Json& params) const;
    void registerListeners(const AdListeners& listeners);
    void registerCallbacks();
    void loaded(bool success, std::optional<AdKind> kind);
    std::optional<std::string> placementOf(const std::string& screenName) const;
    bool lacks(const std::optional<std::string>& id) const { return traits_.ids != BridgeTraits::Ids::none && !id; }

    NativeAdModule::Callback posting(Notification<> name);
    NativeAdModule::ResultCallback resultRelay();

    const AdServices& services_;
    const BridgeTraits& traits_;
    NativeAdModule* const module_;
    /// The module, once it has been initialised.
    NativeAdModule* native_ = nullptr;
    engine::Json params_;

    BannerAnswer bannerAnswer_;
    InterstitialAnswer interstitialAnswer_;
    IncentivizedResult result_;
};

} // namespace rk
