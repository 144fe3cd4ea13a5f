/*
 * Turns posted events into completed achievements and keeps the saved progress that goes with
 * them. The config's entries are copied into loaded_, and what they have reached lives apart in
 * progress_, keyed by id, which is the part that goes to the file. An event passes from postEvent
 * through the lookup table of the active buffer to testEvent, and the entries it finishes go
 * together to complete, which marks them and emits one event. The buffer and the table hold
 * pointers into loaded_, so they must not outlive its entries. Refilling the buffer and moving to
 * the next level are separate calls that nothing here makes after a completion.
 */
#include "rkgamekit/services/achievements/RKAchievementsManager.hpp"

#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include <algorithm>
#include <numeric>

namespace rk {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr double kWholePercent = 100;
constexpr const char* kOpenAction = "Open Achievement";
constexpr const char* kCompleteAction = "Complete Achievement";

// The progress file, read as data from outside: a value of the wrong type counts as absent.

ConditionsProgress conditionsFrom(const Json& stored)
{
    ConditionsProgress conditions;
    for (const auto& [name, record] : json::asObject(stored).items())
        conditions[name] = {json::numberAt(record, "accumulatedValue").value_or(0),
                            json::boolAt(record, "completed").value_or(false)};
    return conditions;
}

AchievementProgress progressFrom(const Json& stored)
{
    AchievementProgress progress{.conditions = conditionsFrom(json::field(stored, "conditions")),
                                 .completed = json::boolAt(stored, "completed").value_or(false),
                                 .open = json::boolAt(stored, "open").value_or(false)};
    // One step is added for each stored item, even an unreadable one, because a step is known only
    // by its place in the list.
    for (const Json& step : json::asList(json::field(stored, "sequentialConditions")))
        progress.sequentialConditions.push_back(conditionsFrom(step));
    return progress;
}

Json progressJson(const ConditionsProgress& conditions)
{
    Json stored = Json::object();
    for (const auto& [name, condition] : conditions)
        stored[name] = {{"accumulatedValue", condition.accumulatedValue}, {"completed", condition.completed}};
    return stored;
}

Json progressJson(const AchievementProgress& progress)
{
    Json steps = Json::array();
    for (const ConditionsProgress& step : progress.sequentialConditions)
        steps.push_back(progressJson(step));
    return {{"conditions", progressJson(progress.conditions)},
            {"sequentialConditions", std::move(steps)},
            {"completed", progress.completed},
            {"open", progress.open}};
}

std::string achievementPositionKey(std::size_t index)
{
    return std::to_string(index + 1);
}

/// A list when the ids are the places from 1, as they are for entries that name none; else an object.
Json progressJson(const std::map<std::string, AchievementProgress>& progress)
{
    // Three records with the ids 1, 2 and 3 make a list. Two records with the ids 1 and 3 do not,
    // since the second place is missing. No records at all give an empty list.
    bool isList = true;
    for (std::size_t index = 0; index < progress.size() && isList; ++index)
        isList = progress.contains(achievementPositionKey(index));
    Json stored = isList ? Json::array() : Json::object();
    if (isList)
        for (std::size_t index = 0; index < progress.size(); ++index)
            stored.push_back(progressJson(progress.at(achievementPositionKey(index))));
    else
        for (const auto& [id, record] : progress)
            stored[id] = progressJson(record);
    return stored;
}

std::map<std::string, AchievementProgress> progressMapFrom(const Json& stored)
{
    std::map<std::string, AchievementProgress> progress;
    if (stored.is_array()) {
        for (std::size_t index = 0; index < stored.size(); ++index)
            if (stored[index].is_object())
                progress[achievementPositionKey(index)] = progressFrom(stored[index]);
    } else {
        for (const auto& [id, record] : json::asObject(stored).items())
            if (record.is_object())
                progress[id] = progressFrom(record);
    }
    return progress;
}

// The two equality cases compare doubles exactly. Adding 0.1 ten times gives slightly less than 1,
// so evalEqual against 1 does not hold for that sum.
bool comparisonHolds(AchievementComparison comparison, double value, double target)
{
    switch (comparison) {
    case AchievementComparison::evalEqual: return value == target;
    case AchievementComparison::evalNotEqual: return value != target;
    case AchievementComparison::evalGreater: return value > target;
    case AchievementComparison::evalGreaterOrEqual: return value >= target;
    case AchievementComparison::evalLower: return value < target;
    case AchievementComparison::evalLowerOrEqual: return value <= target;
    }
    // Reached only by a value that none of the cases lists; such a condition does not hold.
    return false;
}

// Sets the completed flag afresh on each test, so a later value can take it back. With a
// cumulative evalGreaterOrEqual and a target of 10, the values 4, 4 and 4 give sums of 4, 8 and
// 12, and the third completes it. Without the running sum each 4 is compared alone and nothing of
// it is kept.
void testCondition(const AchievementCondition& condition, ConditionProgress& progress, double value)
{
    if (condition.cumulative) {
        progress.accumulatedValue += value;
        value = progress.accumulatedValue;
    }
    progress.completed = comparisonHolds(condition.evalFunc, value, condition.value);
}

void clearConditions(const AchievementConditions& conditions, ConditionsProgress& progress)
{
    for (const auto& [name, condition] : conditions) {
        // Looking the record up by index also creates it, so after this call each condition has
        // one, persisting or not.
        ConditionProgress& record = progress[name];
        if (!condition.persists)
            record = {};
    }
}

// A condition without a record counts as not completed. An empty set of conditions counts as
// complete.
bool areConditionsComplete(const AchievementConditions& conditions, const ConditionsProgress& progress)
{
    return std::ranges::all_of(conditions, [&](const auto& named) {
        const auto record = progress.find(named.first);
        return record != progress.end() && record->second.completed;
    });
}

template <class Part>
double meanOfParts(const std::vector<Part>& parts)
{
    // Without this an empty list would divide zero by zero and give NaN.
    if (parts.empty())
        return 0;
    return std::accumulate(parts.begin(), parts.end(), 0.0) / static_cast<double>(parts.size());
}

const ConditionsProgress& stepProgressAt(const std::vector<ConditionsProgress>& progress, std::size_t step)
{
    static const ConditionsProgress kNoStepProgress;
    return step < progress.size() ? progress[step] : kNoStepProgress;
}

/// The mean over the conditions that persist.
double persistingConditionsPercent(const AchievementConditions& conditions, const ConditionsProgress& progress)
{
    std::vector<double> percents;
    for (const auto& [name, condition] : conditions)
        if (condition.persists) {
            const auto record = progress.find(name);
            percents.push_back(RKAchievementsManager::getConditionCompletePercent(
                condition, record == progress.end() ? ConditionProgress() : record->second));
        }
    return meanOfParts(percents);
}

} // namespace

// The configuration is kept unchanged beside the loaded entries, so that load can start again from
// it at a reset.
RKAchievementsManager::RKAchievementsManager(AchievementsServices services, AchievementsManagerConfig config)
    : services_(services), config_(std::move(config)),
      systemListener_(services_.runtime.system.subscribe([this](engine::SystemEvent event) { saveBeforeExit(event); }))
{
    services_.current = *this;
    init();
}

void RKAchievementsManager::init()
{
    // The order matters: clean works on what load read, and write then stores the cleaned state,
    // so that a condition that does not persist starts from zero in the file as well.
    load();
    clean();
    write();
    // Starting from 0 makes the result 0 when there are no entries.
    totalLevels_ = 0;
    for (const AchievementEntry& entry : loaded_)
        totalLevels_ = std::max(totalLevels_, entry.level);
    currentLevel_ = getCurrentLevel();
    showBanner_ = true;
}

void RKAchievementsManager::load()
{
    loaded_ = config_.achievements;
    // Replaces the whole map, so progress that was not written before this call is lost.
    progress_ = progressMapFrom(services_.tableToFile.read(config_.json));
    for (std::size_t index = 0; index < loaded_.size(); ++index) {
        AchievementEntry& entry = loaded_[index];
        // An entry without an id is named by its place in the configuration: the third one becomes
        // 3. Inserting an entry before it shifts that id, and the saved progress stays with the
        // number and not with the entry.
        if (!entry.id)
            entry.id = achievementPositionKey(index);
        // Leaves a record that came from the file as it is and adds an empty one only where there
        // was none.
        progress_.try_emplace(*entry.id);
    }
}

void RKAchievementsManager::write() const
{
    services_.tableToFile.write(progressJson(progress_), config_.json);
}

void RKAchievementsManager::clean()
{
    for (const AchievementEntry& entry : loaded_) {
        AchievementProgress& progress = progressOf(entry);
        if (entry.conditions)
            clearConditions(*entry.conditions, progress.conditions);
        if (entry.sequentialConditions) {
            const auto& steps = *entry.sequentialConditions;
            // Only ever grows the list: each step of the entry gets a record to clear, and saved
            // steps beyond the entry's own are kept.
            progress.sequentialConditions.resize(std::max(progress.sequentialConditions.size(), steps.size()));
            for (std::size_t step = 0; step < steps.size(); ++step)
                clearConditions(steps[step], progress.sequentialConditions[step]);
        }
    }
}

// Creates an empty record when the id has none, so it is for callers that may change the progress.
// The const methods use savedInfo, which adds nothing.
AchievementProgress& RKAchievementsManager::progressOf(const AchievementEntry& entry)
{
    return progress_[entry.id.value_or("")];
}

const AchievementProgress* RKAchievementsManager::savedInfo(const AchievementEntry& entry) const
{
    const auto record = entry.id ? progress_.find(*entry.id) : progress_.end();
    return record == progress_.end() ? nullptr : &record->second;
}

int RKAchievementsManager::getCurrentLevel()
{
    if (services_.settings.read(config_.currentLevelKey).is_null())
        services_.settings.write(config_.currentLevelKey, 0);
    return services_.settings.readInt(config_.currentLevelKey);
}

void RKAchievementsManager::setCurrentLevel(int level)
{
    currentLevel_ = level;
    services_.settings.write(config_.currentLevelKey, level);
}

void RKAchievementsManager::updateLevel()
{
    const int level = getCurrentLevel();
    const auto entries = getAchievementsForLevel(level);
    // The test for entries comes first because all_of holds for an empty list. With entries in
    // levels 0 and 1 only, finishing level 1 moves to level 2, and further calls stay there.
    const bool isDone = !entries.empty() && std::ranges::all_of(entries, [this](const AchievementEntry* entry) {
        // Asks the saved progress and not the entry's own flag, which load takes from the
        // configuration and so says nothing of earlier runs.
        return progressOf(*entry).completed;
    });
    if (!isDone)
        return;
    setCurrentLevel(level + 1);
    services_.runtime.custom<AchievementsEvent>().emit({.phase = AchievementsPhase::levelup, .manager = this});
}

std::vector<AchievementEntry*> RKAchievementsManager::getAchievementsForLevel(int level)
{
    std::vector<AchievementEntry*> entries;
    for (AchievementEntry& entry : loaded_)
        if (entry.level == level)
            entries.push_back(&entry);
    return entries;
}

// The result refers to the members themselves, so a later refresh or reset changes what a caller
// still holds.
std::pair<const std::vector<AchievementEntry*>&, const RKAchievementsManager::EventsLookupTable&>
RKAchievementsManager::getCurrentAchievements(bool refresh)
{
    if (current_ && !refresh)
        return {*current_, eventsLookupTable_};

    current_.emplace();
    eventsLookupTable_.clear();
    // An entry is listed once for a name, even when the name occurs in its conditions and in
    // several steps. testEvent looks through all of them itself, so a second listing would add the
    // same value twice to a running sum.
    const auto listenTo = [this](AchievementEntry& entry, const AchievementConditions& conditions) {
        for (const auto& named : conditions) {
            auto& listeners = eventsLookupTable_[named.first];
            if (std::ranges::find(listeners, &entry) == listeners.end())
                listeners.push_back(&entry);
        }
    };
    if (const auto size = config_.achievementsBufferSize)
        for (AchievementEntry* entry : getAchievementsForLevel(getCurrentLevel())) {
            if (current_->size() >= *size)
                break;
            AchievementProgress& progress = progressOf(*entry);
            // Completed entries take no room in the buffer. With a size of 2 and the entries A, B,
            // C and D, of which A is completed, B and C become active.
            if (progress.completed)
                continue;
            current_->push_back(entry);
            if (entry->conditions)
                listenTo(*entry, *entry->conditions);
            for (const AchievementConditions& step :
                 entry->sequentialConditions.value_or(std::vector<AchievementConditions>()))
                listenTo(*entry, step);
            // The flag is part of the saved progress, so becoming active again after a refresh, or
            // after a restart that finds it in the file, sends no second hit.
            if (!progress.open) {
                progress.open = true;
                services_.analytics.sendEventHit(kAnalyticsCategory, kOpenAction, entry->achievementID);
            }
            // Copies the state onto the entry for those who read the entry itself; the record in
            // progress_ is the one that decides.
            entry->completed = progress.completed;
            entry->open = progress.open;
        }
    return {*current_, eventsLookupTable_};
}

// An entry that completes stays in the buffer until the next refresh, and this finds it there.
// Right after a refresh the result is empty.
std::vector<AchievementEntry*> RKAchievementsManager::getCurrentCompletedAchievements()
{
    std::vector<AchievementEntry*> completed;
    for (AchievementEntry* entry : getCurrentAchievements().first)
        if (progressOf(*entry).completed)
            completed.push_back(entry);
    return completed;
}

void RKAchievementsManager::postEvent(std::string_view name, double value)
{
    const auto& lookup = getCurrentAchievements().second;
    const auto listeners = lookup.find(name);
    if (listeners == lookup.end())
        return;

    // The finished entries are gathered first and announced after the loop. A listener to the
    // announcement may refresh the buffer, which would clear the table while it is being walked.
    // It also lets one event report all of them.
    std::vector<AchievementEntry*> completed;
    for (AchievementEntry* entry : listeners->second)
        if (!progressOf(*entry).completed && testEvent(*entry, name, value))
            completed.push_back(entry);
    if (!completed.empty())
        complete(completed);
}

// Updates the record for one event and tells whether the whole achievement is now complete. It
// does not set the achievement's own completed flag; complete does that.
bool RKAchievementsManager::testEvent(AchievementEntry& entry, std::string_view name, double value)
{
    AchievementProgress& progress = progressOf(entry);
    const std::string key(name);

    if (entry.conditions)
        if (const auto condition = entry.conditions->find(key); condition != entry.conditions->end())
            testCondition(condition->second, progress.conditions[key], value);

    // Stays true as long as every step so far is complete, and the first incomplete step closes
    // those after it. The same event is passed on to the step it opens: with the steps score at
    // least 10 and then at least 20, neither cumulative, a value of 25 completes both, while 15
    // completes only the first.
    bool isStepOpen = true;
    bool areStepsComplete = true;
    if (entry.sequentialConditions) {
        const auto& steps = *entry.sequentialConditions;
        progress.sequentialConditions.resize(std::max(progress.sequentialConditions.size(), steps.size()));
        for (std::size_t index = 0; index < steps.size(); ++index) {
            ConditionsProgress& stepRecord = progress.sequentialConditions[index];
            if (isStepOpen) {
                if (const auto condition = steps[index].find(key); condition != steps[index].end())
                    testCondition(condition->second, stepRecord[key], value);
                // Earlier steps are tested again at each event that names them, so a value that
                // fails one of them closes the later steps once more.
                isStepOpen = areConditionsComplete(steps[index], stepRecord);
            } else {
                // A step behind an incomplete one loses what it had, apart from its persisting
                // conditions, so that steps cannot be filled ahead of their turn.
                clearConditions(steps[index], stepRecord);
            }
        }
        areStepsComplete = isStepOpen;
    }
    // Conditions and steps must both be complete, and a missing kind counts as complete. An entry
    // with neither listens to no name, so no event brings it here.
    return areStepsComplete && (!entry.conditions || areConditionsComplete(*entry.conditions, progress.conditions));
}

void RKAchievementsManager::complete(const std::vector<AchievementEntry*>& entries)
{
    AchievementsEvent event{.phase = AchievementsPhase::completed, .showBanner = showBanner_, .manager = this};
    for (AchievementEntry* entry : entries) {
        // Set before the entry is copied into the event below, so that listeners receive it as
        // completed.
        entry->completed = true;
        // An entry passed to forceCompleteAchievement may have no id, and then there is no record
        // to mark. With an id unknown so far, the record is created here and saved with the
        // others.
        if (entry->id)
            progressOf(*entry).completed = true;
        services_.analytics.sendEventHit(kAnalyticsCategory, kCompleteAction, entry->achievementID);
        event.achievements.push_back(*entry);
    }
    // Emitted once all entries are marked, so a listener that calls updateLevel or refreshes the
    // buffer sees the finished state.
    services_.runtime.custom<AchievementsEvent>().emit(event);
}

void RKAchievementsManager::forceCompleteAchievement(const AchievementEntry& entry)
{
    // Looks for the manager's own entry by id, so that the completed flag lands on that one and
    // the caller's entry stays as it was.
    const auto loaded = std::ranges::find(loaded_, entry.id, &AchievementEntry::id);
    if (loaded != loaded_.end() && entry.id) {
        complete({&*loaded});
        return;
    }
    // One that the manager never loaded is completed under its own id.
    AchievementEntry copy = entry;
    complete({&copy});
}

void RKAchievementsManager::reset()
{
    // The buffer and the table go first, since load below refills the entries they point to.
    current_.reset();
    eventsLookupTable_.clear();
    progress_.clear();
    // Written while the map is empty, and before load, which would otherwise read the old progress
    // back from the file.
    write();
    load();
    setCurrentLevel(0);
}

double RKAchievementsManager::getConditionCompletePercent(const AchievementCondition& condition,
                                                          const ConditionProgress& progress)
{
    if (progress.completed)
        return kWholePercent;
    // A running sum of 30 towards 40 gives 75. A target of zero or less has no share to measure,
    // so it shows 0 until the condition completes, and nothing is divided by zero.
    if (condition.value > 0)
        return kWholePercent * progress.accumulatedValue / condition.value;
    return 0;
}

double RKAchievementsManager::getConditionsCompletePercent(const AchievementConditions& conditions,
                                                           const ConditionsProgress& progress)
{
    std::vector<double> percents;
    for (const auto& [name, condition] : conditions) {
        const auto record = progress.find(name);
        // A condition without a record counts as untouched and still takes part in the mean: one
        // completed and one untouched give 50.
        percents.push_back(
            getConditionCompletePercent(condition, record == progress.end() ? ConditionProgress() : record->second));
    }
    return meanOfParts(percents);
}

double RKAchievementsManager::getSequentialConditionsCompletePercent(const std::vector<AchievementConditions>& steps,
                                                                     const std::vector<ConditionsProgress>& progress)
{
    std::vector<double> percents;
    // Each step weighs the same, however many conditions it has. A finished step with one
    // condition and an untouched step with three give 50, not 25.
    for (std::size_t step = 0; step < steps.size(); ++step)
        percents.push_back(getConditionsCompletePercent(steps[step], stepProgressAt(progress, step)));
    return meanOfParts(percents);
}

double RKAchievementsManager::getAchievementCompletePercent(const AchievementEntry& entry) const
{
    const AchievementProgress* found = savedInfo(entry);
    const AchievementProgress progress = found ? *found : AchievementProgress();
    // The conditions together are one part and the steps together the other: 100 and 50 give 75.
    // The achievement's own completed flag is not consulted.
    std::vector<double> parts;
    if (entry.conditions)
        parts.push_back(getConditionsCompletePercent(*entry.conditions, progress.conditions));
    if (entry.sequentialConditions)
        parts.push_back(
            getSequentialConditionsCompletePercent(*entry.sequentialConditions, progress.sequentialConditions));
    return parts.empty() ? kWholePercent : meanOfParts(parts);
}

double RKAchievementsManager::getPersistAchievementCompletePercent(const AchievementEntry& entry) const
{
    const AchievementProgress* found = savedInfo(entry);
    const AchievementProgress progress = found ? *found : AchievementProgress();
    std::vector<double> parts;
    if (entry.conditions)
        parts.push_back(persistingConditionsPercent(*entry.conditions, progress.conditions));
    if (entry.sequentialConditions) {
        std::vector<double> steps;
        // A step in which nothing persists counts as 0 and lowers the mean: one step at 80 and one
        // such step give 40.
        for (std::size_t step = 0; step < entry.sequentialConditions->size(); ++step)
            steps.push_back(persistingConditionsPercent((*entry.sequentialConditions)[step],
                                                        stepProgressAt(progress.sequentialConditions, step)));
        parts.push_back(meanOfParts(steps));
    }
    return parts.empty() ? kWholePercent : meanOfParts(parts);
}

void RKAchievementsManager::saveBeforeExit(engine::SystemEvent event)
{
    if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit)
        write();
}

} // namespace rk
