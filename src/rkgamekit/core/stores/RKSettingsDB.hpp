// Settings kept in the "settings" table of the library's database, one text value a key, in place of the JSON
// settings document. The keys are fixed by the app; each starts with its default and keeps what is saved over it.
// A file that the database cannot open or read is printed as that, once, and left as it is.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/db/Database.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

struct RKSettingsDBEntry {
    std::string key;
    /// Its text on first use.
    std::string defaultValue;
};

struct RKSettingsDBServices {
    engine::Runtime& runtime;
    const engine::Console& console;
    /// An open connection; it closes when the app exits.
    engine::db::Database& db;
    /// Makes a missing key a printed error in `save` too.
    bool debug = false;
};

class RKSettingsDB {
public:
    /// Runs `init`.
    RKSettingsDB(RKSettingsDBServices services, std::vector<RKSettingsDBEntry> configRKSettings);

    /// Makes the table when the file has none, and gives each configured key without a row its default. A key that
    /// has a row keeps its value.
    void init();
    /// Sets the key's value, and tells whether it is stored. A key that is not configured has no row, and nothing
    /// changes; a write that the database refuses is printed.
    bool save(std::string_view key, std::string_view value);
    /// The key's value, or nothing when it has no row or the database cannot be read, which is printed.
    std::optional<std::string> load(std::string_view key);

private:
    void reportMissing(std::string_view key) const;
    void reportUnusable(std::string_view step);

    bool reportedUnusable_ = false;
    RKSettingsDBServices services_;
    std::vector<RKSettingsDBEntry> entries_;
    engine::Subscription exitListener_;
};

} // namespace rk
