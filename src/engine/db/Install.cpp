#include "engine/db/Install.hpp"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <system_error>

namespace engine::db {
namespace {

namespace fs = std::filesystem;

const int kInstallTargetFlags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW;
/// What the database keeps beside its file while it writes: the rollback journal, the write-ahead log and its index.
constexpr std::array kSideFileSuffixes{"-journal", "-wal", "-shm"};

/// Reads the schema, which is what tells whether a file is a database.
void checkIsDatabase(SQLite::Database& database)
{
    database.exec("PRAGMA schema_version");
}

bool isNoDatabase(const SQLite::Exception& error)
{
    return error.getErrorCode() == SQLITE_NOTADB || error.getErrorCode() == SQLITE_CORRUPT;
}

/// For a target that holds nothing that the database can read, so that nothing beside it may apply to it either.
std::optional<std::string> replaceFile(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    for (const char* suffix : kSideFileSuffixes)
        if (fs::remove(target.string() + suffix, error); error)
            return error.message();
    const fs::path copy = target.string() + ".installing";
    if (fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error); error)
        return error.message();
    if (fs::rename(copy, target, error); error) {
        fs::remove(copy, error);
        return error.message();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> installDatabase(const fs::path& source, const fs::path& target)
{
    try {
        SQLite::Database from(source, SQLite::OPEN_READONLY);
        checkIsDatabase(from);
        try {
            // Opening the target plays back what a killed run left in its journal; the copy then writes over all of
            // it under the target's own lock and journal.
            SQLite::Database to(target, kInstallTargetFlags);
            checkIsDatabase(to);
            // A log keeps the pages of their old size, which the copy may not change: its pages go home first.
            to.exec("PRAGMA journal_mode = DELETE");
            SQLite::Backup backup(to, from);
            if (backup.executeStep() != SQLITE_DONE)
                return fmt::format("{} is in use", target.string());
            return std::nullopt;
        } catch (const SQLite::Exception& error) {
            if (!isNoDatabase(error))
                return error.what();
        }
        return replaceFile(source, target);
    } catch (const SQLite::Exception& error) {
        return error.what();
    }
}

} // namespace engine::db
