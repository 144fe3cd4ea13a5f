// The library's own pad art, shared by the tests of the pad.
#pragma once

#include "rkgamekit/controls/RKDPad.hpp"

#include <string>

namespace test {

inline const rk::SpriteSheet kDPadSheet{"assets/RKAssets/DPad-sheet.png", "assets.RKAssets.DPad-sheet"};
/// From the pad's centre to each key's.
inline constexpr double kDPadKeyReach = 38;

inline rk::DPadButtonRecord dPadKey(const std::string& direction, double x, double y)
{
    return {.sheet = kDPadSheet,
            .defaultImageName = "dpad_" + direction + "_notpressed",
            .overImageName = "dpad_" + direction + "_pressed",
            .xButtonOffset = x,
            .yButtonOffset = y};
}

/// Four keys around the base, which is 124 across.
inline rk::DPadButtons dPadKeys()
{
    return {.left = dPadKey("left", -kDPadKeyReach, 0),
            .up = dPadKey("up", 0, -kDPadKeyReach),
            .right = dPadKey("right", kDPadKeyReach, 0),
            .down = dPadKey("down", 0, kDPadKeyReach),
            .center = kDPadSheet.frame("dpad_base")};
}

} // namespace test
