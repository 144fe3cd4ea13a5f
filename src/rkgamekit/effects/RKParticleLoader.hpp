// Makes one of the engine's own emitters from a JSON parameter file among the app's files. The file's picture and
// name are paths under the particle folder; every other field is the engine emitter's (see engine/display/Emitter).
//
//     rk::ParticleLoaderOptions options{.filePath = "assets/Particles/bubbles.json"};
//     if (auto bubbles = loader.newEmitter(options))
//         scene.insert(std::move(bubbles));
#pragma once

#include "engine/display/Emitter.hpp"
#include "engine/files/Files.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rk {

inline constexpr const char* kParticleAssetsPath = "assets/Particles/";

/// Completed in place: after a call it holds the defaults of what it lacked.
struct ParticleLoaderOptions {
    /// Relative to `baseDir`; without it, the store's default file.
    std::optional<std::string> filePath;
    std::optional<engine::Directory> baseDir;
    /// Put before the file's picture and name.
    std::optional<std::string> assetsPath;
};

class RKParticleLoader {
public:
    RKParticleLoader(RKTableToFile& files, engine::EmitterServices emitters) : files_(files), emitters_(emitters) {}

    /// Null when the file is missing or no JSON object.
    std::unique_ptr<engine::Emitter> newEmitter(ParticleLoaderOptions& options);

private:
    RKTableToFile& files_;
    engine::EmitterServices emitters_;
};

} // namespace rk
