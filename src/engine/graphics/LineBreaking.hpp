// Cuts a text into the lines that are drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// Breaks at every line feed and, for a `width` above 0, at the last space that fits; a word too long for any line is
/// cut between two characters. There is always at least one line.
std::vector<std::string> breakLines(std::string_view text, const Font& font, double size, double width);

} // namespace engine
