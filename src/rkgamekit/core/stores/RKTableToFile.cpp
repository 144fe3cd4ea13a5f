#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rk {

using engine::Directory;
using engine::FileStep;
using engine::Json;

RKTableToFile::RKTableToFile(engine::Files& files, engine::Console& console, RKAnalytics& analytics)
    : files_(files), analytics_(analytics),
      tables_(files, console, [this](const engine::TableFileFault& fault) { report(fault); })
{}

void RKTableToFile::write(const Json& table, const std::string& fileName, Directory directory)
{
    if (!table.is_structured())
        throw engine::Error("ERROR : RKTableToFile : write - table to write is nil!");
    tables_.write(table, fileName, directory);
}

Json RKTableToFile::read(const std::string& fileName, Directory directory,
                         const std::optional<DefaultFile>& defaultFile)
{
    Json table = tables_.read(fileName, directory);
    return table.is_null() && defaultFile ? restoreDefault(*defaultFile, fileName, directory) : table;
}

void RKTableToFile::remove(const std::string& fileName, Directory directory)
{
    tables_.remove(fileName, directory);
}

Json RKTableToFile::restoreDefault(const DefaultFile& defaultFile, const std::string& fileName, Directory directory)
{
    auto [text, error] = files_.load(defaultFile.fileName, defaultFile.directory);
    if (error && error->step != FileStep::open)
        report({.name = defaultFile.fileName, .error = error});
    if (!text)
        return {};
    Json table = engine::json::parse(*text);
    if (!table.is_structured()) {
        analytics_.sendErrorHit(
            fmt::format("RKTableToFile: Default file '{}' is not a JSON file.", defaultFile.fileName));
        return {};
    }
    tables_.write(table, fileName, directory);
    return table;
}

void RKTableToFile::report(const engine::TableFileFault& fault)
{
    if (!fault.error) {
        analytics_.sendErrorHit(fmt::format("RKTableToFile: File '{}' is not a JSON file.", fault.name));
        return;
    }
    const auto failure = [&]() -> std::string {
        switch (fault.error->step) {
        case FileStep::read: return fmt::format("read '{}'", fault.name);
        case FileStep::open: return fmt::format("open '{}' as 'w'", fault.name);
        case FileStep::close:
            return fmt::format("close file '{}' after {}", fault.name, fault.isWrite ? "write" : "read");
        case FileStep::rename: return fmt::format("rename '{}'", fault.name);
        case FileStep::remove: return fmt::format("remove '{}'", fault.name);
        default: return fmt::format("write to file '{}'", fault.name);
        }
    };
    analytics_.sendErrorHit(fmt::format("RKTableToFile: Failed to {}. Code {}, Reason: {}", failure(),
                                        fault.error->code.value(), fault.error->code.message()));
}

} // namespace rk
