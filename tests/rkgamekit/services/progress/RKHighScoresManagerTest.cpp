/*
 * Checks the two lists kept for each score category, the latest scores and the best ones, and the
 * posting of scores to a leaderboard. The fixture is itself the leaderboard service and records
 * each post. Its manager() builds a new manager on every call, so what one call adds reaches the
 * next only through the settings under the key "level". Writing null to that key starts a test
 * over.
 */
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"

#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

struct RKHighScoresManagerTest : test::LibraryTest, LeaderboardService {
    /// With one category, "main".
    RKHighScoresManager manager(HighScoreCategory category = {})
    {
        return {lib().settings, {.settingsKey = "level", .categories = {{"main", std::move(category)}}}, this};
    }

    void postHighScore(const std::string& boardID, std::optional<double> score) override
    {
        posts.emplace_back(boardID, score);
    }

    std::vector<std::pair<std::string, std::optional<double>>> posts;
};

TEST_F(RKHighScoresManagerTest, BothListsAreCutToSizeAndSurviveARestart)
{
    for (const auto& [order, best] :
         {std::pair(ScoreOrder::kSortDescending, Json{9, 5, 5}), {ScoreOrder::kSortAscending, Json{1, 2, 5}}}) {
        lib().settings.write("level", nullptr);
        // Builds a manager for each score, so each one has to pick up the lists that the one
        // before it left in the settings.
        for (const int score : {5, 1, 9, 5, 2})
            manager({.size = 3, .sort = order}).addScoreToCategory("main", score);

        shutDown();

        // The latest three of 5, 1, 9, 5, 2 are kept, newest first. They do not depend on the sort
        // order.
        EXPECT_THAT(manager().getScoresForCategory("main"), ElementsAre(2, 5, 9));
        // Read with the default descending category, an ascending list still comes back as 1, 2,
        // 5, so reading does not sort again.
        EXPECT_EQ(Json(manager().getHighScoresForCategory("main")), best);
    }
    EXPECT_THAT(posts, IsEmpty());
}

TEST_F(RKHighScoresManagerTest, TheFirstUseSavesTheInitialScoresUncut)
{
    auto scores = manager({.size = 0, .initialScores = {1, 3, 2}});

    // Asking is enough to create and save a category, even one that the configuration does not
    // list.
    scores.getInfoForCategory("main");
    scores.getInfoForCategory("unlisted");

    EXPECT_EQ(savedSettings()["level"], R"({"main": {"scores": [1, 3, 2], "highScores": [3, 2, 1]},
                                            "unlisted": {"scores": [], "highScores": []}})"_json);
    EXPECT_EQ(scores.getConfigForCategory("unlisted").size, 10);
    // The size is applied when a score is added, not when the initial scores are stored, so only
    // now does a size of 0 empty the list.
    scores.addScoreToCategory("main", 7);
    EXPECT_THAT(scores.getHighScoresForCategory("main"), IsEmpty());
}

TEST_F(RKHighScoresManagerTest, EveryScoreIsPostedAndTablesAreOrderedByTheirCategory)
{
    // With room for one score, 4 does not beat 9, but it is posted all the same.
    manager({.size = 1, .initialScores = {9}, .leaderboard = {{"plain"}}}).addScoreToCategory("main", 4);
    lib().settings.write("level", nullptr);
    const auto isFaster = [](const Json& a, const Json& b) { return a["time"] < b["time"]; };
    auto races = manager({.sort = isFaster, .leaderboard = {{.id = "races", .key = "points"}}});
    const Json slow{{"time", 8}, {"points", 20}};
    const Json fast{{"time", 3}};

    races.addScoreToCategory("main", slow);
    races.addScoreToCategory("main", fast);

    EXPECT_THAT(races.getHighScoresForCategory("main"), ElementsAre(fast, slow));
    using testing::Pair;
    // For a table, the field named by the board's key is posted. The second table has no points,
    // so its post goes out without a score.
    EXPECT_THAT(posts, ElementsAre(Pair("plain", 4), Pair("races", 20), Pair("races", std::nullopt)));
}

TEST_F(RKHighScoresManagerTest, StoredDataOfTheWrongShapeNeverBeatsARealScore)
{
    for (const char* stored : {"7", "[]", R"({"main": 7})", R"({"main": {"scores": {}, "highScores": 7}})",
                               R"({"main": {"highScores": ["x", {}, null]}})"}) {
        lib().settings.write("level", Json::parse(stored));

        manager().addScoreToCategory("main", 5);

        // Whatever in the stored data is not usable is dropped, so the one real score stands alone
        // in both lists.
        EXPECT_EQ(savedSettings()["level"], R"({"main": {"scores": [5], "highScores": [5]}})"_json) << stored;
    }
}

} // namespace
} // namespace rk
