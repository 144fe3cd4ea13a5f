// The look of the sea behind every screen.
#pragma once

#include "game/GeneralStylesheet.hpp"

namespace game {

inline const rk::SpriteSheet kSeaSheet = sheetIn("Background", "Background");

} // namespace game
