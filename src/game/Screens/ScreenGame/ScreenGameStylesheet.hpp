// The look of the play screen.
#pragma once

#include "game/GeneralStylesheet.hpp"

namespace game {

inline const rk::SpriteSheet kPlaySheet = sheetIn("ScreenGame", "ScreenGame");
inline const rk::SpriteSheet kSparkleSheet = sheetIn("ScreenGame", "Gloop");
inline const rk::SpriteSheet kHudSheet = sheetIn("ContentHud", "ContentHud");

/// A red that is light enough to be read against the deep sea.
inline constexpr engine::Color kAlarmColor{1, 0.36, 0.33, 1};

} // namespace game
