// The packs and their levels as the game ships them, in the form that a levels manager takes.
#pragma once

#include "game/Configs/CatalogueEntries.hpp"
#include "rkgamekit/fwd.hpp"
#include "rkgamekit/services/progress/RKGameLevelsManager.hpp"

namespace game {

rk::LevelsManagerConfig<PackEntry> packsManagerConfig(rk::RKTagsManager& tags);
rk::LevelsManagerConfig<LevelEntry> levelsManagerConfig(rk::RKTagsManager& tags, const PackEntry& pack);

} // namespace game
