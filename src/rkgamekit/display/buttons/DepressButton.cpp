/*
 * Lets go of a button by way of the touch dispatcher, so that it gets a touch event before its
 * focus is dropped; a state button is unpacked into its buttons, hidden ones included.
 */
#include "rkgamekit/display/buttons/DepressButton.hpp"

#include "engine/input/TouchDispatcher.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/buttons/RKStateButton.hpp"

#include <algorithm>

namespace rk {

void depressButton(const engine::Console& console, const RKScreenDimensions& screen, engine::DisplayObject& button,
                   engine::TouchPhase phase)
{
    console.print("WARNING : RKUtil : depressButton - depressButton is deprecated, use button:loseFocus() instead");

    const auto depress = [&](engine::DisplayObject* target) {
        // Bounds that end at y = 300 on a screen 480 high give a touch at y = 780.
        engine::TouchDispatcher::sendTo(
            *target, {.phase = phase, .y = target->contentBounds().yMax + screen.screenHeight, .target = target});
        target->releaseFocus();
    };
    if (const auto* states = dynamic_cast<RKStateButton*>(&button))
        std::ranges::for_each(states->buttons(), depress);
    else
        depress(&button);
}

} // namespace rk
