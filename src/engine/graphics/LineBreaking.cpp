/*
 * Cuts the text into paragraphs at line feeds, then fills each line with as many words as the font
 * measures within the width. Carriage returns are dropped and tabs become spaces first, so
 * wrapping has only spaces to look for.
 */
#include "engine/graphics/LineBreaking.hpp"

#include "engine/graphics/Font.hpp"

#include <algorithm>

namespace engine {
namespace {

/// A box as wide as a text was measured must hold it, whatever the rounding.
constexpr double kSlack = 1e-6;

std::size_t endOfWord(std::string_view text, std::size_t from)
{
    // Skips the spaces before the word: in "ab cd", 0 leads to 2, and 2 leads to 5. Without a
    // further space, min turns npos into the end of the text.
    return std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size());
}

std::size_t endOfCharacter(std::string_view text, std::size_t from)
{
    // In UTF-8, the bytes after a character's first have 10 as their top bits.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    return std::find_if_not(text.begin() + from + 1, text.end(), continuesCharacter) - text.begin();
}

/// The length of the longest start of the text, in whole steps, that fits.
template <class Step, class Fits>
std::size_t longestStart(std::string_view text, Step step, Fits fits)
{
    std::size_t length = 0;
    while (length < text.size() && fits(text.substr(0, step(text, length))))
        length = step(text, length);
    return length;
}

template <class Fits>
void wrap(std::string_view paragraph, Fits fits, std::vector<std::string>& lines)
{
    paragraph = paragraph.substr(0, paragraph.find_last_not_of(' ') + 1);
    do {
        std::size_t length = longestStart(paragraph, endOfWord, fits);
        // Not even the first word fits, so characters are counted instead. At least one is taken,
        // however narrow the width, or the loop would never end.
        if (length == 0 && !paragraph.empty())
            length = std::max(longestStart(paragraph, endOfCharacter, fits), endOfCharacter(paragraph, 0));
        lines.emplace_back(paragraph.substr(0, length));
        // Spaces at the break belong to neither line.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

} // namespace

std::vector<std::string> breakLines(std::string_view text, const Font& font, double size, double width)
{
    std::string plain(text);
    std::erase(plain, '\r');
    std::ranges::replace(plain, '\t', ' ');

    const auto fits = [&](std::string_view line) { return font.widthOf(line, size) <= width + kSlack; };
    std::vector<std::string> lines;
    // With <=, an empty text still gives one line, and "a\n" gives "a" and an empty one.
    for (std::size_t start = 0; start <= plain.size();) {
        const std::size_t end = std::min(plain.find('\n', start), plain.size());
        const std::string_view paragraph = std::string_view(plain).substr(start, end - start);
        if (width > 0)
            wrap(paragraph, fits, lines);
        else
            lines.emplace_back(paragraph);
        start = end + 1;
    }
    return lines;
}

} // namespace engine
