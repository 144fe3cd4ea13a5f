/*
 * Answers typed lookups of tags from two sources: the container once it has loaded, and the
 * defaults merged from the files in fileList_. Getters that need a default go through
 * requireDefault(), which throws on a wrong type, to getDefault(), which reads the files on its
 * first call.
 */
#include "rkgamekit/core/analytics/RKTagsManager.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"
#include "rkgamekit/core/util/RKTable.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rk {

using engine::Json;

RKTagsManager::RKTagsManager(engine::Engine& engine, RKStore store, RKTableToFile& tableToFile, RKAnalytics& analytics,
                             const RKTagsManagerConfig& config)
    : container(engine, PerStore<std::string>{config.googleId, config.appleId, config.amazonId}.of(store)),
      files_(engine.files), tableToFile_(tableToFile), analytics_(analytics), fileList_(config.fileList)
{}

TagTable RKTagsManager::getTable(const std::string& name)
{
    // Asked for before the container, so a table without a default throws even when the remote has
    // one. The view keeps a pointer to this value, which holds because defaults_ is not replaced
    // once it is set.
    const Json& defaults = requireDefault(name, "table");
    return {analytics_, container.hasLoaded() ? container.getTable(name) : nullptr, defaults};
}

TagTable RKTagsManager::getDefaultTable(const std::string& name)
{
    return {analytics_, nullptr, requireDefault(name, "table")};
}

std::string RKTagsManager::getString(const std::string& name)
{
    // A missing remote text and an empty one both end as "" here. The default is looked up just in
    // that case, so a default of the wrong type goes unnoticed while the remote has text.
    const std::string remote = container.hasLoaded() ? container.getString(name).value_or("") : "";
    return remote.empty() ? requireDefault(name, "string").get<std::string>() : remote;
}

std::optional<double> RKTagsManager::getNumber(const std::string& name)
{
    return container.hasLoaded() ? container.getNumber(name) : requireDefault(name, "number").get<double>();
}

std::optional<bool> RKTagsManager::getBoolean(const std::string& name)
{
    return container.hasLoaded() ? container.getBoolean(name) : requireDefault(name, "boolean").get<bool>();
}

const Json& RKTagsManager::getDefault(std::string_view name)
{
    if (!defaults_) {
        Json merged = Json::object();
        // Tables merge key by key, and a list is a table whose keys are its places.
        for (const std::string& file : fileList_) {
            const Json table = tableToFile_.read(file, engine::Directory::resources);
            // An absent file is passed over, but one that exists and still reads as null is
            // remembered for the message in requireDefault().
            if (table.is_null() && files_.exists(file, engine::Directory::resources))
                unreadableFiles_.push_back(file);
            table::merge(merged, engine::json::asObject(table));
        }
        defaults_ = std::make_shared<const Json>(std::move(merged));
    }
    return engine::json::field(*defaults_, name);
}

const Json& RKTagsManager::requireDefault(std::string_view name, std::string_view type)
{
    // This call has to come first: it fills unreadableFiles_, which the message below reads.
    const Json& value = getDefault(name);
    if (tagTypeOf(value) == type)
        return value;
    std::string message =
        fmt::format("Default value with wrong type. Expected '{}', got '{}' for '{}'", type, tagTypeOf(value), name);
    // The tag may well stand in a file that could not be read.
    if (!unreadableFiles_.empty()) {
        std::string files;
        for (const std::string& file : unreadableFiles_)
            files += fmt::format("{}'{}'", files.empty() ? "" : ", ", file);
        const bool one = unreadableFiles_.size() == 1;
        message += fmt::format(" (the default file{} {} {} not parse)", one ? "" : "s", files, one ? "does" : "do");
    }
    throw engine::Error(message);
}

} // namespace rk
