/*
 * Connects the network names of the ads document to the classes behind them, and chooses among
 * weighted names. `defineAdModules` gives the loader a factory for each module path;
 * `loadAdNetwork` later turns a name and a role into such a path and asks the loader for the
 * instance. The definitions must therefore come first, and a path in the name table must match a
 * defined one to the letter. The two pick functions stand apart from this and work on plain lists
 * of names and numbers.
 */
#include "rkgamekit/ads/AdModules.hpp"

#include "rkgamekit/ads/natives/RKNativeAdBridge.hpp"
#include "rkgamekit/ads/networks/RKDummyAds.hpp"
#include "rkgamekit/ads/networks/RKInterstitialHTML.hpp"
#include "rkgamekit/ads/networks/RKInterstitialModule.hpp"
#include "rkgamekit/ads/networks/RKRevMob.hpp"
#include "rkgamekit/ads/web/AdmobAdapter.hpp"
#include "rkgamekit/ads/web/SimpleAdapters.hpp"
#include "rkgamekit/ads/web/TapitAdapter.hpp"
#include "rkgamekit/core/util/RKMath.hpp"

#include <algorithm>
#include <set>

namespace rk {
namespace {

// `path` lacks the library's prefix, which is added on both defining and loading. `roles` limits
// what the network may be asked for under this name.
struct NamedModule {
    std::string_view name;
    const char* path;
    std::set<AdRole> roles;
};

using enum AdRole;

// Defining a module does not make it reachable by name: `loadAdNetwork` finds what has a row here.
// Names are compared exactly, so "revmob" and "revmob_native" are two different networks.
const NamedModule kNamedModules[] = {{"adx", "RKNatives.RKAdX", {banner, interstitial}},
                                     {"amazon", "RKNatives.RKAmazonAds", {banner}},
                                     {"applovin", "RKNatives.RKAppLovin", {banner, interstitial, incentivized}},
                                     {"chartboost", "RKNatives.RKChartboost", {interstitial, incentivized, moreGames}},
                                     {"inmobi", "RKNatives.RKInMobi", {banner, interstitial}},
                                     {"jumptap", "RKNatives.RKJumpTap", {banner, interstitial}},
                                     {"leadbolt", "RKNatives.RKLeadbolt", {interstitial}},
                                     {"mmedia", "RKNatives.RKMMedia", {banner, interstitial}},
                                     {"mobilecore", "RKNatives.RKMobileCore", {interstitial}},
                                     {"mopub", "RKNatives.RKMoPub", {banner, interstitial}},
                                     {"playhaven", "RKNatives.RKPlayhaven", {interstitial}},
                                     {"revmob_native", "RKNatives.RKRevMobNative", {banner, interstitial}},
                                     {"smaato", "RKNatives.RKSmaato", {banner, interstitial}},
                                     {"vungle", "RKNatives.RKVungle", {interstitial, incentivized}},
                                     {"revmob", "RKAds.RKRevMob", {banner, interstitial}},
                                     {"dummyBanner", "RKAds.RKDummyBanner", {banner}},
                                     {"dummyInterstitial", "RKInterstitial.RKDummyInterstitial", {interstitial}},
                                     {"html_interstitial", "RKInterstitial.RKInterstitialHTML", {interstitial}},
                                     {"webbanner_customHtml", "RKWebBanner.webbanner_customHtml", {webBanner}},
                                     {"webbanner_houseads", "RKWebBanner.webbanner_houseads", {webBanner}},
                                     {"webbanner_inmobi", "RKWebBanner.webbanner_inmobi", {webBanner}},
                                     {"webbanner_inneractive", "RKWebBanner.webbanner_inneractive", {webBanner}},
                                     {"webbanner_tapit", "RKWebBanner.webbanner_tapit", {webBanner}}};

// The factory outlives this call, so it holds its own copies of `args`, but only a reference to
// `services`, which must live as long as the loader may use it. Each network is returned as an
// `AdNetwork` pointer, the type that `loadAdNetwork` requires.
template <class Network, class... Args>
void define(const AdServices& services, const std::string& path, Args... args)
{
    services.loader.define(services.configRK.libPath + path, [&services, args...] {
        return std::shared_ptr<AdNetwork>(std::make_shared<Network>(services, args...));
    });
}

} // namespace

void defineAdModules(const AdServices& services)
{
    // One class serves all the native bridges, and the traits tell them apart. `std::cref` passes
    // the table's own element instead of a copy, so the table must outlive the factories.
    for (const BridgeTraits& bridge : bridgeTable())
        define<RKNativeAdBridge>(services, "RKNatives." + bridge.module, std::cref(bridge));

    define<RKRevMob>(services, "RKAds.RKRevMob");
    define<RKDummyBanner>(services, "RKAds.RKDummyBanner");
    define<RKDummyInterstitial>(services, "RKInterstitial.RKDummyInterstitial");
    define<RKInterstitialHTML>(services, "RKInterstitial.RKInterstitialHTML");
    define<RKInterstitialModule>(services, "RKInterstitial.RKInterstitialModule");

    define<AdmobAdapter>(services, "RKWebBanner.webbanner_admob");
    define<CustomHtmlAdapter>(services, "RKWebBanner.webbanner_customHtml");
    define<HereweadAdapter>(services, "RKWebBanner.webbanner_herewead");
    define<HouseAdsAdapter>(services, "RKWebBanner.webbanner_houseads");
    define<InMobiAdapter>(services, "RKWebBanner.webbanner_inmobi");
    define<InneractiveAdapter>(services, "RKWebBanner.webbanner_inneractive");
    define<MadvertiseAdapter>(services, "RKWebBanner.webbanner_madvertise");
    define<TapitAdapter>(services, "RKWebBanner.webbanner_tapit");
}

AdNetwork* loadAdNetwork(const AdServices& services, std::string_view name, AdRole role)
{
    const auto* module = std::ranges::find(kNamedModules, name, &NamedModule::name);
    // The test for the end comes first, because the end must not be dereferenced. An unknown name
    // and a known name in the wrong role both give null: "leadbolt" is found as an interstitial
    // but not as a banner.
    if (module == std::end(kNamedModules) || !module->roles.contains(role))
        return nullptr;
    // The caller gets a plain pointer that it does not own and must not delete.
    return services.loader.require<AdNetwork>(services.configRK.libPath + module->path).get();
}

std::optional<std::string> pickByWeight(engine::Random& random, const AdCandidates& candidates)
{
    // Weights of 0 or less drop out before the draw. With a 3, b 1 and c 0, the draw is between a
    // and b, and a comes up about three times in four.
    std::vector<WeightedEntry<std::string>> distribution;
    for (const auto& [name, weight] : candidates)
        if (weight > 0)
            distribution.push_back({name, weight});
    // With one name left the result is certain, so no random number is used up; with none left
    // there is no result.
    if (distribution.size() <= 1)
        return distribution.empty() ? std::nullopt : std::optional(distribution.front().number);
    return drawNumberFromDistribution(random, distribution);
}

std::optional<std::string> pickByPriority(const AdCandidates& candidates)
{
    // Points into `candidates`, which is why the loop goes by reference: the address of a copy
    // would dangle.
    const AdCandidates::value_type* best = nullptr;
    // The `<=` lets a later name win a tie. With a 2, b 1, c 1 and d 0, the choice gofrom a to b
    // to c, and d is passed over; a plain `<` would stop at b.
    for (const auto& candidate : candidates)
        if (candidate.second > 0 && (!best || candidate.second <= best->second))
            best = &candidate;
    return best ? std::optional(best->first) : std::nullopt;
}

} // namespace rk
