/*
 * Checks the settings that are kept in a SQLite database: defaults, saved values, damaged files
 * and the installing of a shipped database. The fixture opens the database and the store on the
 * first call to settings() and keeps them until restart(), which stands for a new start of the app
 * on the same file. Tests that change the file by hand do so between a restart and the next call
 * to settings(), while no connection of the fixture is open. What the store reports is read from
 * the console.
 */
#include "rkgamekit/core/stores/RKSettingsDB.hpp"

#include "rkgamekit/core/stores/RKDB.hpp"
#include "support/EngineTest.hpp"
#include "support/KillHarness.hpp"

#include <fstream>

namespace rk {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kMissingKeyMessage = "ERROR: [RKSettings DB] Key: {} not found. Verify config file.";

// A file that cannot be opened gives an empty string, which isHotJournal then rejects by its size.
std::string bytesOf(const std::filesystem::path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The stream is a temporary, so the bytes are flushed and the file is closed before the function
// returns.
void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// A journal that the next connection plays back into its file, as a run killed in the middle of a write leaves it:
/// it begins with the journal's mark, and the count of old pages that follows it is not zero.
bool isHotJournal(const std::filesystem::path& file)
{
    static const std::string kJournalMark{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};
    constexpr std::size_t kPageCountEnd = 12;
    const std::string journal = bytesOf(file.string() + "-journal");
    // The search starts behind the mark, at byte 8, and a count that is not zero has a byte other
    // than zero among bytes 8 to 11. A count of 3, stored as 0 0 0 3, is found at 11, which is
    // below 12; zeros up to the end give npos, which is not.
    return journal.size() >= kPageCountEnd && journal.starts_with(kJournalMark) &&
           journal.find_first_not_of('\0', kJournalMark.size()) < kPageCountEnd;
}

// The connection closes on return, so the file is complete when a test copies it.
void makeShippedDatabase(const std::filesystem::path& file)
{
    engine::db::Database shipped(file);
    shipped.run("CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT)");
    shipped.run("INSERT INTO settings VALUES ('music', 'shipped')");
}

struct RKSettingsDBTest : test::EngineTest {
    // The debug flag and configRKSettings count when the store is created. Later calls return the
    // same store whatever they pass, so a change to either needs a restart first.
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
        // The store works on the database that it was given, so it goes first. The order of the
        // two members below gives the same order on destruction.
        settings_.reset();
        db_.reset();
    }

    std::filesystem::path file() const { return documents.path() / RKDB::kFileName; }

    // The quotes in the second default, like the SQL in a value saved below, must come back as
    // plain text.
    std::vector<RKSettingsDBEntry> configRKSettings{{"music", "true"}, {"name", "it's \"me\""}};

private:
    std::optional<engine::db::Database> db_;
    std::optional<RKSettingsDB> settings_;
};

TEST_F(RKSettingsDBTest, AValueSavedOverItsDefaultOutlivesTheNextStart)
{
    EXPECT_EQ(settings().load("music"), "true");
    EXPECT_TRUE(settings().save("music", "false"));
    EXPECT_TRUE(settings().save("name", "O'Neil; DROP TABLE settings"));

    restart();
    // A key that is added to the configuration later gets its default although the database
    // already exists.
    configRKSettings.push_back({"sound", "1"});

    EXPECT_EQ(settings().load("music"), "false");
    EXPECT_EQ(settings().load("name"), "O'Neil; DROP TABLE settings");
    EXPECT_EQ(settings().load("sound"), "1");
    EXPECT_TRUE(console.empty());
}

TEST_F(RKSettingsDBTest, AKeyThatIsNotConfiguredIsNeitherSavedNorFound)
{
    EXPECT_FALSE(settings().save("other", "1"));
    EXPECT_TRUE(console.empty());

    // Loading reports the missing key in any build, while saving, as above, reports it with the
    // debug flag alone.
    EXPECT_EQ(settings().load("other"), std::nullopt);
    EXPECT_EQ(console, std::vector<std::string>{fmt::format(kMissingKeyMessage, "other")});
}

TEST_F(RKSettingsDBTest, ADebugBuildAlsoReportsAMissingKeyOnSave)
{
    // This call creates the store, so the flag also holds for the next line, where a save that
    // succeeds stays silent.
    settings(true).save("other", "1");
    settings().save("music", "0");

    EXPECT_EQ(console, std::vector<std::string>{fmt::format(kMissingKeyMessage, "other")});
}

TEST_F(RKSettingsDBTest, ADamagedFileIsReportedOnceAsUnreadableAndKeptAsItIs)
{
    settings().save("name", "Bo");
    // Closes the connection before the bytes are taken and cut into the damaged versions.
    restart();
    const std::string stored = bytesOf(file());
    const struct {
        const char* damage;
        std::string bytes;
        const char* databaseSays;
    } cases[]{{"zeroed", std::string(stored.size(), '\0'), "file is not a database"},
              {"cut in half", stored.substr(0, stored.size() / 2), "database disk image is malformed"},
              {"cut in its header", stored.substr(0, 40), "database disk image is malformed"}};

    for (const auto& [damage, bytes, databaseSays] : cases) {
        writeBytes(file(), bytes);
        console.clear();
        // Two loads and a save share one report that the file cannot be read, and the save adds
        // its own line. The loads return nothing, not even the configured default, so a caller can
        // tell this from a setting that was never saved.
        EXPECT_EQ(settings().load("music"), std::nullopt) << damage;
        EXPECT_EQ(settings().load("name"), std::nullopt) << damage;
        EXPECT_FALSE(settings().save("music", "false")) << damage;

        EXPECT_THAT(console, testing::ElementsAre(AllOf(HasSubstr("cannot be read"), HasSubstr(file().string()),
                                                        HasSubstr(databaseSays)),
                                                  AllOf(HasSubstr("music"), HasSubstr("not saved"))))
            << damage;
        EXPECT_EQ(bytesOf(file()), bytes) << damage;
        // Closes the connection before the next case writes its bytes into the same file.
        restart();
    }
}

TEST_F(RKSettingsDBTest, TheConnectionClosesWhenTheAppExitsAndThenRefusesWithoutLosingTheFile)
{
    settings().save("music", "false");
    // The exit event closes the connection while the store lives on, so later calls are refused,
    // and the "false" saved before is what the next start finds.
    engine().sendSystemEvent(engine::SystemEvent::exit);

    EXPECT_EQ(settings().load("music"), std::nullopt);
    EXPECT_FALSE(settings().save("music", "true"));
    EXPECT_THAT(console, testing::ElementsAre(AllOf(HasSubstr("cannot be read"), HasSubstr("closed")),
                                              AllOf(HasSubstr("music"), HasSubstr("not saved"))));
    restart();
    EXPECT_EQ(settings().load("music"), "false");
}

TEST_F(RKSettingsDBTest, TheDatabaseLiesInTheDocumentsAndADefaultOneCanBeInstalled)
{
    const RKDB rkdb(engine().files, engine().console);
    EXPECT_EQ(rkdb.path(), documents.path() / "data.db");
    settings().save("music", "false");

    {
        // The inner scope closes the shipped database before it is copied, and the restart after
        // it closes the one that is replaced.
        engine::db::Database shipped(documents.path() / "shipped.db");
        shipped.run("CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT)");
        shipped.run("INSERT INTO settings VALUES ('music', 'shipped')");
    }
    restart();
    EXPECT_EQ(rkdb.copyDefaultDB(engine::Directory::documents, "shipped.db"), CopyResult::copied);

    EXPECT_EQ(settings().load("music"), "shipped");
    // The shipped table has no such row, so the configured default fills it in.
    EXPECT_EQ(settings().load("name"), "it's \"me\"");
}

TEST_F(RKSettingsDBTest, ADefaultDatabaseInstalledAfterAKilledRunStaysInstalled)
{
    // A cache of one page makes the transaction spill its pages into the file before it commits, so that the journal
    // which the kill leaves holds the old ones.
    test::killWhere([this](const auto& killHere) {
        engine::db::Database db(file());
        db.run("PRAGMA cache_size = 1");
        // Committed before the transaction starts, so that the file already has pages whose old
        // content the journal must keep.
        db.run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
        db.transaction([&] {
            // 2000 values of 100 characters are 200,000 bytes, far more than a cache of one page
            // can hold.
            for (int row = 0; row < 2000; ++row)
                db.run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {std::to_string(row), std::string(100, 'a')});
            killHere();
            return true;
        });
    });
    // Without a journal that is ready to be played back, the checks below would pass without
    // testing anything.
    ASSERT_TRUE(isHotJournal(file()));
    makeShippedDatabase(documents.path() / "shipped.db");
    const RKDB rkdb(engine().files, engine().console);

    EXPECT_EQ(rkdb.copyDefaultDB(engine::Directory::documents, "shipped.db"), CopyResult::copied);
    // SQLite would play a journal left beside the new file back into it, so the shipped value
    // shows that the old pages did not return.
    EXPECT_EQ(settings().load("music"), "shipped");
    EXPECT_EQ(settings().load("0"), std::nullopt);

    // A file that is no database at all is replaced too, but never by one.
    restart();
    writeBytes(file(), std::string(4096, '\0'));
    EXPECT_EQ(rkdb.copyDefaultDB(engine::Directory::documents, "shipped.db"), CopyResult::copied);
    EXPECT_EQ(settings().load("music"), "shipped");

    restart();
    writeBytes(documents.path() / "junk.db", "junk");
    console.clear();
    // A source that is no database is reported and fails, while a missing one gives its own result
    // without a line in the console. Neither touches the database installed before, as the last
    // load shows.
    EXPECT_EQ(rkdb.copyDefaultDB(engine::Directory::documents, "junk.db"), CopyResult::failed);
    EXPECT_EQ(rkdb.copyDefaultDB(engine::Directory::documents, "none.db"), CopyResult::noSource);
    EXPECT_THAT(console, testing::ElementsAre(AllOf(HasSubstr("junk.db"), HasSubstr("file is not a database"))));
    EXPECT_EQ(settings().load("music"), "shipped");
}

TEST(RKDBValues, FlagsAndRecordsComeBackFromTheirText)
{
    using engine::db::Codec;
    // The text "true" counts in any case; other text, such as "yes", and the integer 1 read as
    // false.
    for (const auto& [text, flag] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"TRUE", true}, {"True", true}, {"false", false}, {"yes", false}, {"", false}})
        EXPECT_EQ(Codec<bool>::load(text), flag) << text;
    EXPECT_FALSE(Codec<bool>::load(std::int64_t{1}));
    EXPECT_EQ(Codec<bool>::store(true), engine::db::Value("true"));

    using Lists = Serializable<std::vector<int>>;
    EXPECT_EQ(Lists::load(Lists::store({1, 2, 3})), (std::vector<int>{1, 2, 3}));
    // Text that is cut off, JSON of another shape and a value that is not text all give an empty
    // list instead of an error.
    for (const engine::db::Value& junk : std::vector<engine::db::Value>{"[1,", "{\"a\": 1}", "\"x\"", std::int64_t{4}})
        EXPECT_EQ(Lists::load(junk), std::vector<int>());
}

} // namespace
} // namespace rk
