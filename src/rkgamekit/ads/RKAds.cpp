/*
 * Fetches the ads document, sets up the four managers from it, and passes the game's requests on
 * to them. The constructor defines the network modules and starts the request; the answer arrives
 * in `apply`, which handles the settings, then the networks, then the interstitial screens.
 * `showingBanner_` records what was asked of the banner manager, not whether a banner really
 * appeared.
 */
#include "rkgamekit/ads/RKAds.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/services/economy/RKCredits.hpp"

#include <nlohmann/json.hpp>

namespace rk {

namespace json = engine::json;

RKAds::RKAds(const AdServices& services, const RKCredits& credits, std::optional<RKAdsConfig> config)
    : banner(services), interstitial(services), incentivized(services), moreGames(services), services_(services),
      credits_(credits), config_(std::move(config))
{
    // Must come before `init`, since the networks that the document names are looked up among
    // these modules.
    defineAdModules(services);
    // Hiding also clears the flag, so after a suspend the banner stays away until it is asked for
    // again.
    services.engine.runtime.system.connect(*this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend)
            hideBanner();
    });
    init();
}

void RKAds::init()
{
    if (config_)
        services_.engine.http.get(lifetime(), config_->url.of(services_.configRK.store),
                                  std::bind_front(&RKAds::apply, this));
}

void RKAds::showBanner()
{
    // The exchange sets the flag and returns its old value, so a second call in a row does
    // nothing.
    if (!std::exchange(showingBanner_, true))
        banner.showBanner();
}

void RKAds::showBannerIfNoCredits()
{
    // `config_` needs its own test, as `hasNoAdsCredits` is also false when there is no
    // configuration.
    if (config_ && !hasNoAdsCredits())
        showBanner();
}

void RKAds::hideBanner()
{
    if (std::exchange(showingBanner_, false))
        banner.hideBanner();
}

void RKAds::setBannerPosition(double x, double y)
{
    // Read before `hideBanner` clears the flag; otherwise the banner would not come back.
    const bool wasShowing = showingBanner_;
    hideBanner();
    banner.setBannerPosition(x, y);
    if (wasShowing)
        showBanner();
}

void RKAds::showInterstitial(const std::string& screenName)
{
    hideBanner();
    // Undoes an earlier `ignorePendingInterstitial`.
    interstitial.interstitialEnabled(true);
    interstitial.showInterstitial(screenName);
}

void RKAds::showInterstitialIfNoCredits(const std::string& screenName)
{
    if (config_ && !hasNoAdsCredits())
        showInterstitial(screenName);
}

bool RKAds::hasNoAdsCredits() const
{
    return config_ && config_->noAdsCredit && credits_.getCredits(*config_->noAdsCredit) > 0;
}

std::vector<std::string> RKAds::getIncentivizedOfferTypesAvaible() const
{
    if (!incentivized.hasOfferAvailable())
        return {};
    return {kRKAdsIncentivizedInterstitialType};
}

void RKAds::showIncentivizedOffer(IncentivizedResult callback, std::string_view offerType,
                                  IncentivizedOfferOptions options)
{
    if (!callback)
        throw engine::Error("RKAds :: Error :: showIncentivizedInterstitial "
                            "requires a callback function");
    if (offerType.empty())
        throw engine::Error("RKAds :: Error must specify and incentivedOffer type");
    // Any other type is ignored without an error, and the callback is not called.
    if (offerType == kRKAdsIncentivizedInterstitialType)
        incentivized.showIncentivizedInterstitial(std::move(callback), options.showCloseButton);
}

void RKAds::apply(const engine::HttpResponse& response)
{
    if (response.hasFailed() || response.body.empty())
        return services_.print("RKAds :: Error ::  Download of ads information failed");
    const engine::Json document = json::parse(response.body);
    if (document.is_null())
        return services_.print("RKAds :: Error :: Ad info response contained invalid json");

    // Debug mode and settings reach the managers before their first network does.
    if (!applyConfigs(json::field(document, "configs")))
        return;
    // A list and an object are both accepted; for an object the loop visits the values and ignores
    // the keys. Each entry only refers into `document`, which ends with this call, so nothing may
    // keep the entry itself.
    if (const engine::Json& networks = json::field(document, "networks"); networks.is_structured())
        for (const engine::Json& entry : networks)
            addNetwork(AdNetworkEntry(entry));
    interstitial.addScreensInfo(json::field(json::field(document, "types"), "interstitials"));
}

bool RKAds::applyConfigs(const engine::Json& configs)
{
    // The document and the app must both ask for debugging, so the document alone cannot switch a
    // release to dummy ads.
    if (flagAt(configs, "debug") && services_.configRK.debug) {
        const bool isSimulator = !services_.platform.android && !services_.platform.ios;
        if (isSimulator && config_->disableDummyOnSimulator)
            return false;
        services_.print("RKAds :: Warning ::  Using Dummy Ads !!!");
        banner.setDebugMode(true);
        interstitial.setDebugMode(true);
    }

    const auto configure = [&](auto& manager, const char* key) {
        // Settings that are absent or not an object leave the manager as it was.
        if (const engine::Json& settings = json::field(configs, key); settings.is_object())
            manager.setConfiguration(settings);
    };
    configure(banner, "banner");
    configure(interstitial, "interstitial");
    configure(incentivized, "incentivizedInterstitial");
    return true;
}

void RKAds::addNetwork(const AdNetworkEntry& entry)
{
    // One entry may go to several managers. The credit is checked here as the document arrives and
    // holds back only banners and interstitials; credit gained later is caught by the
    // `IfNoCredits` methods.
    if (entry.hasRole("banner") && !hasNoAdsCredits())
        banner.addNetwork(entry);
    if (entry.hasRole("interstitial") && !hasNoAdsCredits())
        interstitial.addNetwork(entry);
    if (entry.hasRole("moreGames"))
        moreGames.addNetwork(entry);
    if (entry.hasRole("incentivizedInterstitial"))
        incentivized.addNetwork(entry);
    if (entry.hasRole("alert"))
        services_.print("alert network");
    if (entry.hasRole("sound"))
        services_.print("sound network");
}

} // namespace rk
