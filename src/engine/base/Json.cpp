/*
 * Parses, encodes and picks apart JSON whose shape is not known beforehand. Malformed text becomes
 * null, and a value of the wrong kind becomes nullopt or an empty container, so lookups can be
 * chained without checks between them. The references returned point into the caller's value or to
 * constants that outlive the call.
 */
#include "engine/base/Json.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::json {
namespace {

// Copying and encoding recurse, so a hostile document could otherwise overflow the stack.
constexpr int kMaxDepth = 100;
// Up to here a double holds every whole number exactly.
constexpr double kLargestExactWhole = 0x1p53;

void dropFractionsOfWholeNumbers(Json& value)
{
    if (value.is_structured()) {
        for (Json& element : value)
            dropFractionsOfWholeNumbers(element);
    } else if (value.is_number_float()) {
        const auto number = value.get<double>();
        // 3.0 becomes 3 and 2.5 stays. NaN fails the first test and infinity the second, so
        // neither reaches the cast.
        if (number == std::trunc(number) && std::abs(number) <= kLargestExactWhole)
            value = static_cast<std::int64_t>(number);
    }
}

} // namespace

Json parse(std::string_view text)
{
    bool tooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t, Json&) {
        // Discarding only removes the deep part, so the flag is needed to reject the document as a
        // whole.
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, keep, false);
    return value.is_discarded() || tooDeep ? Json() : value;
}

std::string encode(const Json& value)
{
    Json copy = value;
    dropFractionsOfWholeNumbers(copy);
    // By default dump throws on invalid UTF-8; here the bad bytes are replaced.
    return copy.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, std::string_view key)
{
    static const Json absent;
    // On anything but an object find gives end(), so a null from an earlier lookup is fine here.
    const auto member = object.find(key);
    return member == object.end() ? absent : *member;
}

std::optional<bool> asBool(const Json& value)
{
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<double> asNumber(const Json& value)
{
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<int> asInt(const Json& value)
{
    const auto number = asNumber(value);
    // 5.0 passes as 5, while 5.5 does not. The range is symmetric, so the lowest int is refused
    // too.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> asString(const Json& value)
{
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

const Json& asList(const Json& value)
{
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}

const Json& asObject(const Json& value)
{
    static const Json empty = Json::object();
    return value.is_object() ? value : empty;
}

} // namespace engine::json
