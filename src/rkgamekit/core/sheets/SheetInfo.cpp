#include "rkgamekit/core/sheets/SheetInfo.hpp"

#include "engine/base/Error.hpp"

#include <fmt/printf.h>
#include <nlohmann/json.hpp>

#include <cstdint>

namespace rk {
namespace {

namespace json = engine::json;

std::optional<engine::Frame> readFrame(const engine::Json& record)
{
    const auto x = json::numberAt(record, "x");
    const auto y = json::numberAt(record, "y");
    const auto width = json::numberAt(record, "width");
    const auto height = json::numberAt(record, "height");
    if (!x || !y || !width || !height)
        return std::nullopt;
    return engine::Frame{.x = *x,
                         .y = *y,
                         .width = *width,
                         .height = *height,
                         .sourceX = json::numberAt(record, "sourceX").value_or(0),
                         .sourceY = json::numberAt(record, "sourceY").value_or(0),
                         .sourceWidth = json::numberAt(record, "sourceWidth"),
                         .sourceHeight = json::numberAt(record, "sourceHeight")};
}

} // namespace

std::optional<SheetInfo> SheetInfo::fromJson(const engine::Json& document)
{
    const engine::Json& sheet = json::field(document, "sheet");
    const engine::Json& frames = json::field(sheet, "frames");
    if (!frames.is_array())
        return std::nullopt;

    SheetInfo table;
    table.sheet.sheetContentWidth = json::numberAt(sheet, "sheetContentWidth").value_or(0);
    table.sheet.sheetContentHeight = json::numberAt(sheet, "sheetContentHeight").value_or(0);
    for (const engine::Json& record : frames) {
        // Skipping a bad frame would give all later ones the wrong numbers.
        const auto frame = readFrame(record);
        if (!frame)
            return std::nullopt;
        table.sheet.frames.push_back(*frame);
    }

    for (const auto& entry : json::asObject(json::field(document, "frameIndex")).items())
        if (const auto number = json::asInt(entry.value()); number && *number >= 1 && *number <= std::ssize(frames))
            table.frameIndex.emplace(entry.key(), *number);
    return table;
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const
{
    const auto entry = frameIndex.find(name);
    return entry != frameIndex.end() ? std::optional(entry->second) : std::nullopt;
}

std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo, const std::vector<std::string>& names)
{
    std::vector<int> numbers;
    for (const std::string& name : names)
        if (const auto number = sheetInfo.getFrameIndex(name))
            numbers.push_back(*number);
    return numbers;
}

std::vector<std::string> numberedImageNames(const std::string& format, int first, int last, int step)
{
    if (step == 0)
        throw engine::Error("ERROR : RKUtil : numberedImageNames - the step is 0");
    std::vector<std::string> names;
    for (std::int64_t number = first; step > 0 ? number <= last : number >= last; number += step)
        names.push_back(fmt::sprintf(format, number));
    return names;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo, const std::string& format, int first,
                                                    int last, int step)
{
    return frameIndexesFromImageSheetByName(sheetInfo, numberedImageNames(format, first, last, step));
}

} // namespace rk
