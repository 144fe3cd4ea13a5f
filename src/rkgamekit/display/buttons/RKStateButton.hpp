// One button for each state, of which exactly one shows. A tap does not change the state: its callback decides.
#pragma once

#include "rkgamekit/display/buttons/ButtonWidget.hpp"
#include "rkgamekit/display/buttons/StateKey.hpp"
#include "rkgamekit/fwd.hpp"

#include <optional>
#include <vector>

namespace rk {

class RKStateButton : public engine::Group {
public:
    struct State {
        std::optional<StateKey> state;
        ButtonWidgetOptions button;
    };

    /// When `initialState` names no state, every button shows as it was made, until a state is set.
    RKStateButton(const WidgetLibrary& widget, std::vector<State> states, StateChoice initialState = 1);

    /// An unknown key or position changes nothing.
    void setState(const StateChoice& state);
    /// Both wrap around. While no state shows, they go to the first and to the last.
    void goToNextState();
    void goToPreviousState();

    /// Absent for a state without a key.
    std::optional<StateKey> currentState() const;
    /// Counted from 1; absent until a state has been shown.
    std::optional<int> currentStateIndex() const { return currentIndex_; }
    const StateChoice& initialState() const { return initialState_; }

    const std::vector<ButtonWidget*>& buttons() const { return buttons_; }
    ButtonWidget* currentStateButton() const { return currentIndex_ ? getButtonForState(*currentIndex_) : nullptr; }
    /// Null for an unknown key or position.
    ButtonWidget* getButtonForState(const StateChoice& state) const;

    /// Stops the `onPress`, `onDrag` and `onRelease` of every state.
    void removeTouchListeners();

private:
    int count() const { return static_cast<int>(buttons_.size()); }
    std::optional<int> positionOf(const StateChoice& state) const;

    StateChoice initialState_;
    std::vector<ButtonWidget*> buttons_;
    std::optional<int> currentIndex_;
};

} // namespace rk
