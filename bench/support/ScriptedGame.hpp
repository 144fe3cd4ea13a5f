// The whole game on the manual clock, with fresh documents and a scripted player. Every run is the same, frame by
// frame.
#pragma once

#include "drive/Player.hpp"
#include "engine/host/Launch.hpp"
#include "game/Application.hpp"

namespace bench {

inline constexpr engine::Size kScreenPixels{640, 960};
inline constexpr int kPacks = 5;
inline constexpr int kLevelsPerPack = 9;

inline engine::EngineConfig gameConfig(const engine::TemporaryDirectory& documents)
{
    return {.content = game::contentConfig(),
            .screenPixels = kScreenPixels,
            .directories = engine::prepareDirectories(game::kAppName, documents.path()),
            .seed = 1};
}

/// The last level has the fullest waves.
inline void unlockLastLevel(game::Catalogue& catalogue)
{
    const game::LevelEntry& level = catalogue.level(kPacks, kLevelsPerPack);
    catalogue.unlock(catalogue.packOf(level));
    catalogue.levelsManager(catalogue.packOf(level)).setLevelLockedByIndex(level.index, false);
    catalogue.select(level);
}

class ScriptedGame {
public:
    /// Starts the game, so that a caller can first give the host what a window's host has.
    drive::Player& start()
    {
        application_.emplace(engine);
        engine.sendSystemEvent(engine::SystemEvent::start);
        return player_.emplace(host, *application_);
    }

    engine::TemporaryDirectory documents;
    engine::HeadlessHost host{gameConfig(documents)};
    engine::Engine& engine = host.engine();

private:
    std::optional<game::Application> application_;
    std::optional<drive::Player> player_;
};

} // namespace bench
