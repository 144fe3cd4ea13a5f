#include "rkgamekit/core/stores/RKSettingsDB.hpp"

#include "rkgamekit/core/stores/RKDB.hpp"
#include "support/EngineTest.hpp"

namespace rk {
namespace {

constexpr const char* kMissingKeyMessage = "ERROR: [RKSettings DB] Key: {} not found. Verify config file.";

struct RKSettingsDBTest : test::EngineTest {
    RKSettingsDB& settings(bool debug = false)
    {
        if (!settings_) {
            db_.emplace(RKDB(engine().files, engine().console).path());
            settings_.emplace(RKSettingsDBServices{engine().runtime, engine().console, *db_, debug}, configRKSettings);
        }
        return *settings_;
    }

    /// Another start of the app, on the same file.
    void restart()
    {
        settings_.reset();
        db_.reset();
    }

    std::vector<RKSettingsDBEntry> configRKSettings{{"music", "true"}, {"name", "it's \"me\""}};

private:
    std::optional<engine::db::Database> db_;
    std::optional<RKSettingsDB> settings_;
};

TEST_F(RKSettingsDBTest, AValueSavedOverItsDefaultOutlivesTheNextStart)
{
    EXPECT_EQ(settings().load("music"), "true");
    settings().save("music", "false");
    settings().save("name", "O'Neil; DROP TABLE settings");

    restart();
    configRKSettings.push_back({"sound", "1"});

    EXPECT_EQ(settings().load("music"), "false");
    EXPECT_EQ(settings().load("name"), "O'Neil; DROP TABLE settings");
    EXPECT_EQ(settings().load("sound"), "1");
    EXPECT_TRUE(console.empty());
}

TEST_F(RKSettingsDBTest, AKeyThatIsNotConfiguredIsNeitherSavedNorFound)
{
    settings().save("other", "1");
    EXPECT_TRUE(console.empty());

    EXPECT_EQ(settings().load("other"), std::nullopt);
    EXPECT_EQ(console, std::vector<std::string>{fmt::format(kMissingKeyMessage, "other")});
}

TEST_F(RKSettingsDBTest, ADebugBuildAlsoReportsAMissingKeyOnSave)
{
    settings(true).save("other", "1");
    settings().save("music", "0");

    EXPECT_EQ(console, std::vector<std::string>{fmt::format(kMissingKeyMessage, "other")});
}

TEST_F(RKSettingsDBTest, TheConnectionClosesWhenTheAppExits)
{
    settings().save("music", "false");
    engine().sendSystemEvent(engine::SystemEvent::exit);

    EXPECT_EQ(settings().load("music"), std::nullopt);
    restart();
    EXPECT_EQ(settings().load("music"), "false");
}

TEST_F(RKSettingsDBTest, TheDatabaseLiesInTheDocumentsAndADefaultOneCanBeInstalled)
{
    const RKDB rkdb(engine().files, engine().console);
    EXPECT_EQ(rkdb.path(), documents.path() / "data.db");
    settings().save("music", "false");

    {
        engine::db::Database shipped(documents.path() / "shipped.db");
        shipped.run("CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT)");
        shipped.run("INSERT INTO settings VALUES ('music', 'shipped')");
    }
    restart();
    EXPECT_EQ(rkdb.copyDefaultDB(engine::Directory::documents, "shipped.db"), CopyResult::copied);

    EXPECT_EQ(settings().load("music"), "shipped");
    EXPECT_EQ(settings().load("name"), "it's \"me\"");
}

TEST(RKDBValues, FlagsAndRecordsComeBackFromTheirText)
{
    using engine::db::Codec;
    for (const auto& [text, flag] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"TRUE", true}, {"True", true}, {"false", false}, {"yes", false}, {"", false}})
        EXPECT_EQ(Codec<bool>::load(text), flag) << text;
    EXPECT_FALSE(Codec<bool>::load(std::int64_t{1}));
    EXPECT_EQ(Codec<bool>::store(true), engine::db::Value("true"));

    using Lists = Serializable<std::vector<int>>;
    EXPECT_EQ(Lists::load(Lists::store({1, 2, 3})), (std::vector<int>{1, 2, 3}));
    for (const engine::db::Value& junk : std::vector<engine::db::Value>{"[1,", "{\"a\": 1}", "\"x\"", std::int64_t{4}})
        EXPECT_EQ(Lists::load(junk), std::vector<int>());
}

} // namespace
} // namespace rk
