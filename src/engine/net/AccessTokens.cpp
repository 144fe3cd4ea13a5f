/*
 * Walks through a text from one token name to the next and overwrites in place the value that
 * follows each. How the name is joined to its value decides what ends that value, so plain
 * queries, percent-encoded ones and JSON members each have their own endings.
 */
#include "engine/net/AccessTokens.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::url {
namespace {

constexpr std::string_view kAccessTokenName = "access_token";
constexpr std::string_view kAccessTokenMask = "***";

/// Where the value after the name begins, and the texts that end it; nothing when no value follows.
struct MaskedTokenValue {
    std::size_t begin = std::string::npos;
    std::array<std::string_view, 2> ends{};
    /// Plain characters that end it too.
    std::string_view stops;
};

MaskedTokenValue tokenValueAfter(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("="))
        return {at + 1, {"%26", "\\u0026"}, "&\"' \t\r\n#,;}]"};
    // The "=" is itself encoded here, so the value also ends at a "&" that is encoded once ("%26")
    // or twice ("%2526").
    if (rest.starts_with("%3D") || rest.starts_with("%3d"))
        return {at + 3, {"%26", "%2526"}, "&\"' \t\r\n#,;}]"};
    for (const std::string_view joint : {"\":\"", "\": \""})
        if (rest.starts_with(joint))
            return {at + joint.size(), {"\"", "\""}, ""};
    return {};
}

} // namespace

std::string maskAccessTokens(std::string text)
{
    for (std::size_t at = text.find(kAccessTokenName); at != std::string::npos; at = text.find(kAccessTokenName, at)) {
        at += kAccessTokenName.size();
        const MaskedTokenValue value = tokenValueAfter(text, at);
        if (value.begin == std::string::npos)
            continue;
        std::size_t end = value.stops.empty() ? std::string::npos : text.find_first_of(value.stops, value.begin);
        for (const std::string_view ending : value.ends)
            end = std::min(end, text.find(ending, value.begin));
        text.replace(value.begin, (end == std::string::npos ? text.size() : end) - value.begin, kAccessTokenMask);
        // Going on behind the mask keeps it from being read again: "access_token=abcd&x=1" becomes
        // "access_token=***&x=1", and the search resumes at the "&".
        at = value.begin + kAccessTokenMask.size();
    }
    return text;
}

} // namespace engine::url
