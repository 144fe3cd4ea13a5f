// The library's services for one app. They are made in the order in which they stand here, from what the constructor
// in RKLibrary.cpp hands each, and each does its work of loading (reading a file, asking a server) in its constructor.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/LibraryConfig.hpp"
#include "rkgamekit/ads/RKAds.hpp"
#include "rkgamekit/ads/RKMoreGames.hpp"
#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/core/analytics/RKNativeInfo.hpp"
#include "rkgamekit/core/analytics/RKRegister.hpp"
#include "rkgamekit/core/analytics/RKTagsManager.hpp"
#include "rkgamekit/core/audio/RKAudio.hpp"
#include "rkgamekit/core/contents/RKBackKeyListeners.hpp"
#include "rkgamekit/core/contents/RKContentStack.hpp"
#include "rkgamekit/core/debug/RKDebug.hpp"
#include "rkgamekit/core/debug/RKLogger.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"
#include "rkgamekit/core/stores/RKVersion.hpp"
#include "rkgamekit/core/time/RKTimer.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/core/util/RKUtil.hpp"
#include "rkgamekit/display/RKLoadingScreen.hpp"
#include "rkgamekit/display/buttons/WidgetLibrary.hpp"
#include "rkgamekit/display/maps/RKBigMapScroll.hpp"
#include "rkgamekit/display/maps/RKMapScroll.hpp"
#include "rkgamekit/display/older/RKUI.hpp"
#include "rkgamekit/display/skeleton/SkeletonServices.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"
#include "rkgamekit/services/economy/RKCredits.hpp"
#include "rkgamekit/services/economy/RKProducts.hpp"
#include "rkgamekit/services/economy/RKPromo.hpp"
#include "rkgamekit/services/economy/RKShop.hpp"
#include "rkgamekit/services/prompts/RKLocalNotifications.hpp"
#include "rkgamekit/services/prompts/RKRating.hpp"
#include "rkgamekit/services/social/RKFBService.hpp"
#include "rkgamekit/services/social/RKGooglePlus.hpp"

namespace rk {

class RKAchievementsManager;

class RKLibrary {
public:
    RKLibrary(engine::Engine& appEngine, LibraryConfig libraryConfig);
    RKLibrary(const RKLibrary&) = delete;
    RKLibrary& operator=(const RKLibrary&) = delete;
    ~RKLibrary();

    engine::Engine& engine;
    const LibraryConfig config;

    // What does nothing as it loads, and nearly everything else stands on.
    RKRequire loader;
    const RKScreenDimensions screen;
    const Platform platform;
    RKNotification notifications;
    RKTimer timer;
    const GameObjectServices objects;
    const ContentServices contents;

    // Helpers, sheets, tweens and styles.
    RKUtil util;
    Sheets sheets;
    RKLoadingScreen loadingScreen;
    WidgetLibrary widget;
    RKTransitionImproved tweens;
    RKStyle style;
    SkeletonServices skeletons;
    RKUI ui;
    /// Each flings one of its maps at a time.
    RKMapScroll mapScroll;
    RKBigMapScroll bigMapScroll;

    // Analytics and the stores.
    RKAnalytics analytics;
    RKTableToFile tableToFile;
    RKSettingsFile settings;
    RKVersion version;
    RKLogger logger;
    RKNativeInfo nativeInfo;

    // Rating, credits, ads and sound.
    RKRating rating;
    /// Finishes a purchase that a killed run left, before the credits and the products read their files.
    PurchaseJournal purchases;
    RKCredits credits;
    const AdServices adServices;
    RKAds ads;
    RKMoreGames moreGames;
    RKAudio audio;

    // Registration, the shop and the rest.
    RKRegister registration;
    RKProducts products;
    RKShop shop;
    RKDebug debug;
    RKBackKeyListeners backKeyListeners;
    RKPromo promo;
    RKTagsManager tags;
    RKFB fb;
    /// Inactive until the app starts it.
    RKFBService fbService;
    RKGooglePlus googlePlus;
    RKLocalNotifications localNotifications;
    /// The latest achievements manager that a game made, if it lives.
    engine::Weak<RKAchievementsManager> achievementsManager;
};

} // namespace rk
