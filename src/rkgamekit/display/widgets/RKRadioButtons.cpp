/*
 * Turns separate two-state buttons into a group with at most one selected after a choice. A tap
 * enters through the `onRelease` that the constructor wraps around each state's own callback, goes
 * by index to selectButton or deselectButton, and only then reaches that callback. The listeners
 * are told from those two methods, so calls from code notify just as taps do.
 */
#include "rkgamekit/display/widgets/RKRadioButtons.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace rk {

RKRadioButtons::RKRadioButtons(const RKStyle& style, RadioButtonsOptions options)
    : onSelectButton(std::move(options.onSelectButton)), onDeselectButton(std::move(options.onDeselectButton))
{
    int index = 1;
    for (auto& [selected, deselected] : options.buttonsParams) {
        // The choice comes first, then the state's own answer to the tap.
        const auto choosing = [this, index](ButtonCallback own, bool isSelectedState) {
            return ButtonCallback([this, index, own = std::move(own), isSelectedState](const ButtonEvent& event) {
                // A tap on the selected button asks for an unforced deselection, which
                // deselectButton refuses while it is the only one selected.
                if (isSelectedState)
                    deselectButton(index);
                else
                    selectButton(index);
                own.call(event);
            });
        };
        selected.onRelease = choosing(std::move(selected.onRelease), true);
        deselected.onRelease = choosing(std::move(deselected.onRelease), false);

        // The initial look is set directly, without selectButton, so onSelectButton is not called
        // for it.
        auto& button =
            insert(style.newStateButton({.states = {std::move(selected), std::move(deselected)},
                                         .initialState = index == options.initialIndex ? kSelected : kDeselected}));
        button.setPosition({(index - 1) * options.buttonOffset.x, (index - 1) * options.buttonOffset.y});
        buttons.push_back(&button);
        ++index;
    }
}

void RKRadioButtons::selectButton(RKStateButton& button)
{
    // The deselection is forced, so selecting a button that is already selected calls
    // onDeselectButton and then onSelectButton for it.
    deselectAllButtons();
    button.setState(kSelected);
    if (onSelectButton)
        onSelectButton(button, indexOf(button));
}

void RKRadioButtons::selectButton(int index)
{
    selectButton(buttonAt(index));
}

void RKRadioButtons::deselectButton(RKStateButton& button, bool force)
{
    if (!isSelected(button))
        return;
    // Without force the group never loses its last selection; selectButton needs the force to pass
    // through a moment with none.
    if (!force && selectedButtonsCount() == 1)
        return;
    button.setState(kDeselected);
    if (onDeselectButton)
        onDeselectButton(button, indexOf(button));
}

void RKRadioButtons::deselectButton(int index, bool force)
{
    deselectButton(buttonAt(index), force);
}

void RKRadioButtons::deselectAllButtons()
{
    for (RKStateButton* button : buttons)
        deselectButton(*button, true);
}

int RKRadioButtons::selectedButtonsCount() const
{
    return static_cast<int>(
        std::ranges::count_if(buttons, [](const RKStateButton* button) { return isSelected(*button); }));
}

RKStateButton& RKRadioButtons::buttonAt(int index) const
{
    // Indexes count from 1: with three buttons, 1 to 3 pass, and 0 or 4 throws.
    if (index < 1 || index > static_cast<int>(buttons.size()))
        throw engine::Error(fmt::format("ERROR : RKRadioButtons : there is no button {}", index));
    return *buttons[static_cast<std::size_t>(index - 1)];
}

int RKRadioButtons::indexOf(const RKStateButton& button) const
{
    const auto found = std::ranges::find(buttons, &button);
    if (found == buttons.end())
        throw engine::Error("ERROR : RKRadioButtons : the button is not one of this group's");
    return static_cast<int>(found - buttons.begin()) + 1;
}

} // namespace rk
