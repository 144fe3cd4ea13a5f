// One button for each state, of which exactly one shows. A tap does not change the state: its callback decides.
#pragma once

#include "rkgamekit/display/buttons/ButtonWidget.hpp"
#include "rkgamekit/display/buttons/StateKey.hpp"

#include <optional>
#include <vector>

namespace rk {

class WidgetLibrary;

class RKStateButton : public engine::Group {
public:
    struct State {
        std::optional<StateKey> state;
        ButtonWidgetOptions button;
    };

    /// Shows the first state when `initialState` names none.
    RKStateButton(const WidgetLibrary& widget, std::vector<State> states, StateChoice initialState = 1);

    /// An unknown key or position changes nothing.
    void setState(const StateChoice& state);
    /// Both wrap around.
    void goToNextState();
    void goToPreviousState();

    /// Absent for a state without a key.
    std::optional<StateKey> currentState() const;
    /// Counted from 1.
    int currentStateIndex() const { return currentIndex_; }
    const StateChoice& initialState() const { return initialState_; }

    const std::vector<ButtonWidget*>& buttons() const { return buttons_; }
    ButtonWidget* currentStateButton() const { return getButtonForState(currentIndex_); }
    /// Null for an unknown key or position.
    ButtonWidget* getButtonForState(const StateChoice& state) const;

    /// Stops the `onPress`, `onDrag` and `onRelease` of every state.
    void removeTouchListeners();

private:
    int count() const { return static_cast<int>(buttons_.size()); }
    std::optional<int> positionOf(const StateChoice& state) const;

    StateChoice initialState_;
    std::vector<ButtonWidget*> buttons_;
    int currentIndex_ = 0;
};

} // namespace rk
