/*
 * Keeps the state of each achievement in the settings and passes unlocks, scores and views on to
 * the platform's game service. At construction the configured achievements are merged into the
 * stored ones, and then sign-in starts. An unlock is recorded locally first and marked as sent
 * when the service confirms it, so each successful sign-in can repeat those still unconfirmed.
 * Leaderboards keep nothing here: their ids come from the configuration.
 */
#include "rkgamekit/services/network/RKGameNetwork.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"
#include "rkgamekit/core/util/RKTable.hpp"

#include <vector>

namespace rk {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr double kFullyComplete = 100;
constexpr const char* kUnlocked = "unlocked";
constexpr const char* kSent = "sent";
constexpr const char* kShowBanner = "showBanner";
constexpr const char* kServiceID = "gamecenterID";

Json recordOf(const GameNetworkEntry& entry)
{
    Json record = json::asObject(entry.fields);
    // Set after the fields are copied, so this id wins over a field of the same name.
    if (entry.gamecenterID)
        record[kServiceID] = *entry.gamecenterID;
    return record;
}

} // namespace

RKGameNetwork::RKGameNetwork(GameNetworkServices services, RKGameNetworkConfig config)
    : services_(services), config_(std::move(config))
{
    loadAchievements();
}

void RKGameNetwork::loadAchievements()
{
    // Works on a copy that is written back whole. Achievements that are no longer configured stay
    // in it untouched. This comes before sign-in, whose answer reads these records.
    Json stored = services_.settings.record(kAchievementsKey);
    for (const auto& [key, entry] : config_.achievements) {
        Json& record = stored[key];
        if (!record.is_object())
            record = Json::object();
        table::insertDefaultKeys(record, recordOf(entry));
    }
    services_.settings.write(kAchievementsKey, std::move(stored));

    services_.service.init([this, alive = lifetime()](const engine::GameServiceSignIn& signIn) {
        if (!alive.hasEnded() && signIn.player)
            resendUnsent();
    });
}

void RKGameNetwork::resendUnsent()
{
    // Collected first because `unlockAchievement` changes the same records that this loop walks
    // through. A record without a `sent` flag counts as unsent.
    std::vector<std::pair<std::string, bool>> unsent;
    for (const auto& [key, record] : services_.settings.record(kAchievementsKey).items())
        if (json::boolAt(record, kUnlocked) == true && json::boolAt(record, kSent) != true)
            unsent.emplace_back(key, json::boolAt(record, kShowBanner).value_or(false));
    for (const auto& [key, showBanner] : unsent)
        unlockAchievement(key, {}, showBanner);
}

void RKGameNetwork::showAchievements()
{
    services_.service.showAchievements();
}

void RKGameNetwork::unlockAchievement(const std::string& key, std::function<void()> onComplete, bool showBanner)
{
    // An unknown key is ignored, and `onComplete` is not called.
    Json& stored = services_.settings.record(kAchievementsKey);
    const auto found = stored.find(key);
    if (found == stored.end() || !found->is_object())
        return;

    Json& record = *found;
    // The flags are set before the service is asked, so an unlock that gets no answer is still
    // found by `resendUnsent`. The banner choice is stored for that repeat.
    record[kShowBanner] = showBanner;
    record[kUnlocked] = true;

    // Without an id the achievement is unlocked locally only: nothing is sent and `onComplete`
    // does not run.
    if (const auto identifier = json::stringAt(record, kServiceID)) {
        auto answer = [this, alive = lifetime(), key,
                       onComplete = std::move(onComplete)](const engine::GameServiceAnswer& reply) {
            // A failed unlock waits for the next sign-in.
            if (alive.hasEnded() || reply.isError)
                return;
            // Looked up again by key, since the reference held above may no longer be valid when
            // the answer arrives.
            if (Json& again = services_.settings.record(kAchievementsKey)[key]; again.is_object())
                again[kSent] = true;
            if (onComplete)
                onComplete();
        };
        services_.service.unlockAchievement(*identifier, kFullyComplete, showBanner, std::move(answer));
    }
    services_.settings.save();
}

// Nothing, rather than false, for an unknown key or a record that has no `unlocked` flag yet.
std::optional<bool> RKGameNetwork::isAchievUnlocked(const std::string& key) const
{
    return json::boolAt(json::field(services_.settings.read(kAchievementsKey), key), kUnlocked);
}

void RKGameNetwork::postHighScore(const std::string& boardID, std::optional<double> score)
{
    // Checked before the board, so a missing score gives a warning even when the board is unknown
    // too.
    if (!score) {
        services_.console.print("WARNING : RKGameNetwork : trying to post nil score to Game Center");
        return;
    }
    const auto board = config_.leaderboards.find(boardID);
    if (board == config_.leaderboards.end())
        throw engine::Error("ERROR : RKGameNetwork : postHighScore - No leaderboard was found with boardID " + boardID);
    // A configured board without an id for this service is skipped silently, while an unconfigured
    // one throws.
    if (board->second.gamecenterID)
        services_.service.setHighScore(*board->second.gamecenterID, *score);
}

void RKGameNetwork::showLeaderboard(const std::optional<std::string>& boardID)
{
    // Stays empty without a board, or for one that is unknown or has no id. The service is still
    // asked to show leaderboards, and unlike `postHighScore` nothing throws here for an unknown
    // board.
    std::optional<engine::LeaderboardView> view;
    if (boardID)
        if (const auto board = config_.leaderboards.find(*boardID);
            board != config_.leaderboards.end() && board->second.gamecenterID)
            view = engine::LeaderboardView{*board->second.gamecenterID, engine::LeaderboardTimeScope::week};
    services_.service.showLeaderboards(view);
}

} // namespace rk
