/*
 * Reads a remote table through its defaults. The defaults decide which keys or places a walk
 * visits, and with a remote table resolve() picks between the two values. Mismatches are reported
 * on each read, not once per field.
 */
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

std::vector<TagTable::Field> TagTable::pairs() const
{
    std::vector<Field> fields;
    for (auto field = next(); field; field = next(field->first))
        fields.push_back(*field);
    return fields;
}

std::optional<TagTable::Field> TagTable::next(const std::optional<std::string>& key) const
{
    const auto& members = engine::json::asObject(*defaults_).get_ref<const Json::object_t&>();
    // upper_bound() finds the first key in sorted order after the given one, which need not exist
    // itself: after "b", the keys a and c give c.
    const auto member = key ? members.upper_bound(*key) : members.begin();
    if (member == members.end())
        return std::nullopt;
    return Field(member->first, (*this)[member->first]);
}

std::size_t TagTable::len() const
{
    return engine::json::asList(*defaults_).size();
}

std::vector<Json> TagTable::ipairs() const
{
    const Json& remote = engine::json::asList(remote_ ? *remote_ : *defaults_);
    const Json absent;
    std::vector<Json> elements;
    // Places count from 1 in reports. Defaults [10, 20] with a remote [7] give [7, 20] and a hit
    // for '2'; remote elements beyond the defaults are dropped.
    for (std::size_t i = 0; i < len(); ++i)
        elements.push_back(resolve(std::to_string(i + 1), i < remote.size() ? remote[i] : absent, (*defaults_)[i]));
    return elements;
}

const Json& TagTable::resolve(std::string_view key, const Json& remote, const Json& fallback) const
{
    // A default that is null or false accepts whatever the remote holds, even nothing: false
    // against an absent value gives null without a hit, while 3 gives 3 and a hit.
    if (fallback.is_null() || fallback == false || tagTypeOf(remote) == tagTypeOf(fallback))
        return remote;
    analytics_->sendErrorHit(fmt::format("RKTagsManager: Wrong table in GTM table for '{}'. Expected '{}' got '{}'",
                                         key, tagTypeOf(fallback), tagTypeOf(remote)));
    return fallback;
}

} // namespace rk
