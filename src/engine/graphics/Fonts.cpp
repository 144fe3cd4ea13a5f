/*
 * Chooses one of three font files for a name and keeps each opened font, so names that lead to the
 * same file share it.
 */
#include "engine/graphics/Fonts.hpp"

namespace engine {
namespace {

std::string_view fileOf(std::string_view name)
{
    if (name == kGameFont)
        return "fonts/Dosis-ExtraBold.otf";
    const bool isBold = name.find("Bold") != std::string_view::npos || name.find("bold") != std::string_view::npos;
    return isBold ? "fonts/LiberationSans-Bold.ttf" : "fonts/LiberationSans-Regular.ttf";
}

} // namespace

std::shared_ptr<const Font> Fonts::font(std::string_view name)
{
    const std::string_view file = fileOf(name);
    // The keys view string literals from fileOf, so they never dangle.
    auto& font = byFile_[file];
    if (!font)
        font = std::make_shared<Font>(files_.pathForFile(file, Directory::resources));
    return font;
}

} // namespace engine
