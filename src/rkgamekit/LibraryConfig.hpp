// All that a game tells the library. A module whose table is absent warns or does without.
#pragma once

#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/display/older/BitmapFonts.hpp"

namespace rk {

struct LibraryConfig {
    RKConfig configRK;
    RKRequire::Redirects requireConfig;
    BitmapFontsConfig configBitmapFonts;
};

} // namespace rk
