// The bridge to the platform's game service: achievements unlocked, scores posted, and the service's own screens.
// Every unlock is kept in the settings store, so that one made while nobody was signed in, or that the service never
// confirmed, goes out again when a player signs in.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/native/GameService.hpp"
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
class Console;
}

namespace rk {

class RKSettingsFile;

/// An achievement or a board, as the game knows it.
struct GameNetworkEntry {
    /// Its identifier on the service. Without one nothing of it reaches the service.
    std::optional<std::string> gamecenterID;
    /// The game's own fields, which the stored record of an achievement keeps beside the bridge's.
    engine::Json fields = engine::Json::object();
};

struct RKGameNetworkConfig {
    /// By the key that callers pass, such as an achievement's `achievementID`.
    std::map<std::string, GameNetworkEntry> achievements;
    /// By the board's identifier, as the high scores name it.
    std::map<std::string, GameNetworkEntry> leaderboards;
};

struct GameNetworkServices {
    RKSettingsFile& settings;
    engine::GameService& service;
    const engine::Console& console;
};

class RKGameNetwork final : public LeaderboardService, public engine::Tracked {
public:
    /// Where the unlocks are kept: a record by achievement key, with `unlocked`, `sent` and `showBanner`.
    static constexpr const char* kAchievementsKey = "kGameNetworkAchievementsKey";

    /// Runs `loadAchievements`.
    RKGameNetwork(GameNetworkServices services, RKGameNetworkConfig config = {});

    /// Gives the stored map the achievements that it lacks, saves it, and starts the service. Records already stored
    /// keep their fields.
    void loadAchievements();
    void showAchievements();
    /// Records the unlock and sends it, also when it was sent before. Only the service's confirmation marks it sent
    /// (in memory, for the next save of the settings) and calls `onComplete`. A key that was never configured is
    /// ignored.
    void unlockAchievement(const std::string& key, std::function<void()> onComplete = {}, bool showBanner = false);
    /// The configured achievements, not what is stored.
    const std::map<std::string, GameNetworkEntry>& getAchievArray() const { return config_.achievements; }
    /// Absent for a key that the store does not hold.
    std::optional<bool> isAchievUnlocked(const std::string& key) const;
    /// Sets the player's score on the board; nothing waits for an answer. An unknown board is a programming error.
    void postHighScore(const std::string& boardID, std::optional<double> score) override;
    /// On one board, this week's scores; without a board, or for one unknown to the service, all boards.
    void showLeaderboard(const std::optional<std::string>& boardID = std::nullopt);

private:
    void resendUnsent();

    GameNetworkServices services_;
    RKGameNetworkConfig config_;
};

} // namespace rk
