/*
 * Keeps both pictures in the group and swaps them by alpha alone.
 */
#include "rkgamekit/controls/DPadButton.hpp"

namespace rk {

DPadButton::DPadButton(std::string buttonId, std::unique_ptr<engine::Image> defaultImage,
                       std::unique_ptr<engine::Image> overImage)
    : id(std::move(buttonId)), default_(insert(std::move(defaultImage))), over_(insert(std::move(overImage)))
{
    anchorChildren = true;
    // Sets both alphas, so that exactly one picture shows from the start.
    setPressed(false);
}

void DPadButton::setPressed(bool isPressed)
{
    pressed = isPressed;
    default_.alpha = isPressed ? 0 : 1;
    over_.alpha = isPressed ? 1 : 0;
}

} // namespace rk
