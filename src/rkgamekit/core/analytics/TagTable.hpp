// A read-only view of a remote table over its defaults. It must not outlive the tags manager that made it.
#pragma once

#include "engine/base/Json.hpp"
#include "rkgamekit/fwd.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rk {

/// "nil", "boolean", "number", "string" or "table": the types that tags tell apart.
std::string_view tagTypeOf(const engine::Json& value);

class TagTable {
public:
    using Field = std::pair<std::string, engine::Json>;

    /// Without a remote table, the view shows the defaults.
    TagTable(RKAnalytics& analytics, std::shared_ptr<const engine::Json> remote, const engine::Json& defaults);

    /// The remote value. Where that is absent or not of the default's type: the default, and an error hit.
    const engine::Json& operator[](std::string_view key) const;

    // Walks follow the defaults, and read each value by the same rule.

    /// Every named field.
    std::vector<Field> pairs() const;
    /// The named field after that key, or without a key the first.
    std::optional<Field> next(const std::optional<std::string>& key = std::nullopt) const;
    /// Of a table that is a list; 0 for any other.
    std::size_t len() const;
    /// The elements of a list.
    std::vector<engine::Json> ipairs() const;

private:
    const engine::Json& resolve(std::string_view key, const engine::Json& remote, const engine::Json& fallback) const;

    RKAnalytics* analytics_;
    std::shared_ptr<const engine::Json> remote_;
    const engine::Json* defaults_;
};

} // namespace rk
