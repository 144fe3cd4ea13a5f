/*
 * Creates the text boxes and decides which of them gets the keyboard and the touches. At most one
 * box has the focus, and typed text, compositions and editing keys go to it; the returned bool
 * tells the caller whether a box took the input. Boxes are held weakly, so one that has been
 * destroyed simply drops out.
 */
#include "engine/native/TextBoxes.hpp"

#include "engine/display/Group.hpp"
#include "engine/native/Alerts.hpp"

#include <algorithm>

namespace engine {

TextBox& TextBoxes::newTextBox(TextBoxOptions options)
{
    std::erase_if(boxes_, [](const Weak<TextBox>& box) { return !box; });
    // Made here only, so that every box is known to the touches.
    auto& box = layer_.insert(std::unique_ptr<TextBox>(new TextBox(fonts_, runtime_, clock_, std::move(options))));
    boxes_.emplace_back(box);
    return box;
}

void TextBoxes::setKeyboardFocus(TextBox* box)
{
    // Touching a box that is not editable thus takes the keyboard away from the one that had it.
    if (box && !box->options().isEditable)
        box = nullptr;
    // Leaves early so that a touch in the focused box does not restart anything.
    if (box == focus_.get())
        return;
    if (TextBox* old = focus_.get())
        old->setHasKeyboard(false);
    focus_ = box;
    if (box)
        box->setHasKeyboard(true);
}

bool TextBoxes::type(std::string_view characters)
{
    TextBox* box = keyboardFocus();
    if (box)
        box->type(characters);
    return box != nullptr;
}

bool TextBoxes::compose(std::string_view characters)
{
    TextBox* box = keyboardFocus();
    if (box)
        box->compose(characters);
    return box != nullptr;
}

bool TextBoxes::takeKey(const KeyEvent& event)
{
    // A box acts as a key goes down, and keeps both halves of the keys that edit from the game.
    TextBox* box = keyboardFocus();
    if (!box || !TextBox::isEditingKey(event.keyName))
        return false;
    if (event.phase == KeyPhase::down)
        box->press(event.keyName);
    return true;
}

bool TextBoxes::takeTouch(TouchPhase phase, TouchId id, Point position)
{
    if (phase == TouchPhase::began) {
        // While an alert is up, no box takes a new touch.
        TextBox* box = alerts_.current() ? nullptr : boxAt(position);
        if (!box)
            return false;
        // From here on the touch belongs to this box, even when the finger leaves its bounds.
        touches_[id] = *box;
        setKeyboardFocus(box);
        box->placeCaret(position);
        return true;
    }

    const auto touch = touches_.find(id);
    if (touch == touches_.end())
        return false;
    if (TextBox* box = touch->second.get(); box && phase == TouchPhase::moved)
        box->placeCaret(position);
    // The entry goes once the touch is over, and the touch is kept from the game even if its box
    // has vanished meanwhile.
    if (phase != TouchPhase::moved)
        touches_.erase(touch);
    return true;
}

TextBox* TextBoxes::boxAt(Point position)
{
    // The newest box lies on top.
    for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box) {
        TextBox* shown = box->get();
        if (!shown || !shown->isVisible || !shown->stage())
            continue;
        const Point local = shown->contentToLocal(position);
        if (Bounds::around({}, shown->options().size).contains(local))
            return shown;
    }
    return nullptr;
}

} // namespace engine
