/*
 * Binds the shared services by reference, so they must outlive the RKStyle, and builds the text
 * maker and the style resolver that it owns.
 */
#include "rkgamekit/display/style/RKStyle.hpp"

#include "engine/Engine.hpp"

namespace rk {

RKStyle::RKStyle(const StyleServices& services, StyleSheet configRKStyle)
    : engine_(services.engine), screen_(services.screen), sheets_(services.sheets), widget_(services.widget),
      timer_(services.timer), tweens_(services.tweens), audio_(services.audio),
      texts_(services.engine.fonts, services.timer),
      styles_(services.engine.console, services.loader, std::move(configRKStyle))
{}

} // namespace rk
