// Reading JSON that comes from outside. Nothing here throws: a value of the wrong type counts as absent.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

namespace json {

/// Null when the text is not JSON, or is nested deeper than any sane document.
Json parse(std::string_view text);
/// Compact text. Whole numbers have no fraction, and bytes that are not UTF-8 are replaced.
std::string encode(const Json& value);

/// The member of an object; null when it lacks the key or is no object.
const Json& field(const Json& object, std::string_view key);

std::optional<bool> asBool(const Json& value);
std::optional<double> asNumber(const Json& value);
/// A number without a fraction that fits an int.
std::optional<int> asInt(const Json& value);
std::optional<std::string> asString(const Json& value);

inline std::optional<bool> boolAt(const Json& object, std::string_view key)
{
    return asBool(field(object, key));
}

inline std::optional<double> numberAt(const Json& object, std::string_view key)
{
    return asNumber(field(object, key));
}

inline std::optional<int> intAt(const Json& object, std::string_view key)
{
    return asInt(field(object, key));
}

inline std::optional<std::string> stringAt(const Json& object, std::string_view key)
{
    return asString(field(object, key));
}

/// The value when it is a list, else an empty list.
const Json& asList(const Json& value);
/// The value when it is an object, else an empty object.
const Json& asObject(const Json& value);

} // namespace json
} // namespace engine
