// The latest and the best scores of named categories. They lie in the settings store, so managers of one key share
// them. A score is a number, or any JSON value that its category can put in order.
#pragma once

#include "engine/base/Json.hpp"
#include "rkgamekit/fwd.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

/// Where scores are posted for all to see.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    virtual void postHighScore(const std::string& boardID, std::optional<double> score) = 0;
};

struct Leaderboard {
    std::string id;
    /// The field that is posted of a score that is a table.
    std::optional<std::string> key;
};

enum class ScoreOrder { kSortDescending, kSortAscending };
/// Whether the first score goes before the second.
using ScoreComparison = std::function<bool(const engine::Json&, const engine::Json&)>;

struct HighScoreCategory {
    /// How many scores each list keeps.
    std::size_t size = 10;
    std::variant<ScoreOrder, ScoreComparison> sort = ScoreOrder::kSortDescending;
    std::vector<engine::Json> initialScores;
    std::optional<Leaderboard> leaderboard;
};

struct HighScoresConfig {
    std::string settingsKey = "kHighScoresSettingsKey";
    /// A category that is not listed has the default rules.
    std::map<std::string, HighScoreCategory> categories;
};

struct HighScoreInfo {
    /// Newest first.
    std::vector<engine::Json> scores;
    /// Best first.
    std::vector<engine::Json> highScores;
};

class RKHighScoresManager {
public:
    /// Without a leaderboard service nothing is posted.
    RKHighScoresManager(RKSettingsFile& settings, HighScoresConfig config, LeaderboardService* leaderboards = nullptr);

    HighScoreCategory getConfigForCategory(const std::string& name) const;
    /// The first use of a category saves its initial scores.
    HighScoreInfo getInfoForCategory(const std::string& name);
    std::vector<engine::Json> getScoresForCategory(const std::string& name);
    std::vector<engine::Json> getHighScoresForCategory(const std::string& name);

    /// Posts the score, whether or not it is a best, then records and saves it.
    void addScoreToCategory(const std::string& name, const engine::Json& score);

private:
    void store(const std::string& name, const HighScoreInfo& info);

    RKSettingsFile& settings_;
    HighScoresConfig config_;
    LeaderboardService* leaderboards_;
};

} // namespace rk
