// The typefaces, by the names that callers know them by. "magical" is the game's own; a name with "Bold" in it is the
// bold system font, and every other name the system font.
#pragma once

#include "engine/files/Files.hpp"
#include "engine/graphics/Font.hpp"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

inline constexpr const char* kGameFont = "magical";
inline constexpr const char* kSystemFont = "Helvetica";
inline constexpr const char* kSystemFontBold = "Helvetica-Bold";

class Fonts {
public:
    explicit Fonts(const Files& files) : files_(files) {}

    /// Throws when its file is missing from the resources.
    std::shared_ptr<const Font> font(std::string_view name);

private:
    const Files& files_;
    std::map<std::string_view, std::shared_ptr<const Font>> byFile_;
};

} // namespace engine
