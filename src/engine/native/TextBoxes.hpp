// The native text boxes and the keyboard. A box lies over the game, and takes the touches that land on it as a native
// view does; the one that has the keyboard takes what is typed and the keys that edit. The host opens the keyboard
// while some box has it.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/input/Events.hpp"
#include "engine/native/TextBox.hpp"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

class Alerts;
class Clock;
class Fonts;
class Group;
class Runtime;

class TextBoxes {
public:
    /// The boxes go into `layer`, over the game and under the alerts.
    TextBoxes(Group& layer, Fonts& fonts, Runtime& runtime, const Clock& clock, const Alerts& alerts)
        : layer_(layer), fonts_(fonts), runtime_(runtime), clock_(clock), alerts_(alerts)
    {}

    /// Shows a box, without the keyboard. It goes with `removeSelf`.
    TextBox& newTextBox(TextBoxOptions options);

    /// Gives the box the keyboard, which opens; null takes it from whichever box has it, and closes it. A box that is
    /// not editable gets none.
    void setKeyboardFocus(TextBox* box);
    TextBox* keyboardFocus() const { return focus_.get(); }
    bool isKeyboardShown() const { return keyboardFocus() != nullptr; }

    // The host's side. Each tells whether a box took it, and otherwise the game gets it.

    /// Characters that the keyboard or the input method hands over.
    bool type(std::string_view characters);
    /// What the input method is composing; empty when it has given up.
    bool compose(std::string_view characters);
    bool takeKey(const KeyEvent& event);
    /// A box under a finger that begins takes the whole touch, and the keyboard. Nothing is taken under an alert.
    bool takeTouch(TouchPhase phase, TouchId id, Point position);
    /// Forgets the fingers that are down, as the app is suspended.
    void cancelTouches() { touches_.clear(); }

private:
    TextBox* boxAt(Point position);

    Group& layer_;
    Fonts& fonts_;
    Runtime& runtime_;
    const Clock& clock_;
    const Alerts& alerts_;
    std::vector<Weak<TextBox>> boxes_;
    Weak<TextBox> focus_;
    std::map<TouchId, Weak<TextBox>> touches_;
};

} // namespace engine
