#include "rkgamekit/RKLibrary.hpp"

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
    , contents{engine, objects, screen, loader}

    , analytics(engine, config.configRK, platform, config.analytics)
    , tableToFile(engine.files, analytics)
    , settings(engine.runtime, tableToFile, config.settings)
    , version(engine.errors, engine.console, loader, settings, config.version)
    , nativeInfo(engine, platform)

    , registration(engine, settings, nativeInfo, config.registration.of(config.configRK.store),
                   [this] { engine.social().publishInstall(config.fb.appId); })
    , tags(engine, config.configRK.store, tableToFile, analytics, config.tags)
    , fb(engine, timer, settings, analytics, config.fb)
    , fbService(fb, tableToFile, notifications, analytics)
    , googlePlus(engine, config.configRK)
// clang-format on
{
    analytics.scheduleInstallCheck(settings);
    defineEarlierVersions(loader, {.trials = {settings, credits, engine.clock}});
    engine.scenes.resolver = [this](const std::string& name) { return loader.require<engine::SceneModule>(name); };
}

RKLibrary::~RKLibrary()
{
    // What is on the stage refers to the services, so it must not run once they are gone.
    engine.stage.content.removeChildren();
    engine.stage.panels.removeChildren();
    engine.scenes.resolver = nullptr;
}

} // namespace rk
