#include "game/GeneralStylesheet.hpp"

namespace game {

rk::BoxStyle cardBox(BoxEdges edges)
{
    constexpr double kFrame = 42;
    const bool isTiled = edges == BoxEdges::tiled;
    const auto across = [&](const char* frame) {
        return rk::BorderPiece{.image = kTilesSheet.frame(frame),
                               .tiled = isTiled,
                               .scaled = !isTiled,
                               .insetLeft = kFrame,
                               .insetRight = kFrame};
    };
    const auto upright = [&](const char* frame) {
        return rk::BorderPiece{.image = kTilesSheet.frame(frame),
                               .tiled = isTiled,
                               .scaled = !isTiled,
                               .insetTop = kFrame,
                               .insetBottom = kFrame};
    };
    const auto corner = [](const char* frame) { return rk::BorderPiece{.image = kTilesSheet.frame(frame)}; };

    return {.color = kCardWater,
            .inset = {kFrame, kFrame, kFrame, kFrame},
            .border = rk::BorderStyle{.topBorder = across("box_border_top"),
                                      .bottomBorder = across("box_border_bottom"),
                                      .leftBorder = upright("box_border_left"),
                                      .rightBorder = upright("box_border_right"),
                                      .topLeftCorner = corner("box_corner_topleft"),
                                      .topRightCorner = corner("box_corner_topright"),
                                      .bottomRightCorner = corner("box_corner_botright"),
                                      .bottomLeftCorner = corner("box_corner_botleft")}};
}

} // namespace game
