/*
 * Restarts the library again and again over one settings file and checks which operations run and
 * which version number is left in the file. `step` builds operations that write their name into
 * `ran`, and `start` shuts the library down, changes the configuration and starts it again. The
 * fixture at index i takes the version from i to i + 1, so the stored number also says where the
 * next run goes on.
 */
#include "rkgamekit/core/stores/RKVersion.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct RKVersionTest : test::LibraryTest {
    DataOperation step(std::string name, bool works = true)
    {
        // The name and the result are copied into the operation, which is called long after `step`
        // has returned; `ran` is reached through `this`.
        return [this, name, works](RKSettingsFile&) {
            ran.push_back(name);
            return works;
        };
    }

    /// Starts the library with that configuration, and gives the version that is then in the file.
    engine::Json start(RKVersionConfig version)
    {
        // The configuration is replaced between the two runs, and `lib()` is called here for its
        // effect of starting the next one.
        shutDown();
        libraryConfig.version = std::move(version);
        lib();
        return savedSettings()[kRKVersionNumber];
    }

    std::vector<std::string> ran;
};

TEST_F(RKVersionTest, AFirstRunSetsUpOnceAndRunsNoFixture)
{
    // Settings without a version number count as a first run, even if they hold other values.
    storeSettings({{"PlayCount", 3}});
    const RKVersionConfig version{.version = 2,
                                  .fixtures = {step("1"), step("2")},
                                  .initialSetup = {ModuleOperation{"Missing", "init"}, step("setup")}};

    EXPECT_EQ(start(version), 2);
    EXPECT_EQ(start(version), 2);

    EXPECT_THAT(ran, ElementsAre("setup"));
}

TEST_F(RKVersionTest, FixturesRunInOrderAndResumeAtTheOneThatFailed)
{
    start({.version = 1});

    // Version 1 skips "1", "2" leads to 2, the empty fixture counts as done and leads to 3, and
    // "4" fails, so 3 is kept and "5" is not tried.
    EXPECT_EQ(start({.version = 6, .fixtures = {step("1"), step("2"), {}, step("4", false), step("5")}}), 3);
    EXPECT_THAT(console, Contains("WARNING : RKVersion : forwardToVersion - failed when running fixture #4! "
                                  "(current version: 3)"));
    EXPECT_EQ(start({.version = 6, .fixtures = {step("1"), step("2"), {}, step("4 again"), step("5")}}), 6);

    EXPECT_THAT(ran, ElementsAre("2", "4", "4 again", "5"));
}

TEST_F(RKVersionTest, AFixtureThatThrowsKeepsTheVersionsBeforeItAndLetsTheAppStart)
{
    start({.version = 0});
    const DataOperation crash = [](RKSettingsFile&) -> bool { throw engine::Error("crash"); };

    EXPECT_EQ(start({.version = 2, .fixtures = {step("1"), crash}}), 1);

    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("crash"));
}

TEST_F(RKVersionTest, AnOlderBuildLeavesTheVersionAlone)
{
    start({.version = 3});

    EXPECT_EQ(start({.version = 2}), 3);
    EXPECT_THAT(console,
                Contains("WARNING : RKVersion : forwardToVersion - update version is older that current version!"));
}

TEST_F(RKVersionTest, AFixtureMayNameAnOperationOfAModule)
{
    lib().loader.defineValue("Fixtures", DataModule{{"up", step("up")}});

    EXPECT_TRUE(lib().version.loadFixture(ModuleOperation{"Fixtures", "up"}));
    EXPECT_THAT(ran, ElementsAre("up"));
    EXPECT_THROW(lib().version.loadFixture(ModuleOperation{"Fixtures", "down"}), engine::Error);
}

} // namespace
} // namespace rk
