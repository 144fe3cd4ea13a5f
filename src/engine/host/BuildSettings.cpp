#include "engine/host/BuildSettings.hpp"

#include <nlohmann/json.hpp>

namespace engine {

void BuildSettings::overlay(const Json& object)
{
    for (const auto& [key, value] : json::asObject(object).items())
        if (auto text = json::asString(value))
            set(key, std::move(*text));
}

std::string BuildSettings::get(std::string_view key) const
{
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::string() : entry->second;
}

std::string BuildSettings::address(std::string_view hostKey, std::string_view path) const
{
    std::string host = get(hostKey);
    if (host.ends_with('/') && path.starts_with('/'))
        host.pop_back();
    return host.empty() ? host : host.append(path);
}

} // namespace engine
