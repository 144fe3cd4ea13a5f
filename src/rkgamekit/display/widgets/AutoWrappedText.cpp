/*
 * Cuts a text into rows that fit a width and draws each as a text of its own over a coloured band.
 * wrapRows splits the text into paragraphs at line feeds and the paragraphs into words, then fills
 * the rows greedily by measured width. autoWrappedText measures with the same font, size and width
 * that it draws with, so the rows it gets need no further wrapping.
 */
#include "rkgamekit/display/widgets/AutoWrappedText.hpp"

#include "engine/display/Rect.hpp"
#include "engine/display/Viewport.hpp"
#include "engine/graphics/Fonts.hpp"

namespace rk {
namespace {

constexpr double kDefaultWrappedTextSize = 12;
/// From one row to the next, in sizes of the font.
constexpr double kRowStep = 1.3;

bool separatesWords(char byte)
{
    return byte == '-' || byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// Separators stay with the word before them, so joining the words gives the paragraph back:
// "well-known fact" becomes "well-", "known " and "fact". Separators at the start form a word of
// their own. The views point into the paragraph and are valid as long as its text is.
std::vector<std::string_view> wordsOf(std::string_view paragraph)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < paragraph.size();) {
        std::size_t end = start;
        while (end < paragraph.size() && !separatesWords(paragraph[end]))
            ++end;
        while (end < paragraph.size() && separatesWords(paragraph[end]))
            ++end;
        words.push_back(paragraph.substr(start, end - start));
        start = end;
    }
    return words;
}

} // namespace

std::vector<std::string> wrapRows(std::string_view text, const engine::Font& font, double size, double width)
{
    const auto fits = [&](std::string_view row) { return font.widthOf(row, size) <= width; };
    std::vector<std::string> rows;
    // A row of nothing would only push the others up, as when a word too wide ends a paragraph.
    const auto emit = [&rows](std::string& row) {
        // The exchange leaves the row empty, ready for the next words.
        if (!row.empty())
            rows.push_back(std::exchange(row, {}));
    };

    for (std::size_t start = 0; start < text.size();) {
        // The last paragraph has no line feed after it; find then gives npos, and the minimum
        // turns that into the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string row;
        for (const std::string_view word : wordsOf(text.substr(start, end - start))) {
            // The whole row is measured anew with the word attached, its trailing spaces included,
            // so these count towards the width.
            if (fits(row + std::string(word))) {
                row += word;
                continue;
            }
            emit(row);
            if (fits(word)) {
                row = word;
            } else {
                // A word too wide for any row goes out uncut. The current row stays empty, so the
                // next word starts a fresh one.
                std::string alone(word);
                emit(alone);
            }
        }
        emit(row);
        // Steps over the line feed. One at the very end of the text leaves nothing to read and so
        // adds no row.
        start = end + 1;
    }
    return rows;
}

std::unique_ptr<engine::Group> autoWrappedText(engine::Fonts& fonts, const engine::Viewport& viewport,
                                               const AutoWrappedTextParams& params)
{
    const double size = params.size.value_or(kDefaultWrappedTextSize);
    const double width = params.width.value_or(viewport.content.width);
    auto group = std::make_unique<engine::Group>();
    // Added before the rows, so that it lies behind them.
    group->add<engine::Rect>(engine::Size{width, 2 * size}).setFillColor(params.bandColor.fill());

    const std::vector<std::string> rows = wrapRows(params.text, *fonts.font(params.font), size, width);
    // One row stands on the middle of the band, two stand above and on it, and more go on down from there.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // At size 12, three rows stand at -15.6, 0 and 15.6.
        const double y = rows.size() == 1 ? 0 : kRowStep * size * (static_cast<double>(index) - 1);
        auto& row = group->add<engine::Text>(fonts, engine::TextOptions{.text = rows[index],
                                                                        .y = y,
                                                                        .width = width,
                                                                        .font = params.font,
                                                                        .fontSize = size,
                                                                        .align = params.align});
        row.setFillColor(params.color.fill());
    }
    return group;
}

} // namespace rk
