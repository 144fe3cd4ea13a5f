/*
 * Passes ad requests on to a native module and turns the module's events into answers and listener
 * calls. init comes first, since it fills the placements that full-screen ads look up by screen
 * name. An ad made on demand lives in current_, while one loaded in advance moves from loading_ to
 * ready_ and, once shown, is held by current_ too. Both kinds are made by createFullscreen, which
 * reports clicks and closings.
 */
#include "rkgamekit/ads/networks/RKRevMob.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/core/RKNativeBridge.hpp"

#include <nlohmann/json.hpp>

namespace rk {

using enum AdSdk::Event;

RKRevMob::RKRevMob(const AdServices& services)
    : sdk_(loadNativeModule<AdSdk>(services.engine, AdSdk::kModuleName)),
      platformName_(services.platform.android ? "Android" : "iPhone OS")
{}

void RKRevMob::init(const engine::Json& params, const AdListeners& listeners)
{
    listeners_ = listeners;
    // The exchange runs only if the module exists. A second init ends here, with new listeners but
    // the old placements.
    if (!sdk_ || std::exchange(isSessionStarted_, true))
        return;

    sdk_->startSession({platformName_, paramAt(params, "applicationId").value_or("")});
    const engine::Json& locations = engine::json::asObject(engine::json::field(params, "locationsIDs"));
    for (const auto& location : locations.items())
        if (const auto id = paramAt(locations, location.key()))
            placements_[location.key()] = {platformName_, *id};
    if (flagAt(params, "testMode"))
        sdk_->serveTestAds();
}

void RKRevMob::showBanner(engine::Point position, BannerAnchor anchor, BannerAnswer answer)
{
    if (!sdk_)
        return;
    const engine::Point corner = anchor.topLeftOf(position, kBannerSize);
    banner_ = sdk_->createBanner({corner.x, corner.y, corner.x + kBannerSize.width, corner.y + kBannerSize.height},
                                 [answer = std::move(answer)](AdSdk::Event event) {
                                     if (event == adReceived || event == adNotReceived)
                                         callIfSet(answer, event == adReceived, "revmob");
                                 });
}

void RKRevMob::hideBanner()
{
    // banner_ is emptied before the release, so a second call finds nothing to release.
    if (const auto banner = std::exchange(banner_, {}))
        banner->release();
}

void RKRevMob::showInterstitial(const std::string& screenName, InterstitialAnswer answer)
{
    if (!sdk_)
        return;
    // Answered by adDisplayed of the ad loaded in advance. The ad made on demand below answers
    // through its own listener.
    pendingAnswer_ = answer;
    if (ready_ && isEnabled_) {
        // Keeps the shown ad alive when its own click or close event makes loadInAdvance drop
        // ready_ and replace loading_.
        current_ = ready_;
        return current_->show();
    }

    current_ = createFullscreen(screenName, [this, answer = std::move(answer)](AdSdk::Event event) {
        if (event == adReceived || event == adNotReceived)
            callIfSet(answer, event == adReceived);
        // Events come in later frames, so current_ has been assigned before this runs.
        if (event == adReceived && isEnabled_ && current_)
            current_->show();
        if (event == adClicked || event == adClosed)
            current_.reset();
    });
}

void RKRevMob::cacheScreen(const std::string& screenName)
{
    if (sdk_ && !std::exchange(isCaching_, true))
        loadInAdvance(screenName);
}

std::shared_ptr<AdSdk::Ad> RKRevMob::createFullscreen(const std::string& screenName, AdSdk::Listener listener)
{
    const auto passOn = [this, listener = std::move(listener)](AdSdk::Event event) {
        // The ad's own listener goes first: when onClick or onClose runs, current_ is already
        // empty or the next ad is already being loaded.
        listener(event);
        if (event == adClicked || event == adClosed)
            callIfSet(event == adClicked ? listeners_.onClick : listeners_.onClose);
    };
    // A screen without a placement is no error, and asks with nullopt.
    const auto placement = placements_.find(screenName);
    return sdk_->createFullscreen(placement == placements_.end() ? std::nullopt : std::optional(placement->second),
                                  engine::whileAlive(*this, passOn));
}

void RKRevMob::loadInAdvance(const std::string& screenName)
{
    ready_.reset();
    loading_ = createFullscreen(screenName, [this, screenName](AdSdk::Event event) {
        switch (event) {
        case adReceived: ready_ = loading_; break;
        // ready_ stays empty then, and showInterstitial makes its ads on demand.
        case adNotReceived: ready_.reset(); break;
        case adDisplayed: callIfSet(pendingAnswer_, true); break;
        case adClicked:
        case adClosed: loadInAdvance(screenName); break;
        }
    });
}

} // namespace rk
