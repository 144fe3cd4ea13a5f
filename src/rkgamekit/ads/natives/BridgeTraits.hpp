// All in which one native ad bridge differs from another.
#pragma once

#include "engine/base/Geometry.hpp"
#include "rkgamekit/ads/AdServices.hpp"
#include "rkgamekit/ads/natives/NativeAdModule.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rk {

/// What a bridge knows once it has read its parameters. The rules of its table row are worked out from this.
struct BridgeSetup {
    const AdServices& services;
    const engine::Json& params;
    std::optional<std::string> bannerId;
    std::optional<std::string> interstitialId;
    /// The name of the banner size that a tablet shows.
    std::optional<std::string> sizeName;

    bool isPhone() const { return !services.platform.tablet; }
    AdArgument param(const char* key) const;
    /// The size name on a tablet, "phone" elsewhere.
    AdArgument sizeOrPhone() const;

    // From a size in the device's points to content units.
    engine::Size onPhone(engine::Size size) const;
    engine::Size onTablet(engine::Size size, bool withDpiStep = true) const;
    /// A phone's 320 x 50, or the tablet's size.
    engine::Size usual(engine::Size tabletSize) const;
    /// From content units to the native module's coordinates.
    engine::Point toNative(engine::Point point) const;
};

struct BridgeTraits {
    enum class Listeners { never, firstCall, everyCall, everyCallCloseFirst };
    /// Where the banner's and the interstitial's ids stand. A show whose id is missing fails at once.
    enum class Ids { none, plain, perDevice };
    /// What is done when an ad covers the app, and through which of the module's callbacks that is heard.
    enum class Covering { nothing, blockUIOnWillBlock, blockUIOnSuspend, suspendOnSuspend };
    enum class Loaded { byKind, alwaysBanner, alwaysInterstitial };
    enum class Placement { none, screenName, lowerCaseScreenName };
    enum class Rewarded { no, plain, preloading, relayed };

    std::string module;
    std::string native;
    /// Under which the bridge answers for a banner.
    std::string bannerName;

    Listeners listeners = Listeners::never;
    bool initOnce = true;
    Ids ids = Ids::none;
    /// All of these must be given, and, where there are ids, one of them.
    std::vector<const char*> required;
    std::string error;

    /// The first of these parameters that is given names the tablet's banner size.
    std::vector<const char*> sizeKeys;
    std::optional<std::string> defaultSizeName = "smallBanner";
    bool knowsOnlyStandardSizes = false;
    bool hasAutorefresh = false;

    Covering covering = Covering::nothing;
    Loaded loaded = Loaded::byKind;
    Placement placement = Placement::none;
    Rewarded rewarded = Rewarded::no;
    bool caches = true;
    /// A show without an answer function drops the one from before, which the others keep.
    bool replacesAnswer = false;

    /// Nothing, to leave the native `init` out.
    std::optional<AdArguments> (*initArguments)(const BridgeSetup&) = [](const BridgeSetup&) {
        return std::optional(AdArguments());
    };
    /// In content units, for the anchor's offset.
    engine::Size (*bannerSize)(const BridgeSetup&) = [](const BridgeSetup&) { return engine::Size{320, 50}; };
    /// Given the banner's top-left corner in content units.
    AdArguments (*bannerArguments)(const BridgeSetup&, engine::Point) = nullptr;
};

std::span<const BridgeTraits> bridgeTable();

inline AdArgument argumentOf(const std::optional<std::string>& text)
{
    return text ? AdArgument(*text) : AdArgument();
}

} // namespace rk
