/*
 * Reads a parameter table, puts the assets path before its two file references and builds the
 * emitter from the result.
 */
#include "rkgamekit/effects/RKParticleLoader.hpp"

#include <nlohmann/json.hpp>

namespace rk {

std::unique_ptr<engine::Emitter> RKParticleLoader::newEmitter(ParticleLoaderOptions& options)
{
    if (!options.baseDir)
        options.baseDir = engine::Directory::resources;
    if (!options.assetsPath)
        options.assetsPath = kParticleAssetsPath;

    engine::Json table = files_.read(options.filePath.value_or(kDefaultDataFile), *options.baseDir);
    if (!table.is_object())
        return nullptr;
    // Plain joining, so `assetsPath` must end in a slash: "assets/Particles/" and "bubble.png"
    // give "assets/Particles/bubble.png". A missing field stays missing.
    for (const char* reference : {"configName", "textureFileName"})
        if (const auto path = engine::json::stringAt(table, reference))
            table[reference] = *options.assetsPath + *path;
    return std::make_unique<engine::Emitter>(emitters_, engine::EmitterParameters::fromJson(table));
}

} // namespace rk
