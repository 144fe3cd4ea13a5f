/*
 * Creates all the buttons up front as children of one group and cycles by switching their
 * visibility. Each release handler carries its own place, so no current index is kept. The
 * caller's callbacks are wrapped because they take no touch event.
 */
#include "rkgamekit/display/buttons/CyclingButton.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/display/older/RKUI.hpp"

#include <utility>

namespace rk {

CyclingButton::CyclingButton(const RKUI& ui, CyclingButtonOptions options)
{
    const std::size_t count = options.buttons.size();
    if (count < 2)
        throw engine::Error("ERROR : RKStateButton : new - there must be more than one button");
    // Pads or cuts the other lists to `count`, so that each index in the loop is valid.
    options.buttonsOver.resize(count);
    options.onPressArray.resize(count);
    options.onReleaseArray.resize(count);

    for (std::size_t place = 0; place < count; ++place) {
        const auto onPress = [callback = options.onPressArray[place]](const engine::TouchEvent&) {
            if (callback)
                callback();
            return false;
        };
        // With three buttons, place 2 shows child (2 + 1) % 3 = 0, which relies on the children
        // keeping the order of the list. The callback runs last and so finds the next button
        // already showing.
        const auto onRelease = [this, place, count,
                                callback = options.onReleaseArray[place]](const engine::TouchEvent&) {
            child(place).isVisible = false;
            child((place + 1) % count).isVisible = true;
            if (callback)
                callback();
            return false;
        };
        UIButton& button = insert(ui.newButton({.defaultSrc = std::move(options.buttons[place]),
                                                .overSrc = std::move(options.buttonsOver[place]),
                                                .onPress = onPress,
                                                .onRelease = onRelease}));
        // A `defaultVisible` outside 1 to `count` leaves every button hidden.
        button.isVisible = std::cmp_equal(place + 1, options.defaultVisible);
    }
}

} // namespace rk
