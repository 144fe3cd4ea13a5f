/*
 * Writes particle documents into the documents folder and checks the emitters that
 * RKParticleLoader makes of them, or the null it returns. The loader takes its options by
 * reference and fills absent ones with defaults, which the tests read back from their own
 * variable. A separate test reads emitter parameters straight from JSON, without loader or stage.
 */
#include "rkgamekit/effects/RKParticleLoader.hpp"

#include "engine/Engine.hpp"
#include "support/LibraryTest.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace rk {
namespace {

class RKParticleLoaderTest : public test::LibraryTest {
protected:
    RKParticleLoader& loader()
    {
        if (!loader_)
            loader_.emplace(lib().tableToFile,
                            engine::EmitterServices{engine().runtime, engine().textures, engine().random});
        return *loader_;
    }

    void writeDocument(const std::string& name, const std::string& text)
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a loader reads it.
        std::ofstream(documents.path() / name) << text;
    }

    std::optional<RKParticleLoader> loader_;
};

TEST_F(RKParticleLoaderTest, TheFilesPictureAndNameLieUnderTheAssetFolderAndTheOptionsGainTheDefaults)
{
    writeDocument("sparks.json", R"({"textureFileName": "RKAssets/RKClose_button.png", "configName": "sparks",
                                     "rate": 20, "duration": 1, "lifeSpan": 0.5, "maxParticles": 50})");
    ParticleLoaderOptions options{
        .filePath = "sparks.json", .baseDir = engine::Directory::documents, .assetsPath = "assets/"};

    auto emitter = loader().newEmitter(options);

    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->parameters().textureFileName, "assets/RKAssets/RKClose_button.png");
    EXPECT_EQ(emitter->name(), "assets/sparks");

    auto& shown = stage().insert(std::move(emitter));
    wait(400);
    // 20 a second for 400 ms makes 8, none of them older than the life span of 0.5 s. Emission
    // ends at 1 s and the last particle by about 1.5 s, so at 1900 ms nothing is left.
    EXPECT_NEAR(static_cast<double>(shown.particleCount()), 8, 1);
    wait(1500);
    EXPECT_FALSE(shown.isEmitting());
    EXPECT_EQ(shown.particleCount(), 0U);

    ParticleLoaderOptions plain{.filePath = "sparks.json", .baseDir = engine::Directory::documents};
    ASSERT_NE(loader().newEmitter(plain), nullptr);
    EXPECT_EQ(plain.assetsPath, kParticleAssetsPath);

    ParticleLoaderOptions bare{.filePath = "sparks.json", .baseDir = engine::Directory::documents, .assetsPath = ""};
    EXPECT_EQ(loader().newEmitter(bare)->parameters().textureFileName, "RKAssets/RKClose_button.png");
}

TEST_F(RKParticleLoaderTest, AFileThatIsMissingOrNoObjectMakesNoEmitter)
{
    writeDocument("broken.json", "{not json");
    writeDocument("list.json", "[1, 2]");
    for (const char* name : {"missing.json", "broken.json", "list.json"}) {
        SCOPED_TRACE(name);
        ParticleLoaderOptions options{.filePath = name, .baseDir = engine::Directory::documents};
        EXPECT_EQ(loader().newEmitter(options), nullptr);
    }
    ParticleLoaderOptions withoutPath;
    // The defaults are filled in even when no emitter comes of it.
    EXPECT_EQ(loader().newEmitter(withoutPath), nullptr);
    EXPECT_EQ(withoutPath.baseDir, engine::Directory::resources);
}

TEST_F(RKParticleLoaderTest, ARateBeyondWhatFitsFillsTheEmitterAndTheFramesGoOn)
{
    struct Row {
        const char* parameters;
        std::size_t most;
    };
    // 1e300 exceeds every integer type, and 1e12 a second makes a billion in one millisecond. The
    // first row names no maximum and ends at 100, the second ends at 100,000 instead of the two
    // billion it asks for. The long life span keeps particles from dying meanwhile.
    for (const Row& row : {Row{R"({"rate": 1e300, "lifeSpan": 100})", 100},
                           Row{R"({"maxParticles": 2000000000, "rate": 1e12, "lifeSpan": 100})", 100'000}}) {
        SCOPED_TRACE(row.parameters);
        writeDocument("flood.json", row.parameters);
        ParticleLoaderOptions options{.filePath = "flood.json", .baseDir = engine::Directory::documents};
        auto& shown = stage().insert(loader().newEmitter(options));
        wait(3 * test::kFrame);
        EXPECT_EQ(shown.particleCount(), row.most);
    }
}

TEST(EmitterParametersTest, ValuesOfTheWrongKindCountAsAbsent)
{
    // Text, null and a negative life span leave the default. Two colour components leave alpha at
    // 1, a component of 2 is cut to 1, the number 1 does not count as true, and a negative rate
    // reads as 100.
    const auto read = engine::EmitterParameters::fromJson(engine::json::parse(
        R"({"maxParticles": "many", "lifeSpan": -2, "speed": null, "startColor": [1, 0], "endColor": [0, 0.5, 2, 1],
            "additive": 1, "gravityY": 98, "rate": -5})"));
    const engine::EmitterParameters defaults;
    EXPECT_EQ(read.maxParticles, defaults.maxParticles);
    EXPECT_EQ(read.lifeSpan, defaults.lifeSpan);
    EXPECT_EQ(read.speed, defaults.speed);
    EXPECT_EQ(read.startColor.a, 1);
    EXPECT_EQ(read.endColor.b, 1);
    EXPECT_FALSE(read.additive);
    EXPECT_EQ(read.gravity.y, 98);
    EXPECT_EQ(read.rate, 100);
}

} // namespace
} // namespace rk
