// The table of one packed texture: where its frames lie, and what they are called.
//
// It ships as JSON beside the texture, {"sheet": {"frames": [...], ...}, "frameIndex": {"name": 1, ...}}, and is
// requested by its module path: "assets.General.General-sheet" is the file "assets/General/General-sheet.json".
#pragma once

#include "engine/base/Json.hpp"
#include "engine/graphics/ImageSheet.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

struct SheetInfo {
    engine::SheetDescription sheet;
    /// From a frame's name to its number, counted from 1.
    std::map<std::string, int, std::less<>> frameIndex;

    /// Nothing for a document that is no sheet table.
    static std::optional<SheetInfo> fromJson(const engine::Json& document);

    const engine::SheetDescription& getSheet() const { return sheet; }
    std::optional<int> getFrameIndex(std::string_view name) const;
};

/// The numbers of the frames of those names. A name that the table lacks is left out.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo, const std::vector<std::string>& names);
/// A format such as "swim_%02d", applied to each number from `first` to `last`.
std::vector<std::string> numberedImageNames(const std::string& format, int first, int last, int step = 1);
std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo, const std::string& format, int first,
                                                    int last, int step = 1);

} // namespace rk
