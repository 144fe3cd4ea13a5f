// An editable text on the game's own display: wrapped rows over a band, and a touch area over them. A tap opens the
// platform's text box in their place, with the keyboard; each keystroke redraws the rows and calls back, and Return,
// "done" or another tap closes the box again.
//
//     RKTextField name(engine, {.x = 160, .y = 200, .size = 20, .width = 220, .maxLength = 12,
//                               .callback = [this](const std::string& text) { rename(text); }});
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/display/Text.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/display/older/ByteColor.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace rk {

struct TextFieldOptions {
    /// The middle of the text and of its touch area.
    double x = 0;
    double y = 0;
    /// The game's content when absent.
    engine::Group* group = nullptr;
    std::string font = engine::kSystemFont;
    double size = 12;
    /// Of the rows, the band, the touch area and the text box.
    double width = 100;
    engine::TextAlign align = engine::TextAlign::center;
    ByteColor color;
    ByteColor backgroundColor{0, 0, 0, 0};
    /// Gets the text after each edit.
    std::function<void(const std::string& text)> callback;
    /// In bytes; an edit keeps the whole characters that fit.
    std::optional<std::size_t> maxLength;
    std::string text;
};

class RKTextField : public engine::Tracked {
public:
    RKTextField(engine::Engine& engine, TextFieldOptions options);
    /// Takes what it drew off the display, and closes its text box.
    ~RKTextField() override;

    const TextFieldOptions& options() const { return options_; }

    /// The current text.
    std::string text;
    /// True while the text box is open.
    bool isEditing = false;

    /// The drawn rows, the touch area and the open text box; null once removed.
    engine::Group* textArea() const { return textArea_.get(); }
    engine::Rect* touchArea() const { return touchArea_.get(); }
    engine::TextBox* nativeTextField() const { return nativeTextField_.get(); }

    /// Draws `text` anew in place of the rows; they stay hidden while the box is open.
    void updateText();
    /// Opens the text box over the rows, with the keyboard, and hides them.
    void addEditableTextField();
    /// Closes the text box, shows the rows again and dismisses the keyboard.
    void removeEditableTextField();
    /// What the field does with an event of its text box.
    void handlerFunction(const engine::TextInputEvent& event);
    /// Takes everything off the display, and lets go of the touches and the keyboard.
    void remove();

private:
    bool onTouch(const engine::TouchEvent& event);
    void endEditing();

    engine::Engine& engine_;
    TextFieldOptions options_;
    engine::Group& group_;
    engine::Weak<engine::Group> textArea_;
    engine::Weak<engine::Rect> touchArea_;
    engine::Weak<engine::TextBox> nativeTextField_;
};

} // namespace rk
