// Asks the player to rate the app: some days after the first run, at a number of uses, or when an event of the game
// reaches a value. Rating and refusing both end the asking for good.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/fwd.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rk {

/// The settings key of the record that holds the answer, the date and the counts.
inline constexpr const char* kRKRatingStatus = "kRKRatingStatus";
/// The two triggers that are built in.
inline constexpr const char* kEventDays = "kEventDays";
inline constexpr const char* kEventUses = "kEventUses";

struct RKRatingConfig {
    std::string title;
    std::string message;
    std::string rateButton = "Let's do it!";
    std::string rateLaterButton = "Not now.";
    /// Without it the player cannot refuse for good.
    std::optional<std::string> rateCancelButton;

    std::optional<int> daysToPrompt;
    /// Each start and each resume is a use.
    std::optional<int> usesToPrompt;
    /// For each event, the values at which to ask.
    std::map<std::string, std::vector<double>> customEvents;

    /// The web page that the Amazon build opens when its store has no popup.
    std::string amazonStoreUrl;
};

class RKRating : public engine::Tracked {
public:
    /// Sets the date of the first prompt, unless there is one, and begins to count the uses.
    RKRating(engine::Engine& engine, RKSettingsFile& settings, RKAnalytics& analytics, const RKConfig& configRK,
             RKRatingConfig config);

    /// Stores the event's value, or adds 1 to it, and then checks the conditions.
    std::optional<std::string> logEvent(const std::string& name, std::optional<double> value = std::nullopt);
    /// Shows the alert if a trigger is due, and gives that trigger's name.
    std::optional<std::string> checkConditionsAndDisplay();
    /// "Later" resets the trigger. Nothing is shown after a final answer, or while the alert is up already.
    void displayRateAlert(const std::string& trigger);

    /// Opens the store's popup. The app counts as rated whether or not that works.
    void rate();
    bool didRate() const;
    void cancelRate();

    // These reach the file with the settings' next save.
    void reset();
    void resetEvent(const std::string& name);
    void resetDaysEvent();

private:
    engine::Json& status() const;
    bool isClosed() const;
    std::optional<std::string> dueTrigger() const;
    void answered(const std::string& trigger, int button);

    engine::Engine& engine_;
    RKSettingsFile& settings_;
    RKAnalytics& analytics_;
    const RKConfig& configRK_;
    RKRatingConfig config_;
    bool isAsking_ = false;
};

} // namespace rk
