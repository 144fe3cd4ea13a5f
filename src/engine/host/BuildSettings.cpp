/*
 * Holds settings as text by key, lets a JSON object overwrite them, and joins a host with a path.
 * An unset key reads as empty, and address passes that emptiness on.
 */
#include "engine/host/BuildSettings.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

std::vector<std::string> BuildSettings::overlay(const Json& object, std::span<const std::string_view> known)
{
    std::vector<std::string> warnings;
    for (const auto& [key, value] : json::asObject(object).items()) {
        auto text = json::asString(value);
        if (!text) {
            warnings.push_back(fmt::format("the setting {} is left out: its value must be text, in quotes", key));
            continue;
        }
        // An unknown key only earns a warning; it is still set below.
        if (!known.empty() && std::find(known.begin(), known.end(), key) == known.end())
            warnings.push_back(fmt::format("the setting {} is not one that the game reads", key));
        set(key, std::move(*text));
    }
    return warnings;
}

std::string BuildSettings::get(std::string_view key) const
{
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::string() : entry->second;
}

std::string BuildSettings::address(std::string_view hostKey, std::string_view path) const
{
    std::string host = get(hostKey);
    // Keeps one slash of two: "host/" and "/a" give "host/a". Where neither has one, none is
    // added.
    if (host.ends_with('/') && path.starts_with('/'))
        host.pop_back();
    return host.empty() ? host : host.append(path);
}

} // namespace engine
