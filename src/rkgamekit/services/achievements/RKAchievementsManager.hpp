// The achievement engine. A game describes its achievements as data and reports what happens with `postEvent`; the
// manager keeps the progress of every condition, announces completions on `runtime.custom<AchievementsEvent>()`,
// counts them in analytics and moves to the next tier when the current one is done. Only a bounded buffer of the
// current tier's achievements listens to events at a time.
//
// Progress is written to its file at the start, at a reset, and when the app is suspended or exits; the tier is stored
// in the settings whenever it changes.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Lifetime.hpp"
#include "rkgamekit/services/achievements/AchievementEntry.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rk {

class RKAnalytics;
class RKSettingsFile;
class RKTableToFile;
class RKAchievementsManager;

enum class AchievementsPhase {
    /// Achievements completed together.
    completed,
    /// The tier moved on.
    levelup,
};

struct AchievementsEvent {
    AchievementsPhase phase = AchievementsPhase::completed;
    /// Copies, as they stood at their completion.
    std::vector<AchievementEntry> achievements;
    /// Whether the game service is to show its own banner.
    bool showBanner = false;
    /// Who sent it.
    const RKAchievementsManager* manager = nullptr;
};

struct AchievementsManagerConfig {
    /// In order: the order decides which become active first.
    std::vector<AchievementEntry> achievements;
    /// How many of the current tier are active at once. Without it none ever is.
    std::optional<std::size_t> achievementsBufferSize;
    /// The progress file, in the documents.
    std::string json = "RKAchievementsManagerFile.json";
    /// The settings key of the current tier.
    std::string currentLevelKey = "RKAchievementsManagerCurrentLevel";
};

struct AchievementsServices {
    engine::Runtime& runtime;
    RKTableToFile& tableToFile;
    RKSettingsFile& settings;
    RKAnalytics& analytics;
    /// The app's latest manager, which this one becomes.
    engine::Weak<RKAchievementsManager>& current;
};

class RKAchievementsManager : public engine::Tracked {
public:
    static constexpr const char* kAnalyticsCategory = "RK-Achievement";

    /// Becomes the app's current manager, and runs `init`.
    RKAchievementsManager(AchievementsServices services, AchievementsManagerConfig config);

    /// Loads the progress, cleans it, writes it, and turns the banner flag on.
    void init();
    /// Tests the event against the active achievements.
    void postEvent(std::string_view name, double value);
    /// Forgets all progress and goes back to tier 0.
    void reset();
    /// Clears the progress of every condition that does not persist. Completed achievements stay completed.
    void clean();

    /// The tier as the settings hold it; an absent one is stored as 0 at once.
    int getCurrentLevel();
    void setCurrentLevel(int level);
    /// Moves to the next tier when every achievement of the current one is completed. It activates nothing: call
    /// `updateCurrentAchievements` for that.
    void updateLevel();
    int currentLevel() const { return currentLevel_; }
    /// The highest tier of the entries.
    int totalLevels() const { return totalLevels_; }

    /// In list order.
    std::vector<AchievementEntry*> getAchievementsForLevel(int level);
    using EventsLookupTable = std::map<std::string, std::vector<AchievementEntry*>, std::less<>>;
    /// The active buffer and, by event name, its entries that listen to it; built when absent or on `refresh`.
    std::pair<const std::vector<AchievementEntry*>&, const EventsLookupTable&>
    getCurrentAchievements(bool refresh = false);
    std::vector<AchievementEntry*> getCurrentCompletedAchievements();
    void updateCurrentAchievements() { getCurrentAchievements(true); }

    /// From 0 to 100, and more for a running sum past its target. A condition that is not cumulative shows 0 until
    /// it completes.
    static double getConditionCompletePercent(const AchievementCondition& condition, const ConditionProgress& progress);
    /// The mean of the conditions; 0 without any.
    static double getConditionsCompletePercent(const AchievementConditions& conditions,
                                               const ConditionsProgress& progress);
    /// The mean of the steps; 0 without any.
    static double getSequentialConditionsCompletePercent(const std::vector<AchievementConditions>& steps,
                                                         const std::vector<ConditionsProgress>& progress);
    /// The mean of its conditions and its steps; 100 when it has neither.
    double getAchievementCompletePercent(const AchievementEntry& entry) const;
    /// The same, of the progress that persists only.
    double getPersistAchievementCompletePercent(const AchievementEntry& entry) const;

    /// Completes it at once, active or not, and also again.
    void forceCompleteAchievement(const AchievementEntry& entry);
    bool showBanner() const { return showBanner_; }
    void setShowBanner(bool isShown) { showBanner_ = isShown; }
    /// Writes the progress on suspend and exit.
    void saveBeforeExit(engine::SystemEvent event);

    const AchievementsManagerConfig& config() const { return config_; }
    const std::vector<AchievementEntry>& loadedAchievements() const { return loaded_; }
    /// By achievement id.
    const std::map<std::string, AchievementProgress>& savedAchievementsInfo() const { return progress_; }
    /// The progress of an entry that has been loaded; null for another.
    const AchievementProgress* savedInfo(const AchievementEntry& entry) const;

private:
    void load();
    void write() const;
    AchievementProgress& progressOf(const AchievementEntry& entry);
    bool testEvent(AchievementEntry& entry, std::string_view name, double value);
    void complete(const std::vector<AchievementEntry*>& entries);

    AchievementsServices services_;
    const AchievementsManagerConfig config_;
    std::vector<AchievementEntry> loaded_;
    std::map<std::string, AchievementProgress> progress_;
    std::optional<std::vector<AchievementEntry*>> current_;
    EventsLookupTable eventsLookupTable_;
    int currentLevel_ = 0;
    int totalLevels_ = 0;
    bool showBanner_ = false;
    engine::Subscription systemListener_;
};

} // namespace rk
