/*
 * Draws text as wrapped rows and swaps in a native text box while the player edits. A touch on the
 * invisible area opens the box; its input events go to handlerFunction, which stores the text,
 * redraws the rows and calls back. Weak references to the rows, area and box tell which of them
 * still exist, and a set nativeTextField_ keeps redrawn rows hidden.
 */
#include "rkgamekit/display/widgets/RKTextField.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Strings.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/display/widgets/AutoWrappedText.hpp"

namespace rk {

// `text` is copied before `options` is moved from, and group_ must read the moved-to options_. The
// members' declaration order provides for both.
RKTextField::RKTextField(engine::Engine& engine, TextFieldOptions options)
    : text(options.text), engine_(engine), options_(std::move(options)),
      group_(options_.group ? *options_.group : engine.stage.content)
{
    updateText();
    auto& touchArea =
        group_.add<engine::Rect>(engine::Size{options_.width, options_.size}, engine::Point{options_.x, options_.y});
    // Draws nothing yet still receives touches, because hit testing is switched on separately.
    touchArea.isVisible = false;
    touchArea.isHitTestable = true;
    touchArea.touch.connect(*this, [this](const engine::TouchEvent& event) { return onTouch(event); });
    touchArea_ = touchArea;
}

RKTextField::~RKTextField()
{
    remove();
}

void RKTextField::updateText()
{
    auto rows = autoWrappedText(engine_.fonts, engine_.viewport,
                                {.text = text,
                                 .font = options_.font,
                                 .size = options_.size,
                                 .color = options_.color,
                                 .width = options_.width,
                                 .align = options_.align,
                                 .bandColor = options_.backgroundColor});
    rows->setAnchor({0.5, 0.5});
    rows->setPosition({options_.x, options_.y});
    // Every edit comes through here with the box open, and new rows would otherwise show behind
    // it.
    rows->isVisible = !nativeTextField_;

    // In the place of the rows before, under the touch area.
    std::size_t place = group_.numChildren();
    // With children [rows, area] the old rows are at 0; once they are removed, inserting at 0
    // gives [rows, area] again. Appending, as on the first call, would put the new rows over the
    // touch area.
    if (engine::Group* old = textArea_.get()) {
        for (std::size_t index = 0; index < group_.numChildren(); ++index)
            if (&group_.child(index) == old)
                place = index;
        old->removeSelf();
    }
    textArea_ = group_.insert(std::move(rows), place);
}

void RKTextField::addEditableTextField()
{
    if (nativeTextField_)
        removeEditableTextField();
    engine::Group* rows = textArea_.get();
    // The field's position is local to its group, which may itself be moved, so it is converted to
    // content coordinates for the box. Without rows the same point is taken from the options.
    const engine::Point origin = rows ? rows->localToContent({}) : group_.localToContent({options_.x, options_.y});
    auto& box = engine_.textBoxes.newTextBox({.center = origin,
                                              .size = {options_.width, 2 * options_.size},
                                              .text = text,
                                              .font = options_.font,
                                              .fontSize = options_.size,
                                              .textColor = options_.color.fill(),
                                              .align = engine::TextAlign::center,
                                              .hasBackground = false,
                                              .isEditable = true});
    box.userInput.connect(*this, [this](const engine::TextInputEvent& event) { handlerFunction(event); });
    nativeTextField_ = box;
    engine_.textBoxes.setKeyboardFocus(&box);
    if (rows)
        rows->isVisible = false;
}

// Also works when no box is open: the rows are shown and the keyboard focus is cleared all the
// same.
void RKTextField::removeEditableTextField()
{
    if (engine::TextBox* box = nativeTextField_.get())
        box->removeSelf();
    nativeTextField_.reset();
    if (engine::Group* rows = textArea_.get())
        rows->isVisible = true;
    engine_.textBoxes.setKeyboardFocus(nullptr);
}

void RKTextField::handlerFunction(const engine::TextInputEvent& event)
{
    // Nothing is read from the box here, as each earlier edit has already stored its text.
    if (event.phase == engine::TextInputPhase::submitted)
        return endEditing();

    engine::TextBox* box = nativeTextField_.get();
    if (!box)
        return;
    // Return closes the box, and what was typed before it stays.
    if (box->text().find('\n') != std::string::npos)
        return endEditing();

    std::string typed = box->text();
    // The limit counts bytes: with 12 allowed, eleven ASCII letters and a two-byte character make
    // 13, and the cut leaves the eleven letters. The box is rewritten so that it shows what is
    // stored.
    if (options_.maxLength && typed.size() > *options_.maxLength) {
        typed = engine::cutToCharacters(typed, *options_.maxLength);
        box->setText(typed);
    }
    text = typed;
    updateText();
    // Comes last, so the callback finds `text` and the rows already up to date.
    if (options_.callback)
        options_.callback(text);
}

// Each part is checked for null, so the destructor may run this again after an explicit call.
void RKTextField::remove()
{
    if (engine::Group* rows = textArea_.get())
        rows->removeSelf();
    if (engine::Rect* area = touchArea_.get()) {
        area->releaseFocus();
        area->removeSelf();
    }
    // Only the field's own box gives the keyboard back. Without one nothing of the engine is touched, so a field may
    // also end after its engine.
    if (engine::TextBox* box = nativeTextField_.get()) {
        engine_.textBoxes.setKeyboardFocus(nullptr);
        box->removeSelf();
    }
    isEditing = false;
}

bool RKTextField::onTouch(const engine::TouchEvent& event)
{
    // Only the start of a touch toggles editing; its later phases are consumed without effect. The
    // focus taken on opening is given back by endEditing or remove.
    if (event.phase == engine::TouchPhase::began) {
        if (isEditing) {
            endEditing();
        } else if (engine::Rect* area = touchArea_.get()) {
            area->takeFocus();
            addEditableTextField();
            isEditing = true;
        }
    }
    return true;
}

void RKTextField::endEditing()
{
    if (engine::Rect* area = touchArea_.get())
        area->releaseFocus();
    removeEditableTextField();
    isEditing = false;
}

} // namespace rk
