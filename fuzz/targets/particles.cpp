// The particle parameter files: the emitter that the loader makes from a file of the documents, shown on the stage
// for two seconds of frames.
#include "engine/Engine.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/effects/RKParticleLoader.hpp"
#include "support/FuzzSession.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Session session;
    fuzz::writeFile(session.documents(), "fuzzed.json", std::string_view(reinterpret_cast<const char*>(data), size));
    rk::RKLibrary library(session.engine(), {});
    engine::Engine& engine = session.engine();
    rk::RKParticleLoader loader(library.tableToFile, {engine.runtime, engine.textures, engine.random});
    rk::ParticleLoaderOptions options{
        .filePath = "fuzzed.json", .baseDir = engine::Directory::documents, .assetsPath = "assets/"};
    if (auto emitter = loader.newEmitter(options)) {
        auto& shown = engine.stage.content.insert(std::move(emitter));
        session.frames(60);
        shown.stop();
        session.frames(60);
    }
    return 0;
}
