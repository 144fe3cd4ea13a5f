/*
 * Checks the bridges between the library's network roles and the native modules, one level below
 * the choice among networks. Most tests fetch a bridge by its module name, give it parameters with
 * init(), ask it for ads through its banner or interstitial role, and compare the text of the
 * calls that reached the native module. init() has to come first, since it hands over the ids that
 * later calls depend on. The last test goes through a whole ads document instead, with a recorded
 * SDK whose events it sends by hand.
 */
#include "rkgamekit/ads/AdsTest.hpp"
#include "rkgamekit/ads/networks/RKRevMob.hpp"

namespace rk {
namespace {

using testing::ElementsAre;

// Most ids have values of their own, so a recorded call shows which one a bridge read: pb can only
// be phoneBannerId. The three spellings of the application id share one value and cannot be told
// apart.
const engine::Json kEveryParameter = engine::json::parse(R"({"appId": "app", "appID": "app", "applicationId": "app",
    "appSignature": "sig", "appToken": "tok", "appSecret": "sec", "bannerId": "b", "interstitialId": "i",
    "phoneBannerId": "pb", "phoneInterstitialId": "pi", "tabletBannerId": "tb", "tabletInterstitialId": "ti"})");

class NativeBridgesTest : public test::AdsTest {
protected:
    template <class Role>
    Role& bridge(const std::string& module)
    {
        // The cast is to a reference, so a module without the role throws std::bad_cast and fails
        // the test. Repeated calls with one name must reach the same bridge, as init() and the
        // shows are separate calls.
        return dynamic_cast<Role&>(*lib().loader.require<AdNetwork>("rkgamekit.RKNatives." + module));
    }
};

TEST_F(NativeBridgesTest, EachBridgePassesItsOwnArguments)
{
    // The callback names are in alphabetical order because they are the keys of a std::map. The
    // loaded and reward callbacks are kept outside that map and do not appear.
    struct Row {
        const char* module;
        const char* native;
        const char* calls;
        const char* callbacks;
    };
    // A banner hangs by its bottom centre from (160, 480), on a phone that measures in content units.
    const Row rows[] = {
        {"RKAdX", "AdX", "init(b, i) showBanner(0, 430, phone) showInterstitial()", "block click close"},
        {"RKAmazonAds", "AmazonAds", "init(app) showBanner(0, 430, true, smallBanner)", "suspend"},
        {"RKAppLovin", "AppLovin", "init() showBanner(0, 430, 320, 50) showInterstitial()", "click close start stop"},
        {"RKChartboost", "Chartboost", "init(app, sig) showInterstitial(Home)", "click close start stop"},
        {"RKFlurryAds", "FlurryAds", "init(b, i, false) showBanner(0, 430, TopBanner) showInterstitial()",
         "click close"},
        {"RKInMobi", "InMobi", "init(app) showBanner(0, 430, phone) showInterstitial()", "suspend"},
        {"RKInnerActive", "Inneractive", "init(app) showBanner(0, 430)", ""},
        {"RKJumpTap", "JumpTap", "init(alias, app, pb, pi) showBanner(0, 430, true, smallBanner) showInterstitial()",
         "click close suspend"},
        {"RKLeadbolt", "Leadbolt", "init(app) showInterstitial()", "suspend"},
        {"RKMMedia", "MMedia", "init(b, i) showBanner(0, 430, true, smallBanner) showInterstitial()",
         "click close suspend"},
        {"RKMoPub", "MoPub", "init(pi, 42) showBanner(0, 430, pb, true) showInterstitial()", ""},
        {"RKMobclix", "Mobclix", "init(app) showBanner(0, 430)", ""},
        {"RKMobileCore", "MobileCore", "init() showInterstitial()", "suspend"},
        {"RKPlayhaven", "Playhaven", "init(tok, sec) showInterstitial(home)", "click close"},
        {"RKRevMobNative", "RevMob", "init(app, smallBanner) showBanner(0, 430) showInterstitial()", ""},
        {"RKSmaato", "Smaato", "init(publisher, pb) showBanner(0, 430, true) showInterstitial()",
         "click close suspend"},
        {"RKVungle", "Vungle", "init(app) showInterstitial(Home)", "click close start stop"}};
    // These reach init() from the settings and the library's configuration, not from the
    // parameters: alias for JumpTap, publisher for Smaato and 42 for MoPub.
    config.settings.set("jumpTapPublisherAlias", "alias");
    config.settings.set("smaatoPublisherId", "publisher");
    libraryConfig.configRK.appstoreID = "42";

    for (const Row& row : rows) {
        const auto& module = native(row.native, true);
        const std::string_view expected = row.calls;
        int answers = 0;
        bridge<AdNetwork>(row.module).init(kEveryParameter, {[] {}, [] {}});
        // Asked of every bridge, even those without banners such as RKChartboost, which must then
        // neither call the native module nor answer.
        bridge<BannerNetwork>(row.module).showBanner({160, 480}, RKAds::bottomCenter, [&](bool, auto) { ++answers; });
        if (expected.find("showInterstitial") != std::string_view::npos)
            bridge<InterstitialNetwork>(row.module).showInterstitial("Home", [&](bool) { ++answers; });

        EXPECT_EQ(fmt::format("{}", fmt::join(module.calls, " ")), expected);
        EXPECT_EQ(fmt::format("{}", fmt::join(std::views::keys(module.callbacks), " ")), row.callbacks) << row.module;
        // Every call but init() is a show, and each show must be answered exactly once.
        EXPECT_EQ(answers, module.calls.size() - 1) << row.module;
    }
}

TEST_F(NativeBridgesTest, BannerSizesAndCoordinatesFollowTheDevice)
{
    struct Row {
        engine::Device device;
        engine::Size pixels;
        const char* module;
        const char* native;
        const char* size;
        const char* call;
    };
    const engine::Device iPad{.platformName = "iPhone OS", .model = "iPad"};
    const engine::Device phone{.platformName = "Android", .dpi = 240};
    const engine::Device tablet{.platformName = "Android", .widthInInches = 6, .heightInInches = 9, .dpi = 320};
    // In the first row the anchor (160, 480) doubles to pixel (320, 960). At 240 dpi a banner of
    // 320 by 50 takes 480 by 75 pixels, which puts its corner at (80, 885). The last row counts in
    // points, half the pixels: the anchor is (360, 960) and a banner of 468 by 60 begins at (126,
    // 900).
    const Row rows[] = {{phone, {640, 960}, "RKSmaato", "Smaato", "smallBanner", "showBanner(80, 885, true)"},
                        {tablet, {1280, 1920}, "RKAdX", "AdX", "smallBanner", "showBanner(160, 1800, smallBanner)"},
                        {tablet, {1280, 1920}, "RKInnerActive", "Inneractive", "other", "showBanner(276, 1830)"},
                        {iPad, {720, 960}, "RKRevMobNative", "RevMob", "largeBanner", "showBanner(-24, 870)"},
                        {iPad, {1440, 1920}, "RKInMobi", "InMobi", "smallBanner", "showBanner(126, 900, smallBanner)"}};

    for (const Row& row : rows) {
        // The device and screen are set before bridge() starts the library, and the row ends with
        // shutDown(), so each row is measured on its own device.
        config.device = row.device;
        config.screenPixels = row.pixels;
        const auto& module = native(row.native);
        engine::Json params = kEveryParameter;
        // Only tablets follow this size: the phone row sets it too and still gets the phone
        // banner.
        params["tabletBannerSize"] = row.size;
        bridge<AdNetwork>(row.module).init(params, {});
        bridge<BannerNetwork>(row.module).showBanner({160, 480}, RKAds::bottomCenter, {});
        EXPECT_EQ(module.calls.back(), row.call);
        shutDown();
    }
}

TEST_F(NativeBridgesTest, AMissingModuleOrRefusedParametersGiveSilenceAndAMissingIdAFailure)
{
    const auto& vungle = native("Vungle", true);
    const auto& adx = native("AdX", true);
    std::vector<bool> answers;
    lib();
    // The console is compared as a whole below, so messages from the start have to go first.
    console.clear();

    // AppLovin has no native module, and Vungle refuses an application id that is not a string;
    // both stay silent. AdX accepts its parameters without an interstitial id, so its show answers
    // false without asking the native module.
    for (const char* module : {"RKAppLovin", "RKVungle", "RKAdX"}) {
        bridge<AdNetwork>(module).init({{"bannerId", "b"}, {"appId", true}}, {});
        bridge<InterstitialNetwork>(module).showInterstitial("Home", [&](bool shown) { answers.push_back(shown); });
    }
    // A second init() must not reach the native module, whose record keeps the first banner id
    // only.
    bridge<AdNetwork>("RKAdX").init({{"bannerId", "again"}}, {});

    EXPECT_THAT(console, ElementsAre("Native bridge: RKNAppLovin missing.", "RKVungle - missing app info"));
    EXPECT_THAT(vungle.calls, ElementsAre());
    EXPECT_THAT(adx.calls, ElementsAre("init(b, nil)"));
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(NativeBridgesTest, AnAdThatTakesThePlayerAwaySuspendsTheApp)
{
    auto& amazon = native("AmazonAds");
    bridge<AdNetwork>("RKAmazonAds").init(kEveryParameter, {});
    // Kept in memory only, so finding it in the file proves that the suspend saved the settings.
    lib().settings.write("unsaved", 1, SaveMode::noSave);

    amazon.callbacks["suspend"]();

    EXPECT_THAT(*engine().files.read("RKSettingsFile.json", engine::Directory::documents),
                testing::HasSubstr("unsaved"));
}

class RecordingSdk : public AdSdk {
public:
    struct RecordingAd : Ad {
        std::string what;
        Listener listener;
        int shows = 0;
        bool isReleased = false;

        void show() override { ++shows; }
        void release() override { isReleased = true; }
    };

    std::vector<std::string> session;
    // Ads stay here in order of creation even after release(), so a test can still send events to
    // their listeners.
    std::vector<std::shared_ptr<RecordingAd>> made;

    void startSession(const PlatformId& application) override
    {
        session.push_back(application.platform + application.id);
    }
    void serveTestAds() override { session.emplace_back("test"); }
    std::shared_ptr<Ad> createBanner(const engine::Bounds& frame, Listener listener) override
    {
        return make(fmt::format("banner at {}", frame.yMin), listener);
    }
    std::shared_ptr<Ad> createFullscreen(const std::optional<PlatformId>& placement, Listener listener) override
    {
        return make(placement ? placement->id : "anywhere", listener);
    }

private:
    std::shared_ptr<Ad> make(const std::string& what, const Listener& listener)
    {
        made.push_back(std::make_shared<RecordingAd>());
        made.back()->what = what;
        made.back()->listener = listener;
        return made.back();
    }
};

TEST_F(NativeBridgesTest, TheSdkWrapperKeepsOneAdReadyForEveryScreen)
{
    using enum AdSdk::Event;
    const auto sdk = std::make_shared<RecordingSdk>();
    // Added under the SDK's own name and before load(), because the wrapper asks for its first ad
    // while the document is being taken in.
    engine().nativeModules.add(AdSdk::kModuleName, sdk);
    load(
        R"({"networks": [{"name": "revmob", "enabled": true, "type": ["banner", "interstitial"], "weight": 1, "cache": true,
             "networkParams": {"applicationId": "7", "testMode": true, "locationsIDs": {"A": "place"}}}],
             "types": {"interstitials": {"A": {}, "B": {}}}})");
    const int& shown = count(kRKWillBlockUI);
    const int& closes = count(kRKInterstitialClosedEvent);
    const auto show = [&] {
        ads().showInterstitial("B");
        host().step();
    };

    // The ad made during load() for the place of A, made[0], is shown for B as soon as B asks. Its
    // successor made[2] has not been received when B asks again, so made[3] is requested without a
    // place and shown on arrival. The banner, made[1], is never received and so never shown.
    ads().showBanner();
    sdk->made[0]->listener(adReceived);
    show();
    sdk->made[0]->listener(adDisplayed);
    sdk->made[0]->listener(adClosed);
    show();
    sdk->made[3]->listener(adReceived);

    EXPECT_THAT(sdk->session, ElementsAre("iPhone OS7", "test"));
    std::vector<std::string> made;
    for (const auto& ad : sdk->made)
        made.push_back(fmt::format("{} {}{}", ad->what, ad->shows, ad->isReleased ? " released" : ""));
    // Each text is the ad, its number of shows and its release, so "banner at 0 0 released" means
    // a top edge at 0 and no show.
    EXPECT_THAT(made, ElementsAre("place 1", "banner at 0 0 released", "place 0", "anywhere 1"));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace rk
