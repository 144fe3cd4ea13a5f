/*
 * Finds the sheet that a style source means, and words the messages for what is not found. The
 * lookup templates in the header call `sheetOf` first, where null means the default sheet, and
 * come to `refuseSheet`, `refuseId` or `warnOfId` only when a section or an ID is missing. The
 * first two throw; the last prints and lets the caller go on without a style.
 */
#include "rkgamekit/display/style/StyleResolver.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKRequire.hpp"

#include <fmt/format.h>

namespace rk {
StyleResolver::StyleResolver(const engine::Console& console, RKRequire& loader, StyleSheet defaultSheet)
    : console_(console), loader_(loader)
{
    configureDefaultStyleSheet(std::move(defaultSheet));
}

void StyleResolver::configureDefaultStyleSheet(StyleSheet sheet)
{
    default_ = std::make_shared<const StyleSheet>(std::move(sheet));
}

void StyleResolver::configureDefaultStyleSheet(const std::string& modulePath)
{
    // `load` throws before the assignment, so a failed call leaves the earlier default in place.
    default_ = load(modulePath, "configureDefaultStyleSheet");
}

const StyleSheet* StyleResolver::sheetOf(const StyleSheetSource& source) const
{
    if (const auto* path = std::get_if<std::string>(&source))
        return load(*path, "getStyleSheet").get(); // The loader keeps it.
    // A source left unset and a null pointer both end as null, and so as the default sheet.
    const auto* sheet = std::get_if<const StyleSheet*>(&source);
    return sheet ? *sheet : nullptr;
}

std::shared_ptr<const StyleSheet> StyleResolver::load(const std::string& modulePath, std::string_view caller) const
{
    if (auto sheet = loader_.require<StyleSheet>(modulePath))
        return sheet;
    throw engine::Error(
        fmt::format("ERROR : RKStyle : {} - module path \"{}\" returned nil instead of a table", caller, modulePath));
}

void StyleResolver::refuseSheet(const StyleSheetSource& source, std::string_view section)
{
    const auto* path = std::get_if<std::string>(&source);
    // `std::get` relies on the caller: only a source that named a sheet comes here, so it holds a
    // path or a pointer.
    const std::string sheet = path ? fmt::format("loaded from module \"{}\"", *path)
                                   : fmt::format("table: {}", fmt::ptr(std::get<const StyleSheet*>(source)));
    throw engine::Error(
        fmt::format("ERROR : RKStyle : getStyleSheet - style sheet {} has no field {}", sheet, section));
}

std::string StyleResolver::show(const StyleId& id)
{
    const auto* name = std::get_if<std::string>(&id);
    // The quotes tell two different keys apart: the number 7 shows as 7, the name as "7".
    return name ? fmt::format("\"{}\"", *name) : fmt::to_string(std::get<int>(id));
}

void StyleResolver::refuseId(const StyleId& id, std::string_view caller)
{
    throw engine::Error(
        fmt::format("ERROR : RKStyle : {} - Style ID {} gave rise to non-table style nil", caller, show(id)));
}

void StyleResolver::warnOfId(const StyleId& id, std::string_view caller) const
{
    console_.print(
        fmt::format("WARNING : RKStyle : {} - Style Id {} gave rise to non-table style nil", caller, show(id)));
}

} // namespace rk
