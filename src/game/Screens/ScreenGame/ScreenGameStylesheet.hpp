// The look of the play screen.
#pragma once

#include "game/GeneralStylesheet.hpp"

namespace game {

inline const rk::SpriteSheet kPlaySheet = sheetIn("ScreenGame", "ScreenGame");
inline const rk::SpriteSheet kSparkleSheet = sheetIn("ScreenGame", "Gloop");
inline const rk::SpriteSheet kHudSheet = sheetIn("ContentHud", "ContentHud");

inline constexpr engine::Color kAlarmColor{1, 0, 0, 1};

} // namespace game
