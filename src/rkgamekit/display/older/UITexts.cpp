/*
 * Builds two kinds of text group from option records, entirely in their constructors. A label
 * makes its text and, if asked, a shadow from the same string, and its setters later reach
 * whichever of the two exist. A paragraph is cut into lines first and then gets one text object
 * for each line, so it cannot be wrapped anew afterwards.
 */
#include "rkgamekit/display/older/UITexts.hpp"

#include "rkgamekit/core/RKRequire.hpp"

#include <utility>
#include <vector>

namespace rk {
namespace {

using engine::Text;
using engine::TextAlign;

/// How far across a box an aligned text's anchor lies.
double anchorOf(TextAlign align)
{
    return align == TextAlign::left ? 0 : align == TextAlign::right ? 1 : 0.5;
}

std::vector<std::string> wrapped(std::string_view text, int lineLength)
{
    // Starting with one empty line keeps `lines.back()` valid for the first word.
    std::vector<std::string> lines(1);
    for (const std::string& word : stringSplit(text, " ")) {
        // The space after the last word counts only once another word follows. With a length of
        // 10, "hello " and "big" make 9 and fit, but "hello big " and "world" make 15, so "world"
        // starts a line. `std::cmp_less` keeps a negative length from turning into a huge unsigned
        // one.
        if (word == "\n")
            lines.emplace_back();
        // A word too long for any line takes the line that it starts, rather than leaving it empty.
        else if (!lines.back().empty() && std::cmp_less(lineLength, lines.back().size() + word.size()))
            lines.push_back(word + ' ');
        else
            lines.back() += word + ' ';
    }
    return lines;
}

} // namespace

UILabel::UILabel(engine::Fonts& fonts, const UILabelOptions& options)
{
    // Both pointers then stay null, which the setters allow for.
    if (!options.bounds)
        return;

    // Anchored on the side that it is aligned to, a text keeps its place whatever it comes to say.
    const auto addText = [&](double down, const engine::Color& color) {
        // In a box with left 100 and width 200, x becomes 100, 200 or 300 for left, centre and
        // right.
        const double anchor = anchorOf(options.align);
        auto& added = add<Text>(fonts, engine::TextOptions{.text = options.text,
                                                           .x = options.bounds->left + options.bounds->width * anchor,
                                                           .y = options.bounds->top + down,
                                                           .font = options.font,
                                                           .fontSize = options.size});
        added.anchorX = anchor;
        added.setFillColor(color);
        return &added;
    };
    if (options.shadow)
        shadow_ = addText(options.shadowOffSetY, options.textColor.shadow());
    text_ = addText(0, options.textColor.fill());
}

void UILabel::setText(const std::string& text)
{
    for (Text* each : {shadow_, text_})
        if (each)
            each->setText(text);
}

void UILabel::setFillColor(const engine::Color& color)
{
    if (text_)
        text_->setFillColor(color);
}

void UILabel::setFillColor(double r, double g, double b, double a)
{
    setFillColor(engine::Color::fromBytes(r, g, b, a));
}

UIParagraph::UIParagraph(engine::Fonts& fonts, std::string_view text, int lineLength, const UIParagraphOptions& options)
{
    const ByteColor color = options.color.value_or(options.textColor);
    int number = 0;
    for (const std::string& line : wrapped(text, lineLength)) {
        // The count goes up before it is used, so the first line lies one line height down: at
        // size 20 and line height 1.5, the lines stand at 30, 60 and 90.
        auto& added = add<Text>(fonts, engine::TextOptions{.text = line,
                                                           .y = options.size * options.lineHeight * ++number,
                                                           .font = options.font,
                                                           .fontSize = options.size});
        added.anchorX = anchorOf(options.align);
        added.setFillColor(engine::Color::fromBytes(color.r, color.g, color.b));
        text_ += line;
    }
}

} // namespace rk
