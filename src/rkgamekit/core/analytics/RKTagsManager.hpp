// The game's tunable values. Each has a default in a file that ships with the app, and the tag container may override
// it. A default that is needed, and is missing or of another type, is a programming error.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/core/analytics/RKGTM.hpp"
#include "rkgamekit/core/analytics/TagTable.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

struct RKTagsManagerConfig {
    /// The container's id in each store.
    std::string googleId;
    std::string appleId;
    std::string amazonId;
    /// The default files among the resources. Later ones are merged over earlier ones.
    std::vector<std::string> fileList;
};

class RKTagsManager {
public:
    RKTagsManager(engine::Engine& engine, RKStore store, RKTableToFile& tableToFile, RKAnalytics& analytics,
                  const RKTagsManagerConfig& config);

    TagTable getTable(const std::string& name);
    /// The default stands in for an empty remote text.
    std::string getString(const std::string& name);
    /// A container that has loaded has the last word, even when it has no value.
    std::optional<double> getNumber(const std::string& name);
    std::optional<bool> getBoolean(const std::string& name);

    /// What ships with the app, whatever the container says: for a caller who finds a remote value unusable.
    TagTable getDefaultTable(const std::string& name);
    /// The same for a tag of any type. Null when there is none.
    const engine::Json& getDefault(std::string_view name);

    RKGTM container;

private:
    const engine::Json& requireDefault(std::string_view name, std::string_view type);

    const engine::Files& files_;
    RKTableToFile& tableToFile_;
    RKAnalytics& analytics_;
    std::vector<std::string> fileList_;
    std::shared_ptr<const engine::Json> defaults_; // Read on first use.
    /// The default files that are there but hold no JSON table, for the message of a default that is missing.
    std::vector<std::string> unreadableFiles_;
};

} // namespace rk
