/*
 * Keeps the text, the caret and the composition as bytes of UTF-8, and derives all that is drawn
 * from them. Typing and deleting go through edit(), which changes the text, lays it out and then
 * tells the listeners; moving the caret or composing only lays out again. layOut() works out which
 * bytes stand on which line, and the arrow keys, touches, the caret mark and the underlines all
 * rely on that table. Its positions count in the shown text, which is longer than the text itself
 * while something is being composed.
 */
#include "engine/native/TextBox.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Strings.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/RoundedRect.hpp"
#include "engine/graphics/LineBreaking.hpp"
#include "engine/native/AlertButton.hpp"
#include "engine/time/Clock.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kBoxPadding = 8;
constexpr double kBoxCornerRadius = 10;
constexpr double kCaretWidth = 2;
/// Of the line's height.
constexpr double kCaretHeight = 0.85;
constexpr double kUnderlineHeight = 1.5;
/// Half of the caret's period, the time for which it shows and then hides.
constexpr double kBlinkTime = 530;

std::string plainText(std::string text)
{
    // Dropping these turns "\r\n" into a single line feed, which is the one line break that the
    // layout knows.
    std::erase(text, '\r');
    std::ranges::replace(text, '\t', ' ');
    return text;
}

} // namespace

// The font is looked up before the options are moved into the member; what follows reads the
// member. With a background the default box of 200 by 40 leaves 184 by 32 for the text: the
// padding is taken off both sides, but only once off the height.
TextBox::TextBox(Fonts& fonts, Runtime& runtime, const Clock& clock, TextBoxOptions options)
    : font_(fonts.font(options.font)), clock_(clock), options_(std::move(options)),
      inside_(options_.hasBackground ? Size{std::max(0.0, options_.size.width - 2 * kBoxPadding),
                                            std::max(0.0, options_.size.height - kBoxPadding)}
                                     : options_.size),
      text_(plainText(options_.text)), caret_(text_.size()), changedAt_(clock.now()), window_(add<Group>()),
      letters_(window_.add<Text>(fonts, TextOptions{.width = inside_.width,
                                                    .font = options_.font,
                                                    .fontSize = options_.fontSize,
                                                    .align = options_.align})),
      underlines_(window_.add<Group>()), caretMark_(window_.add<RoundedRect>(Size{kCaretWidth, 0}, kCaretWidth / 2))
{
    setPosition(options_.center);
    if (options_.hasBackground) {
        // Index 0 puts the field behind the window with the letters, which was added earlier.
        auto& field = insert(std::make_unique<RoundedRect>(options_.size, kBoxCornerRadius), 0);
        field.strokeWidth = kAlertOutline;
        field.strokeColor = kAlertInk;
    }
    // However many lines there are, those beyond the box do not show.
    window_.mask = Mask{.size = inside_};
    // Hanging from their top edge, the letters need only top_ as their y, however many lines there
    // are.
    letters_.anchorY = 0;
    letters_.setFillColor(options_.textColor);
    caretMark_.setFillColor(options_.textColor);
    // Time alone changes the blink, so it is looked up each frame.
    runtime.enterFrame.connect(*this, [this](const FrameEvent&) { caretMark_.isVisible = isCaretShown(); });
    layOut();
}

void TextBox::setText(std::string text)
{
    text_ = plainText(std::move(text));
    caret_ = std::min(caret_, text_.size());
    // Called even when the caret has not moved: the same byte may now lie inside a character of
    // the new text, and the new text has to be laid out.
    setCaret(caret_);
}

void TextBox::setCaret(std::size_t position)
{
    position = std::min(position, text_.size());
    // Steps back to the first byte of a character: in a text of one two-byte letter, position 1
    // becomes 0. At the very end the string yields its terminating zero, so reading there is
    // valid.
    while (position > 0 && continuesCharacter(text_[position]))
        --position;
    caret_ = position;
    changed();
}

const std::vector<std::string>& TextBox::lines() const
{
    return letters_.lines();
}

bool TextBox::isCaretShown() const
{
    const double sinceChange = clock_.now() - changedAt_;
    // The whole period is 1060, so 1200 after a change leaves 140, which is below 530, and the
    // caret shows.
    return hasKeyboard_ && options_.isEditable && std::fmod(sinceChange, 2 * kBlinkTime) < kBlinkTime;
}

Point TextBox::caretPosition() const
{
    return caretMark_.position();
}

void TextBox::type(std::string_view characters)
{
    const std::string plain = plainText(std::string(characters));
    // Typed characters replace what was being composed. Empty input therefore still needs a new
    // layout, to take the composition off the screen.
    composition_.clear();
    if (!plain.empty())
        edit(caret_, 0, plain);
    else
        changed();
}

void TextBox::compose(std::string_view characters)
{
    composition_ = plainText(std::string(characters));
    changed();
}

bool TextBox::isEditingKey(std::string_view keyName)
{
    // Has to list each key that press() handles, since `TextBoxes` asks here first and leaves
    // other keys to the game.
    constexpr std::array kKeys{kDeleteBackKey, kDeleteForwardKey, kLeftKey, kRightKey, kUpKey,
                               kDownKey,       kHomeKey,          kEndKey,  kEnterKey, kSubmitKey};
    return std::ranges::find(kKeys, keyName) != kKeys.end();
}

void TextBox::press(std::string_view keyName)
{
    // While the input method composes, the keys are its own.
    const bool isComposing = !composition_.empty();
    const auto moveTo = [this, isComposing](std::size_t position) {
        if (!isComposing)
            setCaret(position);
    };
    const std::size_t line = lineOf(caret_);

    if (keyName == kDeleteBackKey) {
        if (!isComposing && caret_ > 0) {
            const std::size_t start = previousCharacter(text_, caret_);
            edit(start, caret_ - start, {});
        }
    } else if (keyName == kDeleteForwardKey) {
        if (!isComposing && caret_ < text_.size())
            edit(caret_, nextCharacter(text_, caret_) - caret_, {});
    } else if (keyName == kLeftKey) {
        moveTo(previousCharacter(text_, caret_));
    } else if (keyName == kRightKey) {
        moveTo(nextCharacter(text_, caret_));
    } else if (keyName == kUpKey || keyName == kDownKey) {
        const bool isUp = keyName == kUpKey;
        // Up on the first line goes to the start of the text, and down on the last line to its
        // end.
        if (isUp ? line == 0 : line + 1 >= lines_.size())
            moveTo(isUp ? 0 : text_.size());
        else
            moveTo(nearestIn(isUp ? line - 1 : line + 1, xOf(line, caret_)));
    } else if (keyName == kHomeKey) {
        moveTo(lines_[line].start);
    } else if (keyName == kEndKey) {
        moveTo(lines_[line].start + lines_[line].length);
    } else if (keyName == kEnterKey) {
        if (!isComposing)
            type("\n");
    } else if (keyName == kSubmitKey) {
        if (!isComposing)
            submit();
    }
}

void TextBox::placeCaret(Point content)
{
    if (!composition_.empty() || lines_.empty())
        return;
    const Point local = contentToLocal(content);
    const double row = std::floor((local.y - top_) / lineHeight());
    // Touches above or below the text count for the first or last line. The clamp comes before the
    // cast, because a negative number cannot be converted to an unsigned one.
    const auto line = static_cast<std::size_t>(std::clamp(row, 0.0, static_cast<double>(lines_.size() - 1)));
    setCaret(nearestIn(line, local.x));
}

void TextBox::setHasKeyboard(bool hasKeyboard)
{
    hasKeyboard_ = hasKeyboard;
    // What was still being composed is lost with the keyboard; it never became part of the text.
    if (!hasKeyboard)
        composition_.clear();
    changed();
}

void TextBox::submit()
{
    userInput.emit({.phase = TextInputPhase::submitted, .text = text_, .startPosition = caret_});
}

// Positions are bytes. Deleting back from caret 3 in "née" removes the two bytes of "é": start 1,
// numDeleted 2, and the caret ends at 1.
void TextBox::edit(std::size_t start, std::size_t numDeleted, std::string_view characters)
{
    if (!options_.isEditable)
        return;
    text_.replace(start, numDeleted, characters);
    caret_ = start + characters.size();
    changed();
    // Comes last, so that a listener which reads or sets the text finds the box already up to
    // date.
    userInput.emit({.phase = TextInputPhase::editing,
                    .text = text_,
                    .newCharacters = std::string(characters),
                    .startPosition = start,
                    .numDeleted = numDeleted});
}

void TextBox::changed()
{
    // Has to precede the layout, which asks whether the caret shows and would otherwise use the
    // old blink.
    changedAt_ = clock_.now();
    layOut();
}

std::string TextBox::shown() const
{
    std::string text = text_;
    return text.insert(caret_, composition_);
}

void TextBox::layOut()
{
    shown_ = shown();
    letters_.setText(shown_);

    // The lines are the text's own, less the spaces at which it wraps and the line feeds.
    lines_.clear();
    std::size_t from = 0;
    for (const std::string& line : letters_.lines()) {
        // Finds each line again in the shown text. "ab  cd\nef", wrapped after "ab", gives starts
        // 0, 4 and 7. The limits to the size matter, since compare() throws for a start beyond the
        // end.
        if (shown_.compare(from, line.size(), line) != 0)
            from = std::min(shown_.find(line, from), shown_.size());
        lines_.push_back({from, line.size()});
        from = std::min(shown_.find_first_not_of(' ', from + line.size()), shown_.size());
        // Skips one line feed only, so that an empty line between two others keeps its own entry.
        if (from < shown_.size() && shown_[from] == '\n')
            ++from;
    }

    // Lines that fit stand in the middle; more scroll so that the caret's line shows.
    const double height = lineHeight();
    const std::size_t rows = std::max<std::size_t>(1, static_cast<std::size_t>(inside_.height / height));
    // The caret is drawn behind the composition, although caret_ stays in front of it until the
    // text is typed.
    const std::size_t caretAt = caret_ + composition_.size();
    const std::size_t caretLine = lineOf(caretAt);
    if (lines_.size() <= rows) {
        firstLine_ = 0;
        top_ = -height * static_cast<double>(lines_.size()) / 2;
    } else {
        firstLine_ = std::clamp(firstLine_, caretLine + 1 - std::min(rows, caretLine + 1), caretLine);
        // After deletions this pulls the text down again, so that no rows stay empty below its
        // last line.
        firstLine_ = std::min(firstLine_, lines_.size() - rows);
        top_ = -inside_.height / 2 - height * static_cast<double>(firstLine_);
    }
    letters_.y = top_;

    caretMark_.setHeight(kCaretHeight * height);
    caretMark_.setPosition({xOf(caretLine, caretAt), top_ + (static_cast<double>(caretLine) + 0.5) * height});
    caretMark_.isVisible = isCaretShown();

    underlines_.removeChildren();
    // Each line underlines its own share. A composition over bytes 2 to 6, on lines that start at
    // 0 and 4, gets one mark for 2 to 4 and another for 4 to 6.
    for (std::size_t line = 0; line < lines_.size() && !composition_.empty(); ++line) {
        const std::size_t first = std::max(caret_, lines_[line].start);
        const std::size_t last = std::min(caretAt, lines_[line].start + lines_[line].length);
        if (first >= last)
            continue;
        const double left = xOf(line, first);
        const double right = xOf(line, last);
        auto& mark = underlines_.add<Rect>(Size{right - left, kUnderlineHeight},
                                           Point{(left + right) / 2, top_ + static_cast<double>(line + 1) * height});
        mark.setFillColor(options_.textColor);
    }
}

std::size_t TextBox::lineOf(std::size_t position) const
{
    const auto after = std::ranges::upper_bound(lines_, position, {}, &Line::start);
    return after == lines_.begin() ? 0 : static_cast<std::size_t>(after - lines_.begin() - 1);
}

double TextBox::xOf(std::size_t line, std::size_t position) const
{
    const Line& range = lines_.at(line);
    const double size = letters_.fontSize();
    const double share = options_.align == TextAlign::left ? 0 : options_.align == TextAlign::center ? 0.5 : 1;
    const double drawn = font_->widthOf(std::string_view(shown_).substr(range.start, range.length), size);
    const double left = -inside_.width / 2 + share * (inside_.width - drawn);
    const std::size_t length = std::max(position, range.start) - range.start;
    // Spaces at which a line wraps are measured too, and could carry the caret out of the box
    // without the clamp.
    return std::clamp(left + font_->widthOf(std::string_view(shown_).substr(range.start, length), size),
                      -inside_.width / 2, inside_.width / 2);
}

std::size_t TextBox::nearestIn(std::size_t line, double x) const
{
    const Line& range = lines_.at(line);
    // The lines come from the shown text, so while something is composed they can reach past the
    // end of the text.
    const std::size_t end = std::min(range.start + range.length, text_.size());
    std::size_t best = std::min(range.start, text_.size());
    for (std::size_t place = best; place < end;) {
        place = nextCharacter(text_, place);
        // On a tie the earlier place wins.
        if (std::abs(xOf(line, place) - x) < std::abs(xOf(line, best) - x))
            best = place;
    }
    return best;
}

double TextBox::lineHeight() const
{
    return font_->lineHeight(letters_.fontSize());
}

} // namespace engine
