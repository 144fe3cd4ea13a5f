#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rk {
namespace {

using engine::Directory;
using engine::FileStep;
using engine::Json;

constexpr int kWriteAttempts = 3;

/// Null unless the text is an object or a list.
Json decodeTable(const std::string& text)
{
    Json value = engine::json::parse(text);
    return value.is_structured() ? std::move(value) : Json();
}

} // namespace

void RKTableToFile::write(const Json& table, const std::string& fileName, Directory directory)
{
    if (!table.is_structured())
        throw engine::Error("ERROR : RKTableToFile : write - table to write is nil!");

    // Reading is cheap and syncing is not, and most saves change nothing.
    const std::string text = engine::json::encode(table);
    if (files_.read(fileName, directory) == text)
        return;

    const std::string newName = fileName + "-new";
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (writeText(text, newName, directory) && !read(newName, directory).is_null()) {
            if (const auto error = files_.rename(newName, fileName, directory))
                report(fmt::format("rename '{}'", newName), *error);
            else if (const auto syncError = files_.syncFolderOf(fileName, directory))
                report(fmt::format("write to file '{}'", fileName), *syncError);
            return;
        }
        files_.remove(newName, directory);
    }
}

Json RKTableToFile::read(const std::string& fileName, Directory directory,
                         const std::optional<DefaultFile>& defaultFile)
{
    if (const auto text = readText(fileName, directory)) {
        if (Json table = decodeTable(*text); !table.is_null())
            return table;
        analytics_.sendErrorHit(fmt::format("RKTableToFile: File '{}' is not a JSON file.", fileName));
    }
    return defaultFile ? restoreDefault(*defaultFile, fileName, directory) : Json();
}

Json RKTableToFile::restoreDefault(const DefaultFile& defaultFile, const std::string& fileName, Directory directory)
{
    const auto text = readText(defaultFile.fileName, defaultFile.directory);
    if (!text)
        return {};
    Json table = decodeTable(*text);
    if (table.is_null())
        analytics_.sendErrorHit(
            fmt::format("RKTableToFile: Default file '{}' is not a JSON file.", defaultFile.fileName));
    else
        writeText(*text, fileName, directory);
    return table;
}

std::optional<std::string> RKTableToFile::readText(const std::string& fileName, Directory directory)
{
    auto [text, error] = files_.load(fileName, directory);
    if (error && error->step == FileStep::read)
        report(fmt::format("read '{}'", fileName), *error);
    else if (error && error->step == FileStep::close)
        report(fmt::format("close file '{}' after read", fileName), *error);
    return std::move(text);
}

bool RKTableToFile::writeText(const std::string& text, const std::string& fileName, Directory directory)
{
    const auto error = files_.write(fileName, directory, text, {.sync = true});
    if (!error)
        return true;
    switch (error->step) {
    case FileStep::open: report(fmt::format("open '{}' as 'w'", fileName), *error); break;
    case FileStep::close: report(fmt::format("close file '{}' after write", fileName), *error); break;
    default: report(fmt::format("write to file '{}'", fileName), *error); break;
    }
    return false;
}

void RKTableToFile::report(const std::string& failure, const engine::FileError& error)
{
    analytics_.sendErrorHit(fmt::format("RKTableToFile: Failed to {}. Code {}, Reason: {}", failure, error.code.value(),
                                        error.code.message()));
}

} // namespace rk
