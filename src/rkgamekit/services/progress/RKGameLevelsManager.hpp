// An ordered list of packs, levels or worlds, with a current one and a small saved record for each.
#pragma once

#include "rkgamekit/services/progress/LevelProgress.hpp"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

template <std::derived_from<LevelsManagerEntry> Entry = LevelsManagerEntry>
struct LevelsManagerConfig {
    /// Of the saved data in the settings store.
    std::string key = "RKGameLevelsManager";
    /// Current until another has been saved.
    int initialLevel = 1;
    std::vector<Entry> levels;
};

template <std::derived_from<LevelsManagerEntry> Entry = LevelsManagerEntry>
class RKGameLevelsManager : public LevelProgress {
public:
    RKGameLevelsManager(RKSettingsFile& settings, LevelsManagerConfig<Entry> config) : LevelProgress(settings)
    {
        initWithParams(std::move(config));
    }

    /// Starts over with another list. The entries handed out so far are gone.
    void initWithParams(LevelsManagerConfig<Entry> config)
    {
        levels_ = std::move(config.levels);
        std::vector<LevelsManagerEntry*> entries;
        for (Entry& entry : levels_)
            entries.push_back(&entry);
        attach(std::move(config.key), config.initialLevel, entries);
    }

    const std::vector<Entry>& levels() const { return levels_; }

    // Each gives null when there is no such entry.

    /// The current entry.
    const Entry* getLevel() const { return getLevelForIndex(currentIndex().value_or(0)); }
    const Entry* getLevelForName(std::string_view name) const
    {
        return getLevelForIndex(levelIndexByName(name).value_or(0));
    }
    const Entry* getLevelForIndex(int index) const
    {
        return index >= 1 && index <= std::ssize(levels_) ? &levels_[index - 1] : nullptr;
    }

private:
    std::vector<Entry> levels_;
};

} // namespace rk
