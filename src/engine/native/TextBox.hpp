// A native text box, as the platform shows it over the game: lines of UTF-8 that wrap in its width, a caret, and what
// an input method is still composing, underlined. While it has the keyboard (`TextBoxes`) it takes what is typed and
// the editing keys, and tells its listeners of each change. Return breaks the line; the keyboard's own "done" key
// submits.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"
#include "engine/graphics/Fonts.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clock;
class Runtime;
class TextBoxes;

enum class TextInputPhase { editing, submitted };

struct TextInputEvent {
    TextInputPhase phase = TextInputPhase::editing;
    /// The whole text, after the change.
    std::string text;
    /// An edit puts these bytes in place of `numDeleted` bytes from `startPosition` on.
    std::string newCharacters;
    std::size_t startPosition = 0;
    std::size_t numDeleted = 0;
};

struct TextBoxOptions {
    /// Where its middle lies on the screen, in content units.
    Point center;
    Size size{200, 40};
    /// A tab becomes a space, and a carriage return is dropped.
    std::string text;
    std::string font = kSystemFont;
    /// 0 for the standard size.
    double fontSize = 0;
    Color textColor = kBlack;
    TextAlign align = TextAlign::left;
    /// A white field in a rounded outline. Without it the game shows through, and the text fills the whole box.
    bool hasBackground = true;
    /// A box that is not editable shows its text and takes no keyboard.
    bool isEditable = true;
};

class TextBox : public Group {
public:
    Signal<void(const TextInputEvent&), TextBox> userInput;

    const std::string& text() const { return text_; }
    /// Tells nobody. The caret keeps its place where it can, and stands at the end otherwise.
    void setText(std::string text);
    /// In bytes from the start, always between two characters.
    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t position);
    /// What the input method offers, not yet part of the text.
    const std::string& composition() const { return composition_; }
    bool hasKeyboard() const { return hasKeyboard_; }
    const TextBoxOptions& options() const { return options_; }

    /// The lines as they show, the composition in them.
    const std::vector<std::string>& lines() const;
    /// Whether the caret shows in this frame: it blinks, and shows at once after each change.
    bool isCaretShown() const;
    /// Where the caret stands, in the box's own coordinates.
    Point caretPosition() const;

private:
    friend class TextBoxes;

    /// A line of the shown text: where it starts, and how long it is as it is drawn.
    struct Line {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    TextBox(Fonts& fonts, Runtime& runtime, const Clock& clock, TextBoxOptions options);

    // What the keyboard and the finger do, through `TextBoxes`.
    void type(std::string_view characters);
    void compose(std::string_view characters);
    static bool isEditingKey(std::string_view keyName);
    void press(std::string_view keyName);
    void placeCaret(Point content);
    void setHasKeyboard(bool hasKeyboard);
    void submit();

    void edit(std::size_t start, std::size_t numDeleted, std::string_view characters);
    void changed();
    void layOut();
    /// The shown text, with the composition at the caret.
    std::string shown() const;
    std::size_t lineOf(std::size_t position) const;
    double xOf(std::size_t line, std::size_t position) const;
    /// The place in the line nearest to x; only the text counts, not the composition.
    std::size_t nearestIn(std::size_t line, double x) const;
    double lineHeight() const;

    std::shared_ptr<const Font> font_;
    const Clock& clock_;
    TextBoxOptions options_;
    Size inside_;
    std::string text_;
    std::size_t caret_ = 0;
    std::string composition_;
    bool hasKeyboard_ = false;
    double changedAt_ = 0;

    std::string shown_;
    std::vector<Line> lines_;
    std::size_t firstLine_ = 0;
    double top_ = 0;

    Group& window_;
    Text& letters_;
    Group& underlines_;
    DisplayObject& caretMark_;
};

} // namespace engine
