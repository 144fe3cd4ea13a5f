/*
 * Keeps a numbered list of entries in step with JSON records in the settings store: one current
 * index, and for each entry a record with a locked flag. attach has to run first, since it sets
 * the key, the count and the names that the other methods work from and ties the entries to the
 * store. After that, reads and writes go to the stored records, which savedList and savedRecord
 * create or replace on the way when they are not of the expected kind.
 */
#include "rkgamekit/services/progress/LevelProgress.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <cstdint>

namespace rk {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr const char* kCurrentLevel = "currentLevel";
constexpr const char* kLevels = "levels";
constexpr const char* kLocked = "locked";

Json& savedList(RKSettingsFile& settings, const std::string& key)
{
    Json& list = settings.record(key)[kLevels];
    if (!list.is_array())
        list = Json::array();
    return list;
}

/// Where no record is stored, or something else is, `initial` takes the place.
Json& savedRecord(RKSettingsFile& settings, const std::string& key, int index, const Json& initial = {})
{
    // Indexing a JSON array past its end fills it up with nulls, so an entry without a record gets
    // a null here, which the branch below turns into the initial record. The index must be at
    // least 1.
    Json& record = savedList(settings, key)[index - 1];
    if (record.is_array() && record.empty()) // An empty record may have been stored as a list.
        record = Json::object();
    else if (!record.is_object())
        record = json::asObject(initial);
    return record;
}

} // namespace

bool LevelsManagerEntry::locked() const
{
    return settings_ ? json::boolAt(savedInfos(), kLocked).value_or(initial.locked) : initial.locked;
}

Json& LevelsManagerEntry::savedInfos() const
{
    if (!settings_)
        throw engine::Error("ERROR : RKGameLevelsManager : savedInfos - the entry belongs to no manager");
    return savedRecord(*settings_, key_, index, initial.savedInfos);
}

void LevelProgress::attach(std::string key, int initialLevel, const std::vector<LevelsManagerEntry*>& entries)
{
    key_ = std::move(key);
    count_ = static_cast<int>(entries.size());
    names_.clear();

    if (Json& current = settings_->record(key_)[kCurrentLevel]; !current.is_number())
        current = initialLevel;
    savedList(*settings_, key_);

    for (int index = 1; index <= count_; ++index) {
        LevelsManagerEntry& entry = *entries[index - 1];
        // The store, the key and the index must be set before savedInfos is called: it throws
        // without the first and finds the record by the other two.
        entry.settings_ = settings_;
        entry.key_ = key_;
        entry.index = index;
        entry.previousIndex = index > 1 ? std::optional(index - 1) : std::nullopt;
        entry.nextIndex = index < count_ ? std::optional(index + 1) : std::nullopt;
        // The right side is evaluated first and falls back to initial.locked only where the record
        // holds no flag, so a saved flag survives and a new record gets one.
        entry.savedInfos()[kLocked] = entry.locked();
        if (entry.name)
            names_[*entry.name] = index;
    }
    settings_->save();
}

std::optional<int> LevelProgress::currentIndex() const
{
    return json::intAt(settings_->read(key_), kCurrentLevel);
}

bool LevelProgress::setLevel(int index)
{
    settings_->record(key_)[kCurrentLevel] = index;
    settings_->save();
    return true;
}

bool LevelProgress::setLevel(std::string_view name)
{
    const auto index = levelIndexByName(name);
    if (!index)
        throw engine::Error("ERROR : RKGameLevelsManager : setLevel - number expected got nil instead.");
    return setLevel(*index);
}

bool LevelProgress::moveBy(int step, bool unlock)
{
    const auto current = currentIndex();
    // Tested before the sum, so that a huge stored index cannot overflow it. The target must lie
    // in 1 to count_: with 5 entries and a step of 1, a current 4 passes and a current 5 is
    // refused.
    if (!current || *current < 1 - step || *current > std::int64_t{count_} - step)
        return false;
    const int target = *current + step;
    if (json::boolAt(savedRecord(*settings_, key_, target), kLocked).value_or(false)) {
        if (!unlock)
            return false;
        setLevelLockedByIndex(target, false);
    }
    return setLevel(target);
}

// The bounds test comes before savedRecord, which would otherwise grow the list for an index
// beyond its end.
void LevelProgress::setLevelLockedByIndex(int index, bool locked)
{
    // The list may be longer than the catalogue, which an earlier version of the game wrote.
    if (index >= 1 && index <= std::ssize(savedList(*settings_, key_)))
        savedRecord(*settings_, key_, index)[kLocked] = locked;
    settings_->save();
}

void LevelProgress::setLevelLockedByName(std::string_view name, bool locked)
{
    if (const auto index = levelIndexByName(name))
        setLevelLockedByIndex(*index, locked);
}

std::optional<int> LevelProgress::levelIndexByName(std::string_view name) const
{
    const auto entry = names_.find(name);
    return entry == names_.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace rk
