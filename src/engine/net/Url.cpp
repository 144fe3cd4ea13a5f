/*
 * Encodes and decodes text byte by byte, and joins pairs into a query that can be added to an
 * address. Names and values are encoded before they are joined, so a "&" or "=" within one becomes
 * "%26" or "%3D" and cannot split the pair.
 */
#include "engine/net/Url.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine::url {
namespace {

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

std::string encode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string decode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read for the pointer to reach the end: "%41" gives "A", while "%4G"
        // keeps its "%" and goes on with the "4".
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

std::string encodeQuery(const Query& query)
{
    std::string text;
    for (const auto& [name, value] : query)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", encode(name), encode(value));
    return text;
}

std::string withQuery(std::string_view address, const Query& query)
{
    if (address.empty() || query.empty())
        return std::string(address);
    // The query belongs in front of the fragment: "p?a=1#top" with b=2 becomes "p?a=1&b=2#top".
    const std::string_view base = address.substr(0, address.find('#'));
    const bool hasQuery = base.find('?') != std::string_view::npos;
    const char* separator = !hasQuery ? "?" : base.ends_with('?') || base.ends_with('&') ? "" : "&";
    return fmt::format("{}{}{}{}", base, separator, encodeQuery(query), address.substr(base.size()));
}

} // namespace engine::url
