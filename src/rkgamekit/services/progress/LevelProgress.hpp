// The half of a levels manager that needs to know nothing of a game's entries: which one is current, and which are
// locked. All of that lies in the settings store, so managers of one key always agree. Every change is saved at once.
#pragma once

#include "rkgamekit/services/progress/LevelsManagerEntry.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

class LevelProgress {
public:
    /// Takes any index, even one without an entry.
    bool setLevel(int index);
    /// The name must be that of an entry.
    bool setLevel(std::string_view name);
    /// False at the end of the list, and before a locked entry unless that is to be unlocked.
    bool goToNextLevel(bool unlock = false) { return moveBy(1, unlock); }
    bool goToPreviousLevel(bool unlock = false) { return moveBy(-1, unlock); }

    /// Saves even when there is no such entry, and with it whatever was changed in the records.
    void setLevelLockedByIndex(int index, bool locked);
    /// Does nothing when there is no such entry.
    void setLevelLockedByName(std::string_view name, bool locked);

    std::optional<int> levelIndexByName(std::string_view name) const;

protected:
    explicit LevelProgress(RKSettingsFile& settings) : settings_(&settings) {}

    /// Numbers the entries, ties them to their saved records, and saves.
    void attach(std::string key, int initialLevel, const std::vector<LevelsManagerEntry*>& entries);
    /// Absent when what is stored is no whole number.
    std::optional<int> currentIndex() const;

private:
    bool moveBy(int step, bool unlock);

    RKSettingsFile* settings_;
    std::string key_;
    int count_ = 0;
    std::map<std::string, int, std::less<>> names_;
};

} // namespace rk
