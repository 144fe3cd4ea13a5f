// A read-only view of a remote table over its defaults. It must not outlive the tags manager that made it.
#pragma once

#include "engine/base/Json.hpp"

#include <memory>
#include <string_view>

namespace rk {

class RKAnalytics;

/// "nil", "boolean", "number", "string" or "table": the types that tags tell apart.
std::string_view tagTypeOf(const engine::Json& value);

class TagTable {
public:
    /// Without a remote table, the view shows the defaults.
    TagTable(RKAnalytics& analytics, std::shared_ptr<const engine::Json> remote, const engine::Json& defaults);

    /// The remote value. Where that is absent or not of the default's type: the default, and an error hit.
    const engine::Json& operator[](std::string_view key) const;

private:
    const engine::Json& resolve(std::string_view key, const engine::Json& remote, const engine::Json& fallback) const;

    RKAnalytics* analytics_;
    std::shared_ptr<const engine::Json> remote_;
    const engine::Json* defaults_;
};

} // namespace rk
