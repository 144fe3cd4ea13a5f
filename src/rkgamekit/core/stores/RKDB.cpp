/*
 * Places the library's database file, closes connections on it at exit, words the message for an
 * unusable one, and reads flags back from text.
 */
#include "rkgamekit/core/stores/RKDB.hpp"

#include "engine/db/Install.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace rk {

RKDB::RKDB(engine::Files& files, const engine::Console& console)
    : files_(files), console_(console), path_(files.pathForFile(kFileName, engine::Directory::documents))
{}

CopyResult RKDB::copyDefaultDB(engine::Directory sourceDirectory, std::string_view sourceFileName) const
{
    // A missing source is told apart from a failed install: it returns before the database is
    // touched, and prints nothing.
    if (!doesFileExist(files_, {std::string(sourceFileName), sourceDirectory}))
        return CopyResult::noSource;
    const std::filesystem::path source = files_.pathForFile(sourceFileName, sourceDirectory);
    // The installer returns an error text on failure and nothing on success.
    if (const auto error = engine::db::installDatabase(source, path_)) {
        console_.print(
            fmt::format("ERROR: [RKDB] Cannot install {} as {}: {}", source.string(), path_.string(), *error));
        return CopyResult::failed;
    }
    return CopyResult::copied;
}

engine::Subscription closeOnExit(engine::Runtime& runtime, engine::db::Database& db)
{
    // The connection is captured by reference, so it has to outlive the subscription.
    return runtime.system.subscribe([&db](engine::SystemEvent event) {
        if (event == engine::SystemEvent::exit)
            db.close();
    });
}

std::string unusableDatabaseText(std::string_view store, std::string_view step, const engine::db::Database& db)
{
    return fmt::format("ERROR: [{}] The database {} cannot be {}: {}", store, db.path().string(), step, db.errorText());
}

} // namespace rk

bool engine::db::Codec<bool>::load(const Value& value)
{
    // A value that is not text, such as a null or a number, loads as false.
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return false;
    std::string lower = *text;
    // The character goes in as unsigned because `std::tolower` is undefined for negative values
    // other than EOF. "TRUE" becomes "true" and passes, while "1" or "true " does not.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}
