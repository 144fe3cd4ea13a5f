/*
 * Turns a level into a tag and prints the values under it, numbered from 1, up to the first null.
 * For an unknown level, logAt passes the level itself to info, which comes back with a known one,
 * so this happens only once.
 */
#include "rkgamekit/core/debug/RKLogger.hpp"

#include "rkgamekit/core/debug/PrintTable.hpp"

#include <fmt/format.h>

#include <utility>

namespace rk {
namespace {

constexpr std::pair<const char*, const char*> kTags[] = {
    {kLoggerInfo, "INFO"}, {kLoggerWarning, "WARNING"}, {kLoggerError, "ERROR"}, {kLoggerCritical, "CRITICAL"}};

} // namespace

void RKLogger::logAt(const engine::Json& level, Values values)
{
    for (const auto& [name, tag] : kTags)
        if (level == name)
            return print(tag, values);
    info(level);
}

void RKLogger::print(std::string_view tag, Values values)
{
    console_.print("");
    int position = 0;
    for (const engine::Json& value : values) {
        if (value.is_null())
            break;
        std::string prefix = fmt::format("{}:{}: ", tag, ++position);
        if (value.is_structured()) {
            // The exchange empties the prefix, so only the first line of a table carries the tag
            // and the number.
            for (const std::string& line : dumpTable(value))
                console_.print(std::exchange(prefix, {}) + line);
        } else {
            console_.print(prefix + toString(value));
            // If the file cannot be written, the console still has the line.
            files_.write(kFileName, engine::Directory::documents, toString(value) + '\n', {.append = true});
        }
    }
}

} // namespace rk
