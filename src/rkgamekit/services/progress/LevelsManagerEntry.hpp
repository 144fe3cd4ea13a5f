// What a levels manager knows of one pack, level or world. A game derives its own entries from it.
#pragma once

#include "engine/base/Json.hpp"
#include "rkgamekit/fwd.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace rk {

class LevelsManagerEntry {
public:
    /// How the entry starts out. Once a record of it is stored, that record wins.
    struct Initial {
        bool locked = false;
        engine::Json savedInfos = engine::Json::object();
    };

    /// An entry with a name can be found by it.
    std::optional<std::string> name;
    Initial initial;

    // Set by the manager. Indices count from 1.
    int index = 0;
    std::optional<int> previousIndex;
    std::optional<int> nextIndex;

    // These look into the settings store, so they are up to date in every copy of a manager's entry.

    bool locked() const;
    /// The saved record itself, an object: what is changed in it reaches the file at the next save.
    engine::Json& savedInfos() const;

private:
    friend class LevelProgress;

    RKSettingsFile* settings_ = nullptr;
    std::string key_;
};

} // namespace rk
