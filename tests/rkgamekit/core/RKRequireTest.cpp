/*
 * Checks how the loader turns a requested name into a module, how it reports failures on the
 * console, and how strings are split.
 */
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using testing::ElementsAre;
using RKRequireTest = test::LibraryTest;

TEST_F(RKRequireTest, FollowsRedirectsAndVersions)
{
    // A target with a folder replaces the whole path, while a bare target replaces only the last
    // part: "here.bare" becomes "here.other".
    libraryConfig.requireConfig = {{"short", "lib.long"}, {"bare", "other"}};
    // Each module's value is its own path, so the result shows which one was loaded.
    for (const char* path :
         {"lib.long", "here.other", "lib.Client", "rkgamekit.old.Client-v2", "rkgamekit.old.short-v1"})
        lib().loader.defineValue<std::string>(path, path);

    // A versioned name goes to the old folder without being redirected. Where that version does
    // not exist, the unversioned module is loaded with one complaint.
    const std::tuple<const char*, const char*, std::size_t> requests[] = {
        {"short", "lib.long", 0},
        {"any.folder.short", "lib.long", 0},
        {"here.bare", "here.other", 0},
        {"short-v1", "rkgamekit.old.short-v1", 0},
        {"lib.Client-v2", "rkgamekit.old.Client-v2", 0},
        {"lib.Client-v3", "lib.Client", 1}};
    for (const auto& [name, loaded, complaints] : requests) {
        console.clear();
        EXPECT_THAT(lib().loader.require<std::string>(name), testing::Pointee(std::string(loaded)));
        EXPECT_EQ(console.size(), complaints) << name;
    }
}

TEST_F(RKRequireTest, MakesAModuleOnceAndNeverThrows)
{
    RKRequire& loader = lib().loader;
    int runs = 0;
    loader.define("counted", [&] { return std::make_shared<int>(++runs); });
    loader.define("broken", []() -> Module { throw std::runtime_error("no luck"); });
    // While its own factory runs, the module is not yet available, so the inner require gives
    // nothing and the value is false instead of an endless recursion.
    loader.define("loop", [&] { return std::make_shared<bool>(bool(loader.require("loop"))); });
    console.clear();

    EXPECT_EQ(loader.require<int>("counted"), loader.resolve("counted").as<int>());
    EXPECT_EQ(runs, 1);
    // Asking for a module as another type gives null.
    EXPECT_EQ(loader.require<double>("counted"), nullptr);

    EXPECT_FALSE(loader.require("broken"));
    EXPECT_FALSE(loader.require("gone"));
    // Each failed require prints its message twice.
    EXPECT_THAT(console, ElementsAre("no luck", "no luck", "module 'gone' not found", "module 'gone' not found"));
    EXPECT_THAT(loader.require<bool>("loop"), testing::Pointee(false));
}

TEST(StringSplitTest, DropsEmptyPiecesOnlyAtTheEnds)
{
    EXPECT_THAT(stringSplit(".a..b.", "."), ElementsAre("a", "", "b"));
    EXPECT_THAT(stringSplit("plain", ", "), ElementsAre("plain"));
    EXPECT_THAT(stringSplit("", "."), ElementsAre());
}

} // namespace
} // namespace rk
