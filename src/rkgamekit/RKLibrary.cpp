/*
 * Builds the services a game works with, handing each the engine and the other services it needs.
 * Members are constructed in the order in which the class declares them, whatever order is written
 * here, so moving a service means moving its declaration as well. The constructor's body makes the
 * links that need finished services: it fills the loader with widgets and earlier versions, and
 * lets the engine find scenes through it. The destructor takes down what would otherwise reach
 * into services that are gone.
 */
#include "rkgamekit/RKLibrary.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/display/widgets/WidgetModules.hpp"
#include "rkgamekit/old/EarlierVersions.hpp"

namespace rk {

// One service to a line, in the order of loading.
// clang-format off
RKLibrary::RKLibrary(engine::Engine& appEngine, LibraryConfig libraryConfig)
    : engine(appEngine)
    , config(std::move(libraryConfig))

    , loader(engine.console, config.requireConfig)
    , screen(engine.viewport, engine.config.device)
    , platform(engine.config.device)
    , notifications(engine.console)
    , timer(engine.timers, engine.clock)
    , objects{timer, engine.transitions, notifications}
    , contents{engine.console, engine.fonts, objects, screen, loader}

    , util{engine, config.configRK}
    , sheets{engine, loader, screen}
    , loadingScreen{engine, screen, platform}
    , widget{engine, loader, sheets, config.configRK.libPath}
    , tweens{engine.runtime, engine.clock, engine.console}
    , style{{engine, loader, screen, timer, tweens, sheets, widget, audio}, config.configRKStyle}
    , skeletons{engine.runtime, engine.console, engine.files, objects, style}
    , ui{engine, screen, platform, config.configBitmapFonts}
    , mapScroll{engine}
    , bigMapScroll{engine, screen}

    , analytics(engine, config.configRK, platform, config.analytics)
    , tableToFile(engine.files, engine.console, analytics)
    , settings(engine.runtime, tableToFile, config.settings)
    , version(engine.errors, engine.console, loader, settings, config.version)
    , logger{engine.console, engine.files, config.configRK}
    , nativeInfo(engine, platform)

    , rating{engine, settings, analytics, config.configRK, config.rating}
    , purchases(engine.files, engine.console, tableToFile)
    , credits{engine.runtime, engine.console, tableToFile, config.credits}
    , adServices{engine, config.configRK, screen, platform, loader, notifications, timer, ui, nativeInfo}
    , ads{adServices, credits, config.ads}
    , moreGames{adServices, ads, analytics, config.moreGames}
    , audio{engine, platform, settings, notifications}

    , registration(engine, settings, nativeInfo, config.registration.of(config.configRK.store),
                   [this] { engine.social().publishInstall(config.fb.appId); })
    , products{{engine.runtime, engine.console, tableToFile, purchases, credits}, config.products}
    , shop{engine.alerts, notifications, analytics, products}
    , debug{engine, screen, timer}
    , backKeyListeners{engine.runtime, engine.console}
    , promo{engine, tableToFile, products, shop, config.configRKPromo}
    , tags(engine, config.configRK.store, tableToFile, analytics, config.tags)
    , fb(engine, timer, settings, analytics, config.fb)
    , fbService(fb, tableToFile, notifications, analytics)
    , googlePlus(engine, config.configRK)
    , localNotifications{engine.reminders, engine.clock, settings}
// clang-format on
{
    // The settings cannot be given to analytics when it is constructed: they need tableToFile,
    // which itself needs analytics. They are handed over here, once all three exist.
    analytics.scheduleInstallCheck(settings);
    // Uses the same libPath that widget was given above, so a change to one has to reach the
    // other.
    defineWidgetModules(loader, config.configRK.libPath,
                        {engine, screen, tweens, style, sheets, config.generalResourcesFolder});
    // The earlier versions are handed the services built above, such as settings, credits and
    // analytics, rather than a set made for them alone. This has to come after the initializers,
    // when all of those are ready.
    defineEarlierVersions(loader, {.trials = {settings, credits, engine.clock},
                                   .analyticsV1 = {engine, config.configRK, platform, config.analytics, analytics},
                                   .fbV1 = {engine, settings, config.fb},
                                   .fbV2 = {engine, timer, settings, analytics, config.fb},
                                   .productsDBV1 = {engine.runtime, engine.files, engine.console, credits, purchases},
                                   .style = {engine, loader, screen, timer, tweens, sheets, widget, audio},
                                   .configRKStyle = config.configRKStyle});
    // A scene's name is its path in the loader, so a scene must be defined there as a SceneModule
    // before the engine is asked for it. The lambda holds this library, which is why the
    // destructor has to clear it.
    engine.scenes.resolver = [this](const std::string& name) { return loader.require<engine::SceneModule>(name); };
}

// The body of a destructor runs before the members are destroyed, so the objects removed here can
// still use the services while they go. Afterwards the services are destroyed in the reverse of
// their order of declaration.
RKLibrary::~RKLibrary()
{
    // What is on the stage refers to the services, so it must not run once they are gone.
    engine.stage.content.removeChildren();
    // Panels are kept apart from the content, so emptying the one does not empty the other.
    engine.stage.panels.removeChildren();
    // The engine belongs to the host and outlives the library. A resolver left in place would call
    // into a loader that no longer exists.
    engine.scenes.resolver = nullptr;
}

} // namespace rk
