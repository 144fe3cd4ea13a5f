// What an ad network's native module offers. Each network has only some of the operations, and takes arguments of its
// own for `init` and `showBanner`; the table of bridges says which.
#pragma once

#include "engine/native/NativeModules.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

/// Absent, a flag, a number or a text.
using AdArgument = std::variant<std::monostate, bool, double, std::string>;
using AdArguments = std::vector<AdArgument>;

enum class AdKind { banner, interstitial };

class NativeAdModule : public engine::NativeModule {
public:
    using Callback = std::function<void()>;
    /// Follows each request. Modules that serve one kind of ad give no kind.
    using LoadedCallback = std::function<void(bool success, std::optional<AdKind> kind)>;
    using ResultCallback = std::function<void(bool rewarded)>;

    virtual void init(const AdArguments&) = 0;
    virtual void registerAdsLoadedCallback(LoadedCallback) = 0;
    virtual void registerDidClickCallback(Callback) {}
    virtual void registerDidCloseCallback(Callback) {}
    virtual void registerWillBlockUICallback(Callback) {}
    /// For when an ad takes the player away from the app.
    virtual void registerFakeSuspend(Callback) {}

    virtual void setAutorefresh(bool) {}
    virtual void showBanner(const AdArguments&) {}
    virtual void hideBanner() {}

    // Some modules want the name of a placement.
    virtual void showInterstitial(const std::optional<std::string>&) {}
    virtual void cacheInterstitial(const std::optional<std::string>&) {}
    virtual void interstitialEnabled(bool) {}

    virtual void registerIncentivizedClosedCallback(ResultCallback) {}
    virtual void registerIncentivizedVideoCallback(ResultCallback) {}
    virtual void registerVideoCallbacks(Callback /*started*/, Callback /*stopped*/) {}
    virtual void setupIncentivizedVideo() {}
    virtual void preloadVideo() {}
    virtual bool hasOfferAvailable() { return false; }
    /// `relay` is empty for the modules that report through their closed callback.
    virtual void showIncentivizedInterstitial(ResultCallback /*relay*/, std::optional<bool> /*showCloseButton*/) {}

    virtual void registerMoreGamesClosedListener(Callback) {}
    virtual void showMoreGames() {}
};

} // namespace rk
