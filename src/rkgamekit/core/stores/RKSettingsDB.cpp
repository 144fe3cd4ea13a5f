#include "rkgamekit/core/stores/RKSettingsDB.hpp"

#include "rkgamekit/core/stores/RKDB.hpp"

namespace rk {

RKSettingsDB::RKSettingsDB(RKSettingsDBServices services, std::vector<RKSettingsDBEntry> configRKSettings)
    : services_(services), entries_(std::move(configRKSettings))
{
    init();
    exitListener_ = closeOnExit(services_.runtime, services_.db);
}

void RKSettingsDB::init()
{
    engine::db::Database& db = services_.db;
    db.run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
    for (const RKSettingsDBEntry& entry : entries_)
        db.run("INSERT OR IGNORE INTO settings (name, value) VALUES (?, ?)", {entry.key, entry.defaultValue});
}

void RKSettingsDB::save(std::string_view key, std::string_view value)
{
    services_.db.run("UPDATE settings SET value = ? WHERE name = ?", {std::string(value), std::string(key)});
    if (services_.debug &&
        services_.db.run("SELECT name FROM settings WHERE name = ?", {std::string(key)}).rows.empty())
        reportMissing(key);
}

std::optional<std::string> RKSettingsDB::load(std::string_view key)
{
    const engine::db::Outcome found = services_.db.run("SELECT value FROM settings WHERE name = ?", {std::string(key)});
    if (found.rows.empty()) {
        reportMissing(key);
        return std::nullopt;
    }
    return found.rows.front().text("value");
}

void RKSettingsDB::reportMissing(std::string_view key) const
{
    services_.console.print("ERROR: [RKSettings DB] Key: " + std::string(key) + " not found. Verify config file.");
}

} // namespace rk
