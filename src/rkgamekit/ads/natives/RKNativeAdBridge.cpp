/*
 * Adapts a native ad module to the banner, interstitial, rewarded and more-games interfaces, with
 * a row of traits deciding where networks differ. A successful init sets `native_`, stores the
 * parameters and hooks up the module's callbacks; the other calls test `native_` first. A show
 * works out a fresh BridgeSetup from the stored parameters and keeps the caller's answer in a
 * member. The module's later report arrives in `loaded` or a result relay, which calls whatever
 * that member then holds.
 */
#include "rkgamekit/ads/natives/RKNativeAdBridge.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Strings.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/core/RKNativeBridge.hpp"
#include "rkgamekit/core/audio/VideoNotifications.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {
namespace {

using Covering = BridgeTraits::Covering;
using Ids = BridgeTraits::Ids;
using Listeners = BridgeTraits::Listeners;
using Rewarded = BridgeTraits::Rewarded;

// The keys stand in pairs of banner and interstitial, phone before tablet, because setupFrom picks
// them by index. Ids::none gets the plain pair too, so that the indexing stays in range.
std::vector<const char*> idKeys(Ids ids)
{
    if (ids == Ids::perDevice)
        return {"phoneBannerId", "phoneInterstitialId", "tabletBannerId", "tabletInterstitialId"};
    return {"bannerId", "interstitialId"};
}

} // namespace

RKNativeAdBridge::RKNativeAdBridge(const AdServices& services, const BridgeTraits& traits)
    : services_(services), traits_(traits), module_(loadNativeModule<NativeAdModule>(services.engine, traits.native))
{}

void RKNativeAdBridge::init(const engine::Json& params, const AdListeners& listeners)
{
    if (!module_)
        return;
    // Must be read before `native_` is set below, which ends the first call.
    const bool isFirst = !native_;
    const bool initialises = isFirst || !traits_.initOnce;
    // A refused first call leaves `native_` null, so the next one counts as first again. A refused
    // repeat leaves the earlier parameters in use.
    if (const auto fault = initialises ? faultIn(params) : std::nullopt)
        return services_.print(*fault);

    native_ = module_;
    if (traits_.listeners != Listeners::never && (isFirst || traits_.listeners != Listeners::firstCall))
        registerListeners(listeners);
    // A repeated call on an `initOnce` row ends here: its listeners may have been renewed, but its
    // new parameters are ignored.
    if (!initialises)
        return;

    params_ = params;
    // No arguments means that only the native init is skipped; the callbacks and autorefresh below
    // are still set up.
    if (const auto arguments = traits_.initArguments(setupFrom(params_)))
        native_->init(*arguments);
    registerCallbacks();
    if (traits_.hasAutorefresh)
        native_->setAutorefresh(flagAt(params_, "autorefresh"));
}

void RKNativeAdBridge::showBanner(engine::Point position, BannerAnchor anchor, BannerAnswer answer)
{
    if (!native_ || !traits_.bannerArguments)
        return;
    // Stored before the module is asked, since `loaded` reads the member. It is not cleared after
    // use, so a later load report calls the same answer again.
    if (answer || traits_.replacesAnswer)
        bannerAnswer_ = std::move(answer);

    const BridgeSetup setup = setupFrom(params_);
    // The size is worked out before the corner, because the anchor's offset depends on it.
    if (lacks(setup.bannerId))
        callIfSet(bannerAnswer_, false, traits_.bannerName);
    else
        native_->showBanner(traits_.bannerArguments(setup, anchor.topLeftOf(position, traits_.bannerSize(setup))));
}

void RKNativeAdBridge::hideBanner()
{
    if (native_)
        native_->hideBanner();
}

void RKNativeAdBridge::showInterstitial(const std::string& screenName, InterstitialAnswer answer)
{
    if (!native_)
        return;
    if (answer || traits_.replacesAnswer)
        interstitialAnswer_ = std::move(answer);

    if (lacks(setupFrom(params_).interstitialId))
        callIfSet(interstitialAnswer_, false);
    else
        native_->showInterstitial(placementOf(screenName));
}

void RKNativeAdBridge::interstitialEnabled(bool isEnabled)
{
    if (native_)
        native_->interstitialEnabled(isEnabled);
}

void RKNativeAdBridge::cacheScreen(const std::string& screenName)
{
    // Caching has no answer to give, so a missing id just ends the call.
    if (native_ && traits_.caches && !lacks(setupFrom(params_).interstitialId))
        native_->cacheInterstitial(placementOf(screenName));
}

void RKNativeAdBridge::showIncentivizedInterstitial(IncentivizedResult result, std::optional<bool> showCloseButton)
{
    if (!native_)
        return;
    // Replaced even by an empty function, unlike the banner and interstitial answers.
    result_ = std::move(result);
    // Relayed modules get the result function with the show itself, and no notification is posted
    // here. The others report through the closed callback from registerCallbacks, hence the empty
    // relay below.
    if (traits_.rewarded == Rewarded::relayed)
        return native_->showIncentivizedInterstitial(resultRelay(), showCloseButton);
    services_.notifications.notify(kRKWillBlockUI);
    native_->showIncentivizedInterstitial({}, showCloseButton);
}

void RKNativeAdBridge::additionalIncentivizedSetup(const engine::Json&)
{
    if (native_ && traits_.rewarded == Rewarded::preloading)
        native_->preloadVideo();
    if (native_ && traits_.rewarded == Rewarded::relayed) {
        native_->registerIncentivizedVideoCallback(resultRelay());
        native_->setupIncentivizedVideo();
    }
}

void RKNativeAdBridge::registerMoreGamesClosedListener(std::function<void()> listener)
{
    if (native_)
        native_->registerMoreGamesClosedListener(std::move(listener));
}

void RKNativeAdBridge::showMoreGames()
{
    if (native_)
        native_->showMoreGames();
}

BridgeSetup RKNativeAdBridge::setupFrom(const engine::Json& params) const
{
    // On a tablet with per-device ids this selects keys 2 and 3, otherwise 0 and 1.
    const std::size_t pair = traits_.ids == Ids::perDevice && services_.platform.tablet ? 2 : 0;
    const auto keys = idKeys(traits_.ids);
    // The order of `sizeKeys` is the precedence: RKMobclix takes "ipadBannerSize" before
    // "tabletBannerSize".
    const auto sizeKey =
        std::ranges::find_if(traits_.sizeKeys, [&](const char* key) { return paramAt(params, key).has_value(); });
    // The setup refers to `params` without copying, so it must not outlive them.
    return {.services = services_,
            .params = params,
            .bannerId = paramAt(params, keys[pair]),
            .interstitialId = paramAt(params, keys[pair + 1]),
            .sizeName = sizeKey == traits_.sizeKeys.end() ? traits_.defaultSizeName : paramAt(params, *sizeKey)};
}

std::optional<std::string> RKNativeAdBridge::faultIn(const engine::Json& params) const
{
    const auto isGiven = [&](const char* key) { return paramAt(params, key).has_value(); };
    // One id of any kind is enough. With per-device ids, a tablet given only phone ids passes
    // here, and its shows then answer false through `lacks`.
    if (!std::ranges::all_of(traits_.required, isGiven) ||
        (traits_.ids != Ids::none && std::ranges::none_of(idKeys(traits_.ids), isGiven)))
        return traits_.error;

    const auto size = setupFrom(params).sizeName;
    // An absent name also differs from both texts, so a row with `knowsOnlyStandardSizes` needs a
    // default size name for `*size` to be valid.
    if (traits_.knowsOnlyStandardSizes && services_.platform.tablet && size != "smallBanner" && size != "largeBanner")
        return fmt::format("RKAds :: Error :: {0} received unknown bannerSize: {1} "
                           "(tablet: true, info.tabletBannerSize: {1})",
                           traits_.module, *size);
    return std::nullopt;
}

void RKNativeAdBridge::registerListeners(const AdListeners& listeners)
{
    // Some modules take the close listener ahead of the click listener, which is why it appears
    // twice; only one of the two places runs.
    const bool isCloseFirst = traits_.listeners == Listeners::everyCallCloseFirst;
    if (listeners.onClose && isCloseFirst)
        native_->registerDidCloseCallback(listeners.onClose);
    if (listeners.onClick)
        native_->registerDidClickCallback(listeners.onClick);
    if (listeners.onClose && !isCloseFirst)
        native_->registerDidCloseCallback(listeners.onClose);
}

void RKNativeAdBridge::registerCallbacks()
{
    native_->registerAdsLoadedCallback(engine::whileAlive(*this, std::bind_front(&RKNativeAdBridge::loaded, this)));

    if (traits_.rewarded != Rewarded::no) {
        // Relayed modules are left out because their result comes through the relay passed at
        // setup and at each show.
        if (traits_.rewarded != Rewarded::relayed)
            native_->registerIncentivizedClosedCallback(resultRelay());
        native_->registerVideoCallbacks(posting(kRKAdsWillStartVideo), posting(kRKAdsDidStopVideo));
    }

    switch (traits_.covering) {
    case Covering::nothing: break;
    case Covering::blockUIOnWillBlock: native_->registerWillBlockUICallback(posting(kRKWillBlockUI)); break;
    case Covering::blockUIOnSuspend: native_->registerFakeSuspend(posting(kRKWillBlockUI)); break;
    case Covering::suspendOnSuspend:
        native_->registerFakeSuspend(engine::whileAlive(*this, [this] { services_.raiseSuspend(); }));
        break;
    }
}

void RKNativeAdBridge::loaded(bool success, std::optional<AdKind> kind)
{
    // The row's fixed kind overrides what the module reports. Under `byKind`, a report without a
    // kind matches neither branch and is dropped.
    if (traits_.loaded != BridgeTraits::Loaded::byKind)
        kind = traits_.loaded == BridgeTraits::Loaded::alwaysBanner ? AdKind::banner : AdKind::interstitial;

    if (kind == AdKind::banner)
        callIfSet(bannerAnswer_, success, traits_.bannerName);
    else if (kind == AdKind::interstitial)
        callIfSet(interstitialAnswer_, success);
}

std::optional<std::string> RKNativeAdBridge::placementOf(const std::string& screenName) const
{
    switch (traits_.placement) {
    case BridgeTraits::Placement::screenName: return screenName;
    case BridgeTraits::Placement::lowerCaseScreenName: return engine::lowerCase(screenName);
    case BridgeTraits::Placement::none: break;
    }
    return std::nullopt;
}

NativeAdModule::Callback RKNativeAdBridge::posting(Notification<> name)
{
    return engine::whileAlive(*this, services_.notifications.signal(name));
}

// Looks up `result_` when called, so a relay registered once at init serves the later shows as
// well.
NativeAdModule::ResultCallback RKNativeAdBridge::resultRelay()
{
    return engine::whileAlive(*this, [this](bool rewarded) { callIfSet(result_, rewarded); });
}

} // namespace rk
