// The look of the settings page.
#pragma once

#include "game/GeneralStylesheet.hpp"

namespace game {

inline const rk::SpriteSheet kSettingsSheet = sheetIn("ContentSettings", "ContentSettings");

} // namespace game
