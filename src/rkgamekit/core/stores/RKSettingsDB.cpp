/*
 * Keeps settings as rows that are created once from the configured defaults and from then on only
 * updated. Construction prepares the table before anything is saved or loaded, then subscribes to
 * the exit event to close the connection. Failures to open or read share one flag and are printed
 * once, while a refused write is printed each time.
 */
#include "rkgamekit/core/stores/RKSettingsDB.hpp"

#include "rkgamekit/core/stores/RKDB.hpp"

#include <fmt/format.h>

#include <utility>

namespace rk {
namespace {

/// How the store names itself in what it prints.
constexpr const char* kStoreName = "RKSettings DB";

} // namespace

RKSettingsDB::RKSettingsDB(RKSettingsDBServices services, std::vector<RKSettingsDBEntry> configRKSettings)
    : services_(services), entries_(std::move(configRKSettings))
{
    init();
    exitListener_ = closeOnExit(services_.runtime, services_.db);
}

void RKSettingsDB::init()
{
    engine::db::Database& db = services_.db;
    if (!db.isOpen()) {
        reportUnusable("opened");
        return;
    }
    bool usable = bool(db.run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)"));
    // The loop stops at the first failed statement. `OR IGNORE` relies on the primary key: a name
    // that already has a row is skipped, so a saved value survives the next start.
    for (auto entry = entries_.begin(); usable && entry != entries_.end(); ++entry)
        usable = bool(
            db.run("INSERT OR IGNORE INTO settings (name, value) VALUES (?, ?)", {entry->key, entry->defaultValue}));
    if (!usable)
        reportUnusable("read");
}

bool RKSettingsDB::save(std::string_view key, std::string_view value)
{
    // An update never adds a row, so a key without one yields zero changes and the result is
    // false.
    const engine::db::Outcome updated =
        services_.db.run("UPDATE settings SET value = ? WHERE name = ?", {std::string(value), std::string(key)});
    if (!updated) {
        services_.console.print(fmt::format("ERROR: [{}] Key: {} not saved in {}: {}", kStoreName, key,
                                            services_.db.path().string(), *updated.error));
        return false;
    }
    if (updated.changes == 0 && services_.debug)
        reportMissing(key);
    return updated.changes > 0;
}

std::optional<std::string> RKSettingsDB::load(std::string_view key)
{
    const engine::db::Outcome found = services_.db.run("SELECT value FROM settings WHERE name = ?", {std::string(key)});
    if (!found) {
        reportUnusable("read");
        return std::nullopt;
    }
    if (found.rows.empty()) {
        // A missing key is printed here with or without `debug`, unlike in `save`.
        reportMissing(key);
        return std::nullopt;
    }
    return found.rows.front().text("value");
}

void RKSettingsDB::reportMissing(std::string_view key) const
{
    services_.console.print(fmt::format("ERROR: [{}] Key: {} not found. Verify config file.", kStoreName, key));
}

void RKSettingsDB::reportUnusable(std::string_view step)
{
    // The exchange sets the flag and returns its old value, so only the first call prints. After a
    // failed open, later failed loads return nothing silently.
    if (std::exchange(reportedUnusable_, true))
        return;
    services_.console.print(unusableDatabaseText(kStoreName, step, services_.db));
}

} // namespace rk
