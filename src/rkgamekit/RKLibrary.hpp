// The library's services for one app. They are made in the order in which they stand here, and each does its work of
// loading (reading a file, asking a server) in its constructor.
#pragma once

#include "engine/Engine.hpp"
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
    RKUtil util{engine, config.configRK};
    Sheets sheets{engine, loader, screen};
    RKLoadingScreen loadingScreen{engine, screen, platform};
    WidgetLibrary widget{engine, loader, sheets, config.configRK.libPath};
    RKTransitionImproved tweens{engine.runtime, engine.clock, engine.console};
    RKStyle style{{engine, loader, screen, timer, tweens, sheets, widget, audio}, config.configRKStyle};
    SkeletonServices skeletons{engine, objects, style};
    RKUI ui{engine, screen, platform, config.configBitmapFonts};

    // Analytics and the stores.
    RKAnalytics analytics;
    RKTableToFile tableToFile;
    RKSettingsFile settings;
    RKVersion version;
    RKLogger logger{engine.console, engine.files, config.configRK};
    RKNativeInfo nativeInfo;

    // Rating, credits, ads and sound.
    RKRating rating{engine, settings, analytics, config.configRK, config.rating};
    RKCredits credits{engine.runtime, engine.console, tableToFile, config.credits};
    const AdServices adServices{engine,        config.configRK, screen, platform,  loader,
                                notifications, timer,           ui,     nativeInfo};
    RKAds ads{adServices, credits, config.ads};
    RKMoreGames moreGames{adServices, ads, analytics, config.moreGames};
    RKAudio audio{engine, platform, settings, notifications};

    // Registration, the shop and the rest.
    RKRegister registration;
    RKProducts products{engine.runtime, tableToFile, credits, config.products};
    RKShop shop{engine.alerts, notifications, analytics, products};
    RKDebug debug{engine, screen, timer};
    RKBackKeyListeners backKeyListeners{engine.runtime, engine.console};
    RKPromo promo{engine, tableToFile, products, shop, config.configRKPromo};
    RKTagsManager tags;
    RKFB fb;
    /// Inactive until the app starts it.
    RKFBService fbService;
    RKGooglePlus googlePlus;
    RKLocalNotifications localNotifications{engine.reminders, engine.clock, settings};
};

} // namespace rk
