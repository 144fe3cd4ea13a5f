// What this game tells the engine and the library.
#pragma once

#include "engine/display/Viewport.hpp"
#include "engine/host/BuildSettings.hpp"
#include "game/RKConfig/RKLocalNotificationsConfig.hpp"
#include "rkgamekit/LibraryConfig.hpp"
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"

namespace game {

/// Names the program, the folder of its resources and that of the player's files.
inline constexpr const char* kAppName = "gloop-groove";

engine::ContentConfig contentConfig();
rk::LibraryConfig libraryConfig(const engine::BuildSettings& settings);
/// Where special offers would come from. The game sells nothing, so it does not hand this to the library.
rk::RKPromoConfig promoConfig(const engine::BuildSettings& settings);
/// The leaderboards of two modes of play. Levels keep their own scores, so no screen uses these.
rk::HighScoresConfig highScoresManagerConfig();

} // namespace game
