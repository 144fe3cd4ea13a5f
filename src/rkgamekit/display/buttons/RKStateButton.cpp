/*
 * Keeps a group of button widgets and shows the one at the current position. Every change goes
 * through `setState`, which turns a key or a number into a position with `positionOf` and then
 * sets the visibility of all the buttons. Positions count from 1, while `buttons_` is indexed from
 * 0.
 */
#include "rkgamekit/display/buttons/RKStateButton.hpp"

#include "rkgamekit/display/buttons/WidgetLibrary.hpp"

namespace rk {

RKStateButton::RKStateButton(const WidgetLibrary& widget, std::vector<State> states, StateChoice initialState)
    : initialState_(std::move(initialState))
{
    anchorChildren = true;
    for (State& entry : states) {
        // The group takes the widget in; `buttons_` only points to it.
        ButtonWidget& button = insert(widget.newButton(std::move(entry.button)));
        button.stateButton = this;
        button.state = std::move(entry.state);
        buttons_.push_back(&button);
    }
    setState(initialState_);
}

void RKStateButton::setState(const StateChoice& state)
{
    const auto position = positionOf(state);
    if (!position)
        return;
    // Must be set before the loop, since `currentStateButton` reads it.
    currentIndex_ = *position;
    for (ButtonWidget* button : buttons_)
        button->isVisible = button == currentStateButton();
}

void RKStateButton::goToNextState()
{
    // With three states, 1 leads to 2 and 3 leads back to 1. Without any buttons, position 1 is
    // not found and nothing changes.
    setState(currentIndex_ && *currentIndex_ < count() ? *currentIndex_ + 1 : 1);
}

void RKStateButton::goToPreviousState()
{
    setState(currentIndex_ && *currentIndex_ > 1 ? *currentIndex_ - 1 : count());
}

std::optional<StateKey> RKStateButton::currentState() const
{
    const ButtonWidget* button = currentStateButton();
    return button ? button->state : std::nullopt;
}

ButtonWidget* RKStateButton::getButtonForState(const StateChoice& state) const
{
    const auto position = positionOf(state);
    return position ? buttons_[*position - 1] : nullptr;
}

void RKStateButton::removeTouchListeners()
{
    for (ButtonWidget* button : buttons_)
        button->removeTouchListeners();
}

// A state without a key never matches a key, so only its position reaches it. Numbers outside 1 to
// `count()` match nothing.
std::optional<int> RKStateButton::positionOf(const StateChoice& state) const
{
    // From the end: of two states with one key, the later has it.
    for (int position = count(); position >= 1; --position)
        if (state.key() ? buttons_[position - 1]->state == *state.key() : position == *state.position())
            return position;
    return std::nullopt;
}

} // namespace rk
