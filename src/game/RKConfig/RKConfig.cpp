#include "game/RKConfig/RKConfig.hpp"

namespace game {

engine::ContentConfig contentConfig()
{
    return {.size = {320, 480},
            .maxVisibleSize = {384, 568},
            .fps = 60,
            .imageSuffixes = {{.suffix = "-ipad", .fromScale = 1.5, .factor = 2},
                              {.suffix = "-ipadhd", .fromScale = 4, .factor = 4}}};
}

rk::LibraryConfig libraryConfig(const engine::BuildSettings& settings)
{
    rk::LibraryConfig config;
    config.configRK = {.store = rk::RKStore::google,
                       .appstoreID = settings.get("appstoreID"),
                       .androidBundle = settings.get("androidBundle")};
    config.requireConfig = {{"widget", "rkgamekit.widgets.widget"}};
    return config;
}

} // namespace game
