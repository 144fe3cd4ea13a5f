/*
 * Plants a credits file, lets the library start on it, and compares the balances with what the
 * file holds afterwards. The file has to be stored before the first use of lib() or balance(),
 * since that use starts the library.
 */
#include "rkgamekit/services/economy/EconomyTest.hpp"

namespace rk {
namespace {

using engine::Json;

struct RKCreditsTest : EconomyTest {
    Json file() { return saved(RKCredits::kFileName); }
};

TEST_F(RKCreditsTest, ConfiguredBalancesFillOnlyWhatTheFileLacks)
{
    const std::pair<const char*, Json> starts[] = {{"damaged", {{"coin", 10}}},
                                                   {"[1]", {{"coin", 10}}},
                                                   {R"({"coin":{}})", {{"coin", 10}}},
                                                   {R"({"coin":0,"gem":2})", {{"coin", 0}, {"gem", 2}}}};
    // A stored 0 counts as present and stays, while an object in place of a number is replaced by
    // the configured 10. Asking for an unknown credit adds no entry.
    for (const auto& [stored, expected] : starts) {
        store(RKCredits::kFileName, stored);
        EXPECT_EQ(balance("unknown"), 0);
        EXPECT_EQ(file(), expected);
        shutDown();
    }
}

TEST_F(RKCreditsTest, WithoutAConfigurationItWarnsAndWritesNothing)
{
    libraryConfig.credits.reset();
    lib();
    EXPECT_THAT(console, testing::Contains("WARNING : RKCredits : init - RKCreditsConfig not found!"));
    EXPECT_TRUE(file().is_null());
}

TEST_F(RKCreditsTest, BalancesMayBeStoredAsTextAndMayGoNegative)
{
    store(RKCredits::kFileName, R"({"coin":"5","gem":"many"})");
    // The text "5" counts as 5, and the default step of 1 makes it 6. "many" counts as 0, so
    // taking 2 leaves -2.
    EXPECT_EQ(lib().credits.addCredits("coin"), 6);
    EXPECT_EQ(lib().credits.removeCredits("gem", 2), -2);
    EXPECT_EQ(file(), Json({{"coin", 6}, {"gem", -2}}));
}

TEST_F(RKCreditsTest, UnsavedChangesReachTheFileWhenTheAppIsLeft)
{
    lib().credits.addCredits("coin", 5, SaveMode::noSave);
    EXPECT_EQ(file()["coin"], 10);
    engine().sendSystemEvent(engine::SystemEvent::suspend);
    EXPECT_EQ(file()["coin"], 15);
}

} // namespace
} // namespace rk
