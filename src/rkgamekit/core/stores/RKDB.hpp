// The library's database file, which every connection on it leaves at the app's exit, and the two kinds of values
// that the library's tables keep in text columns: records as JSON (`Serializable`) and flags (`bool`). A table of
// records declares its attributes with them.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/db/PersistentClass.hpp"
#include "rkgamekit/core/util/FileHelpers.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace rk {

class RKDB {
public:
    static constexpr const char* kFileName = "data.db";

    RKDB(engine::Files& files, const engine::Console& console);

    const char* fileName() const { return kFileName; }
    /// Where "data.db" lies in the documents; the users of the database open their connections on it.
    const std::filesystem::path& path() const { return path_; }

    /// Installs a database that ships with the app in the place of "data.db", whole: nothing that a killed run
    /// left beside the old file reaches the new one. A failure is also printed.
    CopyResult copyDefaultDB(engine::Directory sourceDirectory, std::string_view sourceFileName) const;

private:
    engine::Files& files_;
    const engine::Console& console_;
    std::filesystem::path path_;
};

/// Closes a connection on the library's database when the app exits, for as long as the subscription lives.
engine::Subscription closeOnExit(engine::Runtime& runtime, engine::db::Database& db);

/// The line that a store, named as its messages name it, prints when its connection cannot be "opened" or "read"
/// (the step): the file, and the database's own message.
std::string unusableDatabaseText(std::string_view store, std::string_view step, const engine::db::Database& db);

/// A value kept as JSON text. Text that is no JSON, or JSON of another shape than `T`, loads as `T{}`.
template <class T>
struct Serializable {
    static constexpr engine::db::Sql type = "TEXT";
    static engine::db::Value store(const T& value) { return nlohmann::json(value).dump(); }
    static T load(const engine::db::Value& value)
    {
        const auto* text = std::get_if<std::string>(&value);
        if (!text)
            return T{};
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        try {
            return json.is_discarded() ? T{} : json.get<T>();
        } catch (const nlohmann::json::exception&) {
            return T{};
        }
    }
};

} // namespace rk

/// A flag kept as "true" or "false"; any text that reads "true" in lower case is true, any other is false.
template <>
struct engine::db::Codec<bool> {
    static constexpr Sql type = "TEXT";
    static Value store(bool flag) { return flag ? "true" : "false"; }
    static bool load(const Value& value);
};
