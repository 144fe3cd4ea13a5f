#include "rkgamekit/core/analytics/TagTable.hpp"

#include "rkgamekit/core/analytics/RKAnalytics.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rk {

using engine::Json;

std::string_view tagTypeOf(const Json& value)
{
    return value.is_null() ? "nil" : value.is_structured() ? "table" : value.type_name();
}

TagTable::TagTable(RKAnalytics& analytics, std::shared_ptr<const Json> remote, const Json& defaults)
    : analytics_(&analytics), remote_(std::move(remote)), defaults_(&defaults)
{}

const Json& TagTable::operator[](std::string_view key) const
{
    const Json& fallback = engine::json::field(*defaults_, key);
    return remote_ ? resolve(key, engine::json::field(*remote_, key), fallback) : fallback;
}

const Json& TagTable::resolve(std::string_view key, const Json& remote, const Json& fallback) const
{
    if (fallback.is_null() || fallback == false || tagTypeOf(remote) == tagTypeOf(fallback))
        return remote;
    analytics_->sendErrorHit(fmt::format("RKTagsManager: Wrong table in GTM table for '{}'. Expected '{}' got '{}'",
                                         key, tagTypeOf(fallback), tagTypeOf(remote)));
    return fallback;
}

} // namespace rk
