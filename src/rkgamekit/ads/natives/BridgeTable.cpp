// The seventeen native ad bridges, one row each.
#include "engine/Engine.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/natives/BridgeTraits.hpp"

namespace rk {
namespace {

using engine::Point;
using engine::Size;
using Setup = const BridgeSetup&;
using Covering = BridgeTraits::Covering;
using Ids = BridgeTraits::Ids;
using Listeners = BridgeTraits::Listeners;
using Loaded = BridgeTraits::Loaded;
using Placement = BridgeTraits::Placement;
using Rewarded = BridgeTraits::Rewarded;

// This size and the one below are in device points; most rows pass them through `usual` or
// `onTablet`, which turn them into content units for the anchor.
constexpr Size kFullBanner{468, 60};
constexpr Size kLeaderboard{728, 90};

// Wraps the values as AdArguments in the order given, which is the order the native module
// receives them. The result is optional only to suit `initArguments`, where an empty one skips the
// native init. It always holds a value here, so callers that need plain arguments may dereference
// it directly.
template <class... Args>
std::optional<AdArguments> with(const Args&... args)
{
    return AdArguments{AdArgument(args)...};
}

/// The corner in native coordinates, and then the rest.
template <class... Args>
AdArguments at(Setup s, Point corner, const Args&... rest)
{
    // The corner arrives in content units and must be converted before the native module sees it.
    // RKAmazonAds does not go through here and passes its corner on unconverted.
    const Point native = s.toNative(corner);
    return *with(native.x, native.y, rest...);
}

// Any name other than "smallBanner" gives the leaderboard, an absent one too, since an empty
// optional never equals a text. So "largeBanner" gives 728 x 90, and "smallBanner" gives whatever
// the row passes as `small`.
Size smallOrLarge(Setup s, Size small)
{
    return s.sizeName == "smallBanner" ? small : kLeaderboard;
}

// Rules that several rows share.
std::optional<AdArguments> bothIds(Setup s)
{
    // A missing id travels as an empty argument, so the interstitial's id stays second even when
    // there is no banner id. Rows that use this have `ids` set, so at least one of the two is
    // there by the time init runs.
    return with(argumentOf(s.bannerId), argumentOf(s.interstitialId));
}

// For rows that list "appId" under `required`; the bridge has refused the parameters before this
// runs if it is missing.
std::optional<AdArguments> appId(Setup s)
{
    return with(s.param("appId"));
}

// Ignores the size name. The rows that use it have no `sizeKeys`, so there the name could only be
// the default.
Size leaderboardOnTablets(Setup s)
{
    return s.usual(kLeaderboard);
}

// The small tablet banner is 480 wide here, not the 468 of kFullBanner. A tablet with
// "smallBanner" gets 480 x 60 and with "largeBanner" 728 x 90, both scaled by `usual`; on a phone
// the name has no effect.
Size wideBannerOrLeaderboard(Setup s)
{
    return s.usual(smallOrLarge(s, {480, 60}));
}

// The banner call carries no size. The rows that use this hand a tablet's size name to the native
// init instead, so a change of size reaches the module only through another init.
AdArguments cornerOnly(Setup s, Point corner)
{
    return at(s, corner);
}

// Sends x, y and one text that covers both device kinds, where cornerDeviceAndSize needs a flag
// and a name.
AdArguments cornerAndSize(Setup s, Point corner)
{
    return at(s, corner, s.sizeOrPhone());
}

// Sends x, y, the phone flag and the size name. The name is sent on phones as well, where it is
// usually just the default "smallBanner", so the flag has to come with it.
AdArguments cornerDeviceAndSize(Setup s, Point corner)
{
    return at(s, corner, s.isPhone(), argumentOf(s.sizeName));
}

// Three cases: a tablet with "largeBanner" gets the scaled leaderboard; otherwise an iPad gets the
// full banner divided by the pixel scale, and other devices get kBannerSize. With a pixel scale of
// 2, an iPad's 468 x 60 becomes 234 x 30. An absent size name falls into the later two cases.
Size mobclixSize(Setup s)
{
    if (!s.isPhone() && s.sizeName == "largeBanner")
        return s.onTablet(kLeaderboard);
    const double pixelScale = s.services.engine.viewport.pixelScale;
    return s.services.platform.iPad ? Size{kFullBanner.width / pixelScale, kFullBanner.height / pixelScale}
                                    : kBannerSize;
}

// A field that a row leaves out keeps its default from BridgeTraits, so a row lists only its
// differences. Designated initialisers must follow the order in which the struct declares its
// fields. The vectors are built when the program starts, so no other static initialiser may rely
// on this table.
const BridgeTraits kBridges[] = {
    {.module = "RKAdX",
     .native = "RKNAdX",
     .bannerName = "adx",
     .listeners = Listeners::everyCall,
     .ids = Ids::plain,
     .error = "RKAds :: Error :: RKAdX requires at least a bannerId or an "
              "interstitialId",
     .sizeKeys = {"tabletBannerSize"},
     .hasAutorefresh = true,
     .covering = Covering::blockUIOnWillBlock,
     .initArguments = bothIds,
     .bannerSize = wideBannerOrLeaderboard,
     .bannerArguments = cornerAndSize},

    {.module = "RKAmazonAds",
     .native = "RKNAmazonAds",
     .bannerName = "amazon",
     .required = {"appId"},
     .error = "RKAds :: Error :: RKAmazonAds requires appId",
     .sizeKeys = {"tabletBannerSize"},
     .covering = Covering::suspendOnSuspend,
     .initArguments = appId,
     .bannerSize =
         [](Setup s) {
             // This row has its own small size: 600 x 90 on a tablet with "smallBanner", otherwise
             // the leaderboard.
             return s.usual(smallOrLarge(s, {600, 90}));
         },
     .bannerArguments = [](Setup s, Point p) { return *with(p.x, p.y, s.isPhone(), argumentOf(s.sizeName)); }},

    {.module = "RKAppLovin",
     .native = "RKNAppLovin",
     .bannerName = "applovin",
     .listeners = Listeners::everyCall,
     .hasAutorefresh = true,
     .rewarded = Rewarded::preloading,
     .bannerArguments = [](Setup s, Point p) { return at(s, p, kBannerSize.width, kBannerSize.height); }},

    {.module = "RKChartboost",
     .native = "RKNChartboost",
     .listeners = Listeners::firstCall,
     .required = {"appId", "appSignature"},
     .error = "RKChartboost - missing app info",
     .loaded = Loaded::alwaysInterstitial,
     .placement = Placement::screenName,
     .rewarded = Rewarded::relayed,
     .initArguments = [](Setup s) { return with(s.param("appId"), s.param("appSignature")); }},

    {.module = "RKFlurryAds",
     .native = "RKNFlurryAds",
     .bannerName = "flurryads",
     .listeners = Listeners::everyCall,
     .ids = Ids::plain,
     .error = "RKAds :: Error :: RKFlurryAds requires at least a bannerId or "
              "an interstitialId",
     .hasAutorefresh = true,
     .initArguments =
         [](Setup s) {
             // As in bothIds, with the test flag as a third argument.
             return with(argumentOf(s.bannerId), argumentOf(s.interstitialId), flagAt(s.params, "testMode"));
         },
     .bannerSize = [](Setup s) { return s.isPhone() ? kBannerSize : s.onTablet(kLeaderboard, false); },
     .bannerArguments =
         [](Setup s, Point p) {
             // The banner's x is fixed at 0, so the anchor affects only its height on the screen.
             // The module also wants a named position, which is "TopBanner" unless the parameters
             // say otherwise.
             return *with(0.0, s.toNative(p).y, paramAt(s.params, "bannerPosition").value_or("TopBanner"));
         }},

    {.module = "RKInMobi",
     .native = "RKNInMobi",
     .bannerName = "inmobi",
     .required = {"appId"},
     .error = "RKAds :: Error :: RKInMobi requires appId",
     .sizeKeys = {"tabletBannerSize"},
     .knowsOnlyStandardSizes = true,
     .hasAutorefresh = true,
     .covering = Covering::blockUIOnSuspend,
     .replacesAnswer = true,
     .initArguments = appId,
     .bannerSize = [](Setup s) { return s.usual(smallOrLarge(s, kFullBanner)); },
     .bannerArguments = cornerAndSize},

    {.module = "RKInnerActive",
     .native = "RKNInneractive",
     .bannerName = "inneractive_native",
     .initOnce = false,
     .sizeKeys = {"tabletBannerSize"},
     .hasAutorefresh = true,
     .initArguments =
         [](Setup s) { return s.isPhone() ? with(s.param("appID")) : with(s.param("appID"), *s.sizeName); },
     .bannerSize = [](Setup s) { return s.isPhone() ? kBannerSize : s.onTablet(smallOrLarge(s, kFullBanner), false); },
     .bannerArguments = cornerOnly},

    {.module = "RKJumpTap",
     .native = "RKNJumpTap",
     .bannerName = "jumptap",
     .listeners = Listeners::everyCall,
     .ids = Ids::perDevice,
     .error = "RKAds :: Error :: RKJumpTap requires at least one bannerId or "
              "one interstitialId",
     .sizeKeys = {"bannerSize"},
     .hasAutorefresh = true,
     .covering = Covering::suspendOnSuspend,
     .initArguments =
         [](Setup s) {
             // The alias comes from the app's settings, not from the network's parameters. The ids
             // have already been chosen for this device, and a missing one is sent empty to keep
             // the four positions.
             return with(s.services.setting("jumpTapPublisherAlias"), s.param("appId"), argumentOf(s.bannerId),
                         argumentOf(s.interstitialId));
         },
     .bannerSize = [](Setup s) { return s.usual(s.sizeName == "largeBanner" ? kLeaderboard : kFullBanner); },
     .bannerArguments = cornerDeviceAndSize},

    {.module = "RKLeadbolt",
     .native = "RKNLeadbolt",
     .required = {"appId"},
     .error = "RKAds :: Error :: RKLeadbolt requires appId",
     .covering = Covering::blockUIOnSuspend,
     .initArguments = appId},

    {.module = "RKMMedia",
     .native = "RKNMMedia",
     .bannerName = "mmedia",
     .listeners = Listeners::everyCall,
     .ids = Ids::plain,
     .error = "RKAds :: Error :: RKMMedia requires at least a bannerId or an "
              "interstitialId",
     .sizeKeys = {"tabletBannerSize"},
     .hasAutorefresh = true,
     .covering = Covering::blockUIOnSuspend,
     .initArguments = bothIds,
     .bannerSize = wideBannerOrLeaderboard,
     .bannerArguments = cornerDeviceAndSize},

    {.module = "RKMoPub",
     .native = "RKNMoPub",
     .bannerName = "mopub",
     .ids = Ids::perDevice,
     .error = "RKAds :: Error :: RKMoPub requires at least one bannerId or one "
              "interstitialId",
     .hasAutorefresh = true,
     .initArguments =
         [](Setup s) {
             // Without an interstitial id the native init is left out, yet the bridge still counts
             // as initialised and can show banners, because the banner id goes along with the
             // banner call.
             return s.interstitialId ? with(*s.interstitialId, s.services.configRK.appstoreID) : std::nullopt;
         },
     .bannerSize = leaderboardOnTablets,
     .bannerArguments = [](Setup s, Point p) { return at(s, p, argumentOf(s.bannerId), s.isPhone()); }},

    {.module = "RKMobclix",
     .native = "RKNMobclix",
     .bannerName = "mobclix",
     .initOnce = false,
     .sizeKeys = {"ipadBannerSize", "tabletBannerSize"},
     .defaultSizeName = std::nullopt,
     .hasAutorefresh = true,
     .loaded = Loaded::alwaysBanner,
     .initArguments =
         [](Setup s) {
             // This is the one row that clears `defaultSizeName`, so the name may be absent and
             // has to be tested before it is dereferenced. RKInnerActive and RKRevMobNative can
             // dereference theirs untested thanks to the default.
             return !s.isPhone() && s.sizeName ? with(s.param("applicationId"), *s.sizeName)
                                               : with(s.param("applicationId"));
         },
     .bannerSize = mobclixSize,
     .bannerArguments = cornerOnly},

    {.module = "RKMobileCore", .native = "RKNMobileCore", .covering = Covering::blockUIOnSuspend},

    {.module = "RKPlayhaven",
     .native = "RKNPlayhaven",
     .listeners = Listeners::everyCall,
     .initOnce = false,
     .required = {"appToken", "appSecret"},
     .error = "RKPlayhaven - missing app info",
     .loaded = Loaded::alwaysInterstitial,
     .placement = Placement::lowerCaseScreenName,
     .initArguments = [](Setup s) { return with(s.param("appToken"), s.param("appSecret")); }},

    {.module = "RKRevMobNative",
     .native = "RKNRevMob",
     .bannerName = "revmob_native",
     .sizeKeys = {"tabletBannerSize"},
     .replacesAnswer = true,
     .initArguments = [](Setup s) { return with(s.param("applicationId"), *s.sizeName); },
     .bannerSize =
         [](Setup s) {
             // Only "largeBanner" on a tablet changes the size; a tablet with the small banner
             // uses kBannerSize just as a phone does, without scaling.
             return !s.isPhone() && s.sizeName == "largeBanner" ? s.onTablet({768, 90}) : kBannerSize;
         },
     .bannerArguments = cornerOnly},

    {.module = "RKSmaato",
     .native = "RKNSmaato",
     .bannerName = "smaato",
     .listeners = Listeners::everyCall,
     .ids = Ids::perDevice,
     .error = "RKAds :: Error :: RKSmaato requires at least one bannerId or "
              "one interstitialId",
     .hasAutorefresh = true,
     .covering = Covering::blockUIOnSuspend,
     .initArguments = [](Setup s) { return with(s.services.setting("smaatoPublisherId"), argumentOf(s.bannerId)); },
     .bannerSize = leaderboardOnTablets,
     .bannerArguments = [](Setup s, Point p) { return at(s, p, s.isPhone()); }},

    {.module = "RKVungle",
     .native = "RKNVungle",
     .listeners = Listeners::everyCallCloseFirst,
     .required = {"appId"},
     .error = "RKVungle - missing app info",
     .loaded = Loaded::alwaysInterstitial,
     .placement = Placement::screenName,
     .rewarded = Rewarded::plain,
     .caches = false,
     .replacesAnswer = true,
     .initArguments = appId}};

} // namespace

// The rows live as long as the program, which lets a bridge keep a reference to its row rather
// than a copy.
std::span<const BridgeTraits> bridgeTable()
{
    return kBridges;
}

} // namespace rk
