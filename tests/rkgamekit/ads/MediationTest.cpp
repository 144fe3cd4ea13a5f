/*
 * Checks how the library chooses among ad networks, when it gives up on one and when it shows
 * nothing. A test adds its native modules, hands load() a document built by network() and
 * document(), asks for ads through ads(), and then compares the shared list of asked modules with
 * the expected order. Answers come at once from a module's outcome, or later when the test calls a
 * stored callback itself. wait() gives timeouts, cut-offs and banner cycling room to act, so its
 * lengths are chosen against those limits.
 */
#include "rkgamekit/ads/AdsTest.hpp"
#include "rkgamekit/core/audio/VideoNotifications.hpp"

namespace rk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using MediationTest = test::AdsTest;

/// An enabled network of the document, with parameters that every bridge accepts.
std::string network(const char* name, const char* role, const char* rest)
{
    // Doubled braces come out of the format as single ones. The role lands inside an array and may
    // be several quoted names; rest lands between two commas, so it must be at least one whole
    // JSON member without a trailing comma.
    return fmt::format(R"({{"name": "{}", "enabled": true, "type": [{}], {}, "networkParams": {{"appId": "a",
        "appSignature": "s", "bannerId": "b", "interstitialId": "i", "phoneBannerId": "b", "phoneInterstitialId": "i"}}}})",
                       name, role, rest);
}

std::string document(const std::vector<std::string>& networks, const char* rest = R"("configs": {})")
{
    return fmt::format(R"({{"networks": [{}], {}}})", fmt::join(networks, ","), rest);
}

constexpr const char* kBanner = R"("banner")";
constexpr const char* kInterstitial = R"("interstitial")";

TEST_F(MediationTest, NoDocumentBreaksTheGame)
{
    for (const char* text :
         {"", "[1", "7", R"({"configs": 1, "networks": {"a": 2}, "types": []})",
          R"({"configs": {"banner": {"cyclingPeriod": "x"}}, "networks": [null, {"name": 1, "enabled": true,
                                 "type": ["banner", 2]}, {"name": "webbanner_houseads", "enabled": true, "type": ["banner"],
                                 "weight": 1e308, "networkParams": [1]}], "types": {"interstitials": {"a": {"networks": [{}, 3]}}}})"}) {
        load(text);
        ads().showBanner();
        ads().showInterstitial("a");
        wait(20'000);
        EXPECT_FALSE(isCovered());
        // Ends this library so that the next load() starts a new one on its own document.
        shutDown();
    }
    EXPECT_THAT(console, testing::IsSupersetOf({"RKAds :: Error ::  Download of ads information failed",
                                                "RKAds :: Error :: Ad info response contained invalid json"}));
}

// AdX alone has a weight and goes first. After its timeout the priorities are followed upwards:
// MoPub (1) fails at once, AdX (2) gets its second try and times out again, and Smaato (3) fails
// last.
TEST_F(MediationTest, AFailedBannerIsBackfilledByPriorityAndTheFirstNetworkIsTriedOnceMore)
{
    native("AdX"); // Silent, so it is timed out.
    native("MoPub", false);
    native("Smaato", false);
    load(document({network("adx", kBanner, R"("weight": 1, "bannerBackfillPriority": 2)"),
                   network("mopub", kBanner, R"("bannerBackfillPriority": 1)"),
                   network("smaato", kBanner, R"("bannerBackfillPriority": 3)")}));

    ads().showBanner();
    wait(14'900);
    EXPECT_THAT(asked, ElementsAre("AdX"));
    wait(60'000);
    EXPECT_THAT(asked, ElementsAre("AdX", "MoPub", "AdX", "Smaato"));
}

TEST_F(MediationTest, ABannerRotatesWaitsForAnOpenRequestAndStaysHiddenAfterASuspend)
{
    auto& adx = native("AdX");
    load(document({network("adx", kBanner, R"("weight": 1)")}, R"("configs": {"banner": {"cyclingPeriod": 10}})"));

    ads().showBanner();
    // A move during an open request asks for nothing yet; the new position is used once the answer
    // arrives.
    ads().setBannerPosition(0, 100);
    EXPECT_EQ(asked.size(), 1);
    // Set before the answer below, which makes the library show the moved banner from within that
    // call; without an outcome this second request would stay open.
    adx.outcome = true;
    adx.loaded(true, AdKind::banner);
    EXPECT_EQ(adx.calls.back(), "showBanner(0, 100, phone)");

    // Two periods of 10 seconds fit into 25, so two more requests join the first and the moved
    // one, four in all. The minute after the suspend must add none.
    wait(25'000);
    engine().sendSystemEvent(engine::SystemEvent::suspend);
    wait(60'000);
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(adx.calls.back(), "hideBanner()");
}

TEST_F(MediationTest, AdaptersAreHeardOnlyOnceOneIsRegistered)
{
    auto& adx = native("AdX");
    load(document({network("adx", kBanner, R"("weight": 1)")}));
    // The response carries nothing but its source, which counts as a failure once the library
    // listens.
    const auto strayAnswer = [this] {
        engine().runtime.custom<WebBannerResponse>().emit({.source = "webbanner_customHtml"});
        wait(10);
    };

    ads().showBanner();
    strayAnswer();
    EXPECT_EQ(adx.calls.back(), "showBanner(0, 0, phone)") << "the native request is still awaited";
    EXPECT_FALSE(ads().banner.hasWebBannerListeners());
    EXPECT_EQ(ads().banner.getPlatform(), std::nullopt);

    ads().banner.addNetwork(AdNetworkEntry(engine::json::parse(
        R"({"name": "webbanner_customHtml", "enabled": true, "networkParams": {"requestUrl": ""}})")));
    EXPECT_TRUE(ads().banner.hasWebBannerListeners());
    EXPECT_EQ(ads().banner.getPlatform(), WebBannerPlatform::PLATFORM_IOS);
    EXPECT_EQ(ads().banner.getUserAgentString(), lib().nativeInfo.getUserAgent());

    strayAnswer();
    EXPECT_EQ(adx.calls.back(), "hideBanner()") << "an adapter's failure ends the request";
}

// Home sets the weight of AdX to 0, so Chartboost is sure to go first. MoPub and Vungle name no
// priority and tie, and the later listed Vungle wins; the second mention of MoPub neither moves it
// nor asks it twice. AdX follows with priority 2.
TEST_F(MediationTest, InterstitialsAreBackfilledLowestPriorityFirstAndOfEqualsTheLater)
{
    for (const char* name : {"Chartboost", "MoPub", "Vungle", "AdX"})
        native(name, false);
    load(document({network("chartboost", kInterstitial, R"("weight": 1, "interstitialBackfillPriority": 0)"),
                   network("mopub", kInterstitial, R"("weight": 0)"),
                   network("vungle", kInterstitial, R"("weight": 0)"), network("adx", kInterstitial, R"("weight": 9)")},
                  R"("types": {"interstitials": {"Home": {"networks": ["chartboost", "mopub", "vungle", "mopub",
                      {"name": "adx", "interstitialWeight": 0, "interstitialBackfillPriority": 2}]}}})"));

    for (int round = 0; round < 2; ++round) {
        ads().showInterstitial("Home");
        // The request is deferred, so no module has been asked when the call returns.
        EXPECT_THAT(asked, ElementsAre());
        wait(1000);
        // Emptying the list lets the second round prove by itself that a round of failures leaves
        // the order unchanged.
        EXPECT_THAT(std::exchange(asked, {}), ElementsAre("Chartboost", "Vungle", "MoPub", "AdX"));
    }
}

TEST_F(MediationTest, ChanceAndTheCutOffThinOutInterstitials)
{
    auto& adx = native("AdX", true);
    load(document({network("adx", kInterstitial, R"("weight": 1, "cache": true)")},
                  R"("configs": {"interstitial": {"cutOffTimer": 60}},
                     "types": {"interstitials": {"A": {}, "B": {}, "Free": {"ignoreCutOff": true}}})"));
    const int& blocks = count(kRKWillBlockUI);
    EXPECT_EQ(std::ranges::count(adx.calls, "cache()"), 3);

    // A is shown at 0 seconds, B at 20 falls within the 60 second cut-off, and Free at 40 ignores
    // it, which makes two.
    for (const char* screen : {"A", "B", "Free"}) {
        ads().showInterstitial(screen);
        wait(20'000);
    }
    EXPECT_EQ(blocks, 2);

    // Without the cut-off only chance is left for a screen that the document does not list. About
    // 300 of 1000 calls get through; at that rate the spread is about 14, so a margin of 50 rarely
    // fails by luck.
    ads().interstitial.setConfiguration({});
    for (int call = 0; call < 1000; ++call) {
        ads().showInterstitial("Elsewhere");
        host().step();
    }
    EXPECT_NEAR(blocks, 300, 50);
}

TEST_F(MediationTest, ASilentNetworkBlocksForHalfAMinuteAndItsLateAnswerEndsNoOtherWait)
{
    auto& adx = native("AdX");
    native("MoPub");
    load(
        document({network("adx", kInterstitial, R"("weight": 1)"), network("mopub", kInterstitial, R"("weight": 1)")}));

    // The network is named because both have the same weight and the choice would otherwise be
    // random.
    ads().interstitial.showInterstitial("Home", "adx");
    wait(30'100);
    ads().interstitial.showInterstitial("Home", "mopub");
    // AdX answers after its wait has run out. If this ended the wait for MoPub, the next call
    // would ask AdX again instead of being refused.
    adx.loaded(false, AdKind::interstitial);
    wait(100);
    ads().interstitial.showInterstitial("Home", "adx");
    wait(100);

    EXPECT_THAT(asked, ElementsAre("AdX", "MoPub"));
    EXPECT_THAT(console.back(), HasSubstr("Already waiting"));
}

TEST_F(MediationTest, TheNoAdsCreditStopsBannersAndInterstitialsButNotMoreGames)
{
    // Written before load(), so that the credit is there when the library starts. Its name is the
    // noAdsCredit set by the fixture.
    engine().files.write("RKCreditsFile.json", engine::Directory::documents, R"({"kCreditNoAds": 1})");
    auto& boost = native("Chartboost", true);
    native("AdX", true);
    load(document({network("adx", kBanner, R"("weight": 1)"),
                   network("chartboost", R"("interstitial", "moreGames")", R"("weight": 1)")},
                  R"("types": {"interstitials": {"Home": {}}})"));
    const int& closes = count(kMoreGamesClosedNotification);

    ads().showBannerIfNoCredits();
    ads().showInterstitialIfNoCredits("Home");
    lib().moreGames.open();
    wait(100);
    boost.callbacks["moreGames"]();

    EXPECT_THAT(asked, ElementsAre("Chartboost"));
    EXPECT_EQ(boost.calls.back(), "showMoreGames()");
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(closes, 1);
}

TEST_F(MediationTest, ARewardedVideoPlaysByWeightElseByBackfillAndReportsItsResult)
{
    auto& lovin = native("AppLovin");
    auto& vungle = native("Vungle");
    constexpr const char* kRewarded = R"("incentivizedInterstitial")";
    load(document({network("applovin", kRewarded, R"("weight": 1)"),
                   network("vungle", kRewarded, R"("incentivizedInterstitialBackfill": 1)")}));
    const int& starts = count(kRKAdsWillStartVideo);
    std::vector<bool> results;
    const auto offer = [&] {
        ads().showIncentivizedOffer([&](bool rewarded) { results.push_back(rewarded); },
                                    kRKAdsIncentivizedInterstitialType);
    };

    // With no offer anywhere the first call only warns, and reports no result. The second finds
    // one at Vungle through the backfill. The third goes to AppLovin, whose weight comes before
    // the backfill although Vungle still has its offer.
    offer();
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());
    vungle.hasOffer = true;
    offer();
    lovin.hasOffer = true;
    offer();
    lovin.callbacks["start"]();
    lovin.reward(true);

    EXPECT_THAT(console, Contains("RKAds :: Warning :: No incentivized offer at the moment"));
    EXPECT_THAT(asked, ElementsAre("Vungle", "AppLovin"));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(starts, 1);
    EXPECT_THROW(ads().showIncentivizedOffer({}, "any"), std::runtime_error);
}

TEST_F(MediationTest, DebugModeShowsOnlyThePlaceholders)
{
    libraryConfig.configRK.debug = true;
    native("AdX", true);
    load(document({network("adx", R"("banner", "interstitial")", R"("weight": 1)")},
                  R"("configs": {"debug": true}, "types": {"interstitials": {"Home": {}}})"));
    const int& closes = count(kRKInterstitialClosedEvent);

    ads().setBannerAnchorPoint(RKAds::bottomCenter);
    // A banner of 320 by 50 hung by its bottom centre from here begins at (0, 430), so the tap at
    // (5, 435) lands just inside its corner.
    ads().setBannerPosition(160, 480);
    ads().showBanner();
    tap({5, 435});
    EXPECT_THAT(opened, ElementsAre("https://maker.example/"));
    EXPECT_FALSE(isCovered()) << "its own suspend hides the banner";

    ads().showInterstitial("Home");
    // Drops the request before the placeholder appears. The same wait after the next request does
    // bring it up, and the single close event shows that the dropped one posted none.
    ads().ignorePendingInterstitial();
    wait(2600);
    EXPECT_FALSE(isCovered());

    ads().showInterstitial("Home");
    wait(2600);
    tap(kCloseButton);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(isCovered());
    EXPECT_THAT(asked, ElementsAre());
}

} // namespace
} // namespace rk
