/*
 * Fills in the records that set up the engine and the library for this game. Texts, counts and
 * paths are fixed here, while hosts, ids and keys are looked up by name in the build settings.
 * Some names must agree between sections, or between a section and other files, and since they are
 * plain strings the compiler does not notice a mismatch.
 */
#include "game/RKConfig/RKConfig.hpp"

#include "game/RKConfig/RKStyleConfig.hpp"

namespace game {

engine::ContentConfig contentConfig()
{
    // Up to 64 units more in width and 88 in height than the nominal 320 by 480 may be visible.
    // The suffixes go by scale: 2 lies past 1.5 but short of 4, which points to the "-ipad"
    // pictures of twice the size.
    return {.size = {320, 480},
            .maxVisibleSize = {384, 568},
            .fps = 60,
            .imageSuffixes = {{.suffix = "-ipad", .fromScale = 1.5, .factor = 2},
                              {.suffix = "-ipadhd", .fromScale = 4, .factor = 4}}};
}

rk::LibraryConfig libraryConfig(const engine::BuildSettings& settings)
{
    // Starts from the library's own defaults; a section that is not assigned below keeps them.
    rk::LibraryConfig config;
    config.configRK = {.store = rk::RKStore::google,
                       .appstoreID = settings.get("appstoreID"),
                       .androidBundle = settings.get("androidBundle")};
    config.requireConfig = {{"widget", "rkgamekit.widgets.widget"}};
    config.configRKStyle = configRKStyle();

    config.analytics = {
        .url = settings.address("analyticsHost", "/json/gloopgroove.json"),
        .propertyId = {{.android = settings.get("propertyIdAndroid"), .iOS = settings.get("propertyIdIOS")}},
        .flurry = {{.android = settings.get("eventLogKeyAndroid"), .iOS = settings.get("eventLogKeyIOS")}}};
    // The same key as kPlayCountKey in Constants.hpp and as the custom event of the rating below.
    // All three must change together.
    config.settings = {{"PlayCount", 0}};
    // The description has three places for whole numbers, which must be supplied in this order:
    // points, pack, level.
    config.fb = {
        .appId = settings.get("socialAppId"),
        .shareLevelWin = {{"name", "Gloop Groove"},
                          {"caption", "Free Game for iPhone, iPad and Android"},
                          {"link", settings.address("shareHost", "/redirect-gloopgroove")},
                          {"description", "You scored %d points on Gloop Groove's Pack %d Level %d! Come groove too! "
                                          "Available for FREE on the App Store and on Google Play."}}};
    config.version = {.version = 1};
    config.rating = {.title = "Rate Gloop Groove",
                     .message =
                         "If you enjoy playing Gloop Groove please support us by taking a minute to rate it. Thanks!",
                     .rateButton = "Lets do it!",
                     .rateLaterButton = "Not now.",
                     .rateCancelButton = "No, thanks.",
                     .daysToPrompt = 2,
                     .customEvents = {{"PlayCount", {6}}},
                     .amazonStoreUrl = settings.address("amazonStoreHost", "/gp/mas/dl/android")};
    // The ads section names this credit again as noAdsCredit, so the two strings must match. It
    // starts at 0.
    config.credits = rk::RKCreditsConfig{{"kCreditNoAds", 0}};
    config.ads = {.url = {.android = settings.address("adsHost", "/ads/gloopgroove-ads-and.json"),
                          .iOS = settings.address("adsHost", "/ads/gloopgroove-ads-ios.json"),
                          .amazon = settings.address("adsHost", "/ads/gloopgroove-ads-amz.json")},
                  .noAdsCredit = "kCreditNoAds"};
    config.moreGames = {.url = settings.address("moreGamesHost", "/?from=gloop-groove")};
    config.registration = {.android = settings.address("registerHost", "/gloopgrooveand-register"),
                           .iOS = settings.address("registerHost", "/gloopgroove-register"),
                           .amazon = settings.address("registerHost", "/gloopgrooveamz-register")};
    // One file for the game constants and one for each pack. loadLevelConfig and loadGameConstants
    // throw when neither the current nor the default table can be played, so a new row in kPacks
    // needs its defaults listed here as well.
    config.tags = {.googleId = settings.get("tagsGoogleId"),
                   .appleId = settings.get("tagsAppleId"),
                   .fileList = {"assets/DefaultTagsData/GameConstants.json", "assets/DefaultTagsData/Pack1Config.json",
                                "assets/DefaultTagsData/Pack2Config.json", "assets/DefaultTagsData/Pack3Config.json",
                                "assets/DefaultTagsData/Pack4Config.json", "assets/DefaultTagsData/Pack5Config.json"}};
    return config;
}

rk::RKPromoConfig promoConfig(const engine::BuildSettings& settings)
{
    return {.url = settings.address("promoHost", "/promotions/promo-iap-gloopgroove.json")};
}

rk::HighScoresConfig highScoresManagerConfig()
{
    // These categories give a leaderboard but no sort order, which stays at the library's default;
    // levelEntry asks for a descending one.
    return {
        .categories = {
            {"kHighScoreCategoryClassic", {.leaderboard = rk::Leaderboard{"kLeaderboardClassicHighScores"}}},
            {"kHighScoreCategoryTimeAttack", {.leaderboard = rk::Leaderboard{"kLeaderboardTimeAttackHighScores"}}}}};
}

} // namespace game
