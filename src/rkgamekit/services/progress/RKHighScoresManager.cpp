/*
 * Keeps two lists for each category in one stored record: the latest scores in order of arrival
 * and the best ones in the category's order. Both getters and addScoreToCategory go through
 * getInfoForCategory, which reads the record or, where there is none, creates it from the initial
 * scores. An added score is posted first, then put into both lists, which are cut to size and
 * saved together by store.
 */
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"

#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <algorithm>

namespace rk {
namespace {

using engine::Json;
namespace json = engine::json;
using Scores = std::vector<Json>;

constexpr const char* kScores = "scores";
constexpr const char* kHighScores = "highScores";

// The sort is stable, so equal scores keep their order. A new score is appended before sorting and
// thus lands behind its equals: 7 added to a full list of 9, 7, 7 comes fourth and is cut off.
void sortScores(Scores& scores, const HighScoreCategory& category)
{
    if (const auto* goesBefore = std::get_if<ScoreComparison>(&category.sort))
        std::stable_sort(scores.begin(), scores.end(), *goesBefore);
    else if (std::get<ScoreOrder>(category.sort) == ScoreOrder::kSortAscending)
        std::stable_sort(scores.begin(), scores.end(), std::less());
    else
        std::stable_sort(scores.begin(), scores.end(), std::greater());
}

/// What a damaged file has left in a list cannot be compared with a real score, and must not crowd one out.
void dropOtherKinds(Scores& scores, const Json& score)
{
    // The JSON library gives integers and fractions the same type name, so 3 and 2.5 count as one
    // kind.
    const std::string_view kind = score.type_name();
    std::erase_if(scores, [&](const Json& stored) { return stored.type_name() != kind; });
}

void cutToSize(Scores& scores, std::size_t size)
{
    // Taking the smaller size matters, because resize alone would pad a short list with nulls.
    scores.resize(std::min(scores.size(), size));
}

Scores scoresAt(const Json& record, std::string_view key)
{
    return json::asList(json::field(record, key)).get<Scores>();
}

} // namespace

RKHighScoresManager::RKHighScoresManager(RKSettingsFile& settings, HighScoresConfig config,
                                         LeaderboardService* leaderboards)
    : settings_(settings), config_(std::move(config)), leaderboards_(leaderboards)
{}

HighScoreCategory RKHighScoresManager::getConfigForCategory(const std::string& name) const
{
    const auto category = config_.categories.find(name);
    return category == config_.categories.end() ? HighScoreCategory() : category->second;
}

HighScoreInfo RKHighScoresManager::getInfoForCategory(const std::string& name)
{
    if (const Json& record = json::field(settings_.read(config_.settingsKey), name); record.is_object())
        return {scoresAt(record, kScores), scoresAt(record, kHighScores)};

    const HighScoreCategory category = getConfigForCategory(name);
    // The initial scores stay in their given order in the first list and are sorted in the second.
    // Neither is cut to the category's size until a score is added.
    HighScoreInfo info{category.initialScores, category.initialScores};
    sortScores(info.highScores, category);
    store(name, info);
    return info;
}

Scores RKHighScoresManager::getScoresForCategory(const std::string& name)
{
    return getInfoForCategory(name).scores;
}

Scores RKHighScoresManager::getHighScoresForCategory(const std::string& name)
{
    return getInfoForCategory(name).highScores;
}

void RKHighScoresManager::addScoreToCategory(const std::string& name, const Json& score)
{
    const HighScoreCategory category = getConfigForCategory(name);
    HighScoreInfo info = getInfoForCategory(name);

    if (const auto& board = category.leaderboard; board && leaderboards_)
        leaderboards_->postHighScore(board->id, json::asNumber(board->key ? json::field(score, *board->key) : score));

    info.scores.insert(info.scores.begin(), score);
    cutToSize(info.scores, category.size);

    dropOtherKinds(info.highScores, score);
    info.highScores.push_back(score);
    sortScores(info.highScores, category);
    cutToSize(info.highScores, category.size);

    store(name, info);
}

void RKHighScoresManager::store(const std::string& name, const HighScoreInfo& info)
{
    Json& record = settings_.record(config_.settingsKey)[name];
    // Only something that is no object is replaced; other fields of an existing record stay.
    if (!record.is_object())
        record = Json::object();
    record[kScores] = info.scores;
    record[kHighScores] = info.highScores;
    settings_.save();
}

} // namespace rk
