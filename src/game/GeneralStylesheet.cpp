/*
 * Builds the card box, with one width of 42 for the insets and the border alike.
 */
#include "game/GeneralStylesheet.hpp"

namespace game {

rk::BoxStyle cardBox(rk::EdgeFill edges)
{
    constexpr double kFrame = 42;
    return {.color = kCardWater,
            .inset = {kFrame, kFrame, kFrame, kFrame},
            .border = rk::borderOfSheet(kTilesSheet, "box_", kFrame, edges)};
}

} // namespace game
