// The look of the level selection.
#pragma once

#include "game/GeneralStylesheet.hpp"

namespace game {

inline const rk::SpriteSheet kSelectionSheet = sheetIn("ScreenLevelSelection", "ScreenLevelSelection");

} // namespace game
