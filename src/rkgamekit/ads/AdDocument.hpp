// Reading the ads document. It comes from outside, so a value of the wrong type counts as absent.
#pragma once

#include "engine/base/Json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace rk {

/// An id or another parameter, which the document may give as a text or as a number.
std::optional<std::string> paramAt(const engine::Json& params, std::string_view key);

inline bool flagAt(const engine::Json& params, std::string_view key, bool byDefault = false)
{
    return engine::json::boolAt(params, key).value_or(byDefault);
}

/// One element of the document's `networks`.
class AdNetworkEntry {
public:
    explicit AdNetworkEntry(const engine::Json& entry) : entry_(entry) {}

    std::string name() const { return engine::json::stringAt(entry_, "name").value_or(""); }
    bool isEnabled() const { return flagAt(entry_, "enabled"); }
    bool hasRole(std::string_view role) const;
    const engine::Json& networkParams() const { return engine::json::field(entry_, "networkParams"); }
    const engine::Json& incentivizedParams() const { return engine::json::field(entry_, "incentivizedParams"); }
    bool wantsCache() const { return flagAt(entry_, "cache"); }

    double number(std::string_view key, double byDefault) const
    {
        return engine::json::numberAt(entry_, key).value_or(byDefault);
    }
    /// A role's own weight, else the entry's, else 0.
    double weight(std::string_view roleKey) const { return number(roleKey, number("weight", 0)); }

private:
    const engine::Json& entry_;
};

} // namespace rk
