// A row of two-state buttons of which one is selected: a tap on another selects it and deselects the rest, and a tap on
// the selected one leaves it so. State 1 of each button is its selected look, state 2 its deselected one.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/display/buttons/ButtonStyles.hpp"
#include "rkgamekit/display/buttons/RKStateButton.hpp"
#include "rkgamekit/fwd.hpp"

#include <array>
#include <functional>
#include <vector>

namespace rk {

/// Tells of a button and its place in the row, from 1.
using RadioButtonListener = std::function<void(RKStateButton& button, int index)>;

struct RadioButtonsOptions {
    /// For each button, its selected state and then its deselected state. Their own `onRelease` runs after the choice.
    std::vector<std::array<ButtonStateParams, 2>> buttonsParams;
    engine::Point buttonOffset{100, 0};
    RadioButtonListener onSelectButton;
    RadioButtonListener onDeselectButton;
    /// No button starts selected when it names none.
    int initialIndex = 1;
};

class RKRadioButtons : public engine::Group {
public:
    RKRadioButtons(const RKStyle& style, RadioButtonsOptions options);

    /// Deselects every button, this one too, and then selects it.
    void selectButton(RKStateButton& button);
    void selectButton(int index);
    /// A button that is deselected already stays so; the last selected one too, unless forced.
    void deselectButton(RKStateButton& button, bool force = false);
    void deselectButton(int index, bool force = false);
    void deselectAllButtons();
    int selectedButtonsCount() const;

    std::vector<RKStateButton*> buttons;
    RadioButtonListener onSelectButton;
    RadioButtonListener onDeselectButton;

private:
    static constexpr int kSelected = 1;
    static constexpr int kDeselected = 2;

    RKStateButton& buttonAt(int index) const;
    int indexOf(const RKStateButton& button) const;
    static bool isSelected(const RKStateButton& button) { return button.currentStateIndex() == kSelected; }
};

} // namespace rk
