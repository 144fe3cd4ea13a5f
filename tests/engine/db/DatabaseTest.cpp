/*
 * Checks the database wrapper against real files: values bound as parameters, errors, transactions
 * and what survives a killed process. A failed statement comes back as an Outcome that tests false
 * and carries the error text, while a wrong number of parameters or a bad identifier throws Error.
 * The tests get their database from open(), which makes the settings table where it is missing,
 * and most read it back through valueOf().
 */
#include "engine/db/Database.hpp"

#include "engine/base/Error.hpp"
#include "engine/base/Random.hpp"
#include "engine/files/TemporaryDirectory.hpp"
#include "support/KillHarness.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <type_traits>

namespace engine::db {
namespace {

// open() returns a local Database by value, which needs a move constructor even where the move
// itself is elided.
static_assert(!std::is_copy_constructible_v<Database> && std::is_nothrow_move_constructible_v<Database>);

struct DatabaseTest : testing::Test {
    std::filesystem::path file() const { return folder.path() / "data.db"; }

    // Can be called again on the same file: IF NOT EXISTS leaves the rows of earlier openings
    // alone, which the kill test needs in every round.
    Database open() const
    {
        Database database(file());
        EXPECT_TRUE(database.run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)"));
        return database;
    }

    // Gives nothing both for a missing row and for a row whose value is null, so the two can't be
    // told apart here.
    static std::optional<std::string> valueOf(Database& database, const std::string& name)
    {
        const Outcome outcome = database.run("SELECT value FROM settings WHERE name = ?", {name});
        return outcome.rows.empty() ? std::nullopt : outcome.rows.front().text("value");
    }

    // Outlives the databases, which are locals of the tests and so are closed before the fixture
    // removes the folder.
    TemporaryDirectory folder;
};

TEST_F(DatabaseTest, ValuesGoInAsParametersAndComeBackAsTheyWere)
{
    Database database = open();
    const std::vector<std::string> names{"plain", "it's", "x'); DROP TABLE settings; --", "\"quoted\"", "ünï"};
    for (const std::string& name : names)
        ASSERT_TRUE(database.run("INSERT INTO settings (name, value) VALUES (?, ?)", {name, name + "!"}));

    for (const std::string& name : names)
        EXPECT_EQ(valueOf(database, name), name + "!");
    // An equal count shows that the text with DROP TABLE was stored as data and that no two names
    // fell together.
    EXPECT_EQ(database.run("SELECT name FROM settings").rows.size(), names.size());
    EXPECT_EQ(valueOf(database, "missing"), std::nullopt);
}

TEST_F(DatabaseTest, ColumnsKeepTheirKinds)
{
    Database database = open();
    ASSERT_TRUE(database.run("CREATE TABLE kinds (i INTEGER, r REAL, t TEXT, n TEXT)"));
    ASSERT_TRUE(database.run("INSERT INTO kinds VALUES (?, ?, ?, ?)", {std::int64_t{7}, 2.5, "a", std::monostate()}));

    const Row row = database.run("SELECT * FROM kinds").rows.at(0);
    EXPECT_EQ(row.values(), (std::vector<Value>{std::int64_t{7}, 2.5, "a", std::monostate()}));
    // An integer can be read as text, but the text "a" is no number. Null reads as nothing, and an
    // unknown column gives a null pointer.
    EXPECT_EQ(row.text("i"), "7");
    EXPECT_EQ(row.number("r"), 2.5);
    EXPECT_EQ(row.number("t"), std::nullopt);
    EXPECT_EQ(row.text("n"), std::nullopt);
    EXPECT_EQ(row.find("none"), nullptr);
}

TEST_F(DatabaseTest, AFailedStatementSaysWhyAndChangesNothing)
{
    Database database = open();
    ASSERT_TRUE(database.run("INSERT INTO settings VALUES (?, ?)", {"a", "1"}));

    const Outcome twice = database.run("INSERT INTO settings VALUES (?, ?)", {"a", "2"});
    EXPECT_FALSE(twice);
    EXPECT_THAT(twice.error.value_or(""), testing::HasSubstr("UNIQUE"));
    EXPECT_EQ(database.errorText(), twice.error);
    EXPECT_EQ(valueOf(database, "a"), "1");

    EXPECT_FALSE(database.run("SELECT nothing FROM nowhere"));
    // The key "a" exists, so the insert is skipped and changes no row; the value is still "1"
    // until the update changes one.
    EXPECT_EQ(database.run("INSERT OR IGNORE INTO settings VALUES (?, ?)", {"a", "3"}).changes, 0);
    EXPECT_EQ(database.run("UPDATE settings SET value = ? WHERE name = ?", {"4", "a"}).changes, 1);
}

TEST_F(DatabaseTest, MarksAndValuesMustAgree)
{
    Database database = open();
    EXPECT_THROW(database.run("SELECT value FROM settings WHERE name = ?"), Error);
    EXPECT_THROW(database.run("SELECT value FROM settings", {"a"}), Error);
}

TEST_F(DatabaseTest, AClosedOrUnopenableDatabaseRefusesEveryStatement)
{
    Database database = open();
    database.close();
    database.close();
    EXPECT_FALSE(database.isOpen());
    EXPECT_FALSE(database.run("SELECT 1"));

    Database nowhere(folder.path() / "missing" / "data.db");
    EXPECT_FALSE(nowhere.isOpen());
    EXPECT_FALSE(nowhere.errorText().empty());
    EXPECT_FALSE(nowhere.run("SELECT 1"));

    // SQLite may notice a file without its header only when a statement reads it, so the check
    // below is on run() and not on isOpen().
    std::ofstream(folder.path() / "junk.db") << std::string(4096, 'x');
    Database junk(folder.path() / "junk.db");
    EXPECT_FALSE(junk.run("SELECT * FROM settings"));
}

TEST_F(DatabaseTest, ATransactionIsKeptWholeOrUndone)
{
    Database database = open();
    // True only if both rows were written; a failed first statement skips the second.
    const auto write = [&](const char* value) {
        return database.run("INSERT OR REPLACE INTO settings VALUES ('a', ?)", {value}) &&
               database.run("INSERT OR REPLACE INTO settings VALUES ('b', ?)", {value});
    };

    EXPECT_TRUE(database.transaction([&] { return write("1"); }));
    // Both rows are written before the callback returns false, so there is something to undo. The
    // throwing case below also writes first, and its exception must still reach the caller.
    EXPECT_FALSE(database.transaction([&] { return write("2") && false; }));
    EXPECT_THROW(database.transaction([&]() -> bool {
        write("3");
        throw Error("stop");
    }),
                 Error);

    EXPECT_EQ(valueOf(database, "a"), "1");
    EXPECT_EQ(valueOf(database, "b"), "1");
}

TEST_F(DatabaseTest, NamesOfTablesAndColumnsAreNamesAndNothingElse)
{
    for (const char* name : {"product", "_x1", "purchaseCount"})
        EXPECT_EQ(Identifier(name).quoted(), '"' + std::string(name) + '"');
    // One name for each way to break the rule: empty, a leading digit, a space, a quote, a whole
    // statement and a hyphen.
    for (const char* name : {"", "1st", "a b", "a\"b", "x; DROP TABLE y", "a-b"})
        EXPECT_THROW(Identifier{name}, Error) << name;
}

TEST_F(DatabaseTest, AKillInTheMiddleOfAWriteLeavesEveryRowOldOrNew)
{
    constexpr int kKills = 60;
    constexpr int kRows = 8;
    // Writes the same count into all eight rows within one transaction, so two different values in
    // the file would betray a write that was half done.
    const auto save = [this](int count) {
        Database database = open();
        database.transaction([&] {
            for (int row = 0; row < kRows; ++row)
                database.run("INSERT OR REPLACE INTO settings VALUES (?, ?)",
                             {std::to_string(row), std::to_string(count)});
            return true;
        });
    };

    Random random(1);
    int count = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        count = test::saveUntilKilled(count, random.between(0, 100), save);

        Database database = open();
        ASSERT_EQ(database.run("PRAGMA integrity_check").rows.at(0).text("integrity_check"), "ok");
        const Outcome rows = database.run("SELECT DISTINCT value FROM settings");
        // One distinct value means that the rows agree. An empty table would fail here as well, so
        // a save must have been committed before the first kill.
        ASSERT_EQ(rows.rows.size(), 1u) << "after kill " << kill;
        const std::string found = rows.rows.front().text("value").value_or("");
        // The kill may fall before or after the commit of the last save. With a count of 12, the
        // rows may all hold "11" or all hold "12".
        ASSERT_THAT(found, testing::AnyOf(std::to_string(count - 1), std::to_string(count))) << "after kill " << kill;
    }
}

} // namespace
} // namespace engine::db
