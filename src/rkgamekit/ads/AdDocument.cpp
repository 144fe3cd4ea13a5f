/*
 * Reads parameters and roles from the ads document, whatever types its values have.
 */
#include "rkgamekit/ads/AdDocument.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace rk {

std::optional<std::string> paramAt(const engine::Json& params, std::string_view key)
{
    // A number becomes its JSON text, so 1234 and the text "1234" give the same id.
    const engine::Json& value = engine::json::field(params, key);
    return value.is_number() ? engine::json::encode(value) : engine::json::asString(value);
}

bool AdNetworkEntry::hasRole(std::string_view role) const
{
    // One entry may list several roles; a single match is enough.
    const engine::Json& roles = engine::json::asList(engine::json::field(entry_, "type"));
    return std::any_of(roles.begin(), roles.end(),
                       [&](const engine::Json& name) { return engine::json::asString(name) == role; });
}

} // namespace rk
