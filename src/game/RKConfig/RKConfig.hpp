// What this game tells the engine and the library.
#pragma once

#include "engine/display/Viewport.hpp"
#include "engine/host/BuildSettings.hpp"
#include "game/RKConfig/RKLocalNotificationsConfig.hpp"
#include "rkgamekit/LibraryConfig.hpp"
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"

#include <array>
#include <string_view>

namespace game {

/// Names the program, the folder of its resources and that of the player's files.
inline constexpr const char* kAppName = "gloop-groove";

/// Every setting that the game or the library reads: the hosts, ids and keys that a settings file may fill in. A row
/// for each row of the README's table.
// clang-format off
inline constexpr std::array<std::string_view, 41> kSettingKeys{
    "adsHost", "analyticsHost", "moreGamesHost", "promoHost", "registerHost", "shareHost",
    "likeAppLink", "likeWebUrl", "makerSiteUrl",
    "appstoreID", "androidBundle", "storeUrl", "amazonStoreHost",
    "propertyIdAndroid", "propertyIdIOS", "eventLogKeyAndroid", "eventLogKeyIOS", "appTrackerKey", "tagsGoogleId",
        "tagsAppleId",
    "socialAppId", "socialAppToken",
    "pushHost", "pushAppKey", "pushAppSecret", "pushLinkBaseUrl",
    "admobHost", "admobSecondHost", "admobTestPublisherId", "hereweadHost", "hereweadSiteUrl", "inmobiHost",
        "inmobiSandboxHost", "inmobiTestSiteId", "inneractiveHost", "jumpTapPublisherAlias", "madvertiseHost",
        "madvertiseTestToken", "smaatoPublisherId", "tapitHost", "tapitTestZone"};
// clang-format on

engine::ContentConfig contentConfig();
rk::LibraryConfig libraryConfig(const engine::BuildSettings& settings);
/// Where special offers would come from. The game sells nothing, so it does not hand this to the library.
rk::RKPromoConfig promoConfig(const engine::BuildSettings& settings);
/// The leaderboards of two modes of play. Levels keep their own scores, so no screen uses these.
rk::HighScoresConfig highScoresManagerConfig();

} // namespace game
