// The app-wide store of small values: one JSON object, read once, and saved on each write, on suspend and on exit.
// What is in memory is the truth; the file follows it.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Json.hpp"
#include "rkgamekit/fwd.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace rk {

/// What a read gives for a key that is not stored.
using RKSettingsConfig = std::map<std::string, engine::Json, std::less<>>;

/// With `noSave` a change waits in memory for the next save.
enum class SaveMode { save, noSave };

class RKSettingsFile {
public:
    static constexpr const char* kFileName = "RKSettingsFile.json";

    RKSettingsFile(engine::Runtime& runtime, RKTableToFile& tableToFile, RKSettingsConfig defaults);

    /// The stored value, else the configured default, else null.
    const engine::Json& read(std::string_view key) const;
    /// The stored value, else the caller's default.
    engine::Json read(std::string_view key, const engine::Json& defaultValue) const;
    /// A stored value of another type counts as absent.
    bool readBool(std::string_view key, bool defaultValue = false) const;
    /// The stored whole number, else the configured default, else 0.
    int readInt(std::string_view key) const;

    /// Null removes the key.
    void write(std::string_view key, engine::Json value, SaveMode mode = SaveMode::save);
    /// The stored object itself: what is changed in it reaches the file at the next save. Where none is stored, the
    /// configured default or an empty object takes the place.
    engine::Json& record(std::string_view key);
    /// The whole store, which may be changed in the same way.
    engine::Json& get() { return cache_; }

    void save();
    /// Saves once, after all the changes, whatever saves they ask for. A kill then leaves all of them or none.
    void saveTogether(const std::function<void()>& changes);

private:
    RKTableToFile& tableToFile_;
    engine::Json defaults_;
    engine::Json cache_;
    bool isSaveHeldBack_ = false;
    engine::Subscription systemListener_;
};

/// Runs `save` whenever the app may be about to end: on suspend and on exit.
engine::Subscription saveOnLeaving(engine::Runtime& runtime, std::function<void()> save);

} // namespace rk
