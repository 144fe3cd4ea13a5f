/*
 * Checks that a shipped database can be installed over an existing one when both use a write-ahead
 * log and their page sizes differ.
 */
#include "engine/db/Install.hpp"

#include "engine/db/Database.hpp"
#include "engine/files/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

namespace engine::db {
namespace {

TEST(InstallDatabase, ReplacesADatabaseThatKeepsAWriteAheadLogWithPagesOfAnotherSize)
{
    const TemporaryDirectory folder;
    const auto make = [&](const char* name, Sql pageSize, const char* value) {
        Database database(folder.path() / name);
        // Has to come first: SQLite can't change the page size once the database is in WAL mode.
        database.run(pageSize);
        database.run("PRAGMA journal_mode = WAL");
        database.run("CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT)");
        database.run("INSERT INTO settings VALUES ('music', ?)", {value});
    };
    make("data.db", "PRAGMA page_size = 1024", "old");
    make("shipped.db", "PRAGMA page_size = 4096", "shipped");

    // No value means no error. The result is then read through a new connection.
    EXPECT_EQ(installDatabase(folder.path() / "shipped.db", folder.path() / "data.db"), std::nullopt);
    Database installed(folder.path() / "data.db");
    EXPECT_EQ(installed.run("SELECT value FROM settings").rows.at(0).text("value"), "shipped");
}

} // namespace
} // namespace engine::db
