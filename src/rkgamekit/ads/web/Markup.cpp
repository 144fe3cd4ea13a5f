/*
 * Finds literal marks by plain, case-sensitive search, without parsing the markup. The cutting
 * functions return nullopt when a mark is missing; the escaping ones and formEncode build on
 * replaceAll.
 */
#include "rkgamekit/ads/web/Markup.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

constexpr auto kNowhere = std::string_view::npos;

bool isLetterOrDigit(char c)
{
    // ASCII only, whatever the locale: each byte of an accented UTF-8 letter fails the test.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    std::string replaced;
    std::size_t start = 0;
    // The search goes on behind each match, so inserted text is not searched again and may itself
    // contain from. An empty from would match the same place forever and must not be passed.
    for (std::size_t at; (at = text.find(from, start)) != kNowhere; start = at + from.size())
        replaced.append(text, start, at - start).append(to);
    return replaced.append(text, start);
}

std::optional<std::string> textBetween(std::string_view text, std::string_view opening, std::string_view closing)
{
    const std::size_t start = text.find(opening);
    if (start == kNowhere)
        return std::nullopt;
    // Dropping the opening first allows both marks to be the same, such as a quote.
    text.remove_prefix(start + opening.size());
    const std::size_t end = text.find(closing);
    return end == kNowhere ? std::nullopt : std::optional<std::string>(text.substr(0, end));
}

std::optional<std::string> elementText(std::string_view xml, const std::string& name)
{
    const std::string opening = "<" + name + ">";
    const std::size_t start = xml.find(opening);
    const std::size_t end = xml.rfind("</" + name + ">");
    if (start == kNowhere || end == kNowhere || end < start)
        return std::nullopt;
    return std::string(xml.substr(start + opening.size(), end - start - opening.size()));
}

std::string escapeText(std::string text)
{
    // Ampersands go first; done last, they would also escape those of the entities just added.
    return escapeCutValue(replaceAll(std::move(text), "&", "&amp;"));
}

std::string escapeCutValue(std::string text)
{
    for (const auto& [mark, entity] : {std::pair("\"", "&quot;"), {"'", "&#39;"}, {"<", "&lt;"}, {">", "&gt;"}})
        text = replaceAll(std::move(text), mark, entity);
    return text;
}

std::string formEncode(std::string_view value)
{
    std::string encoded;
    // A line feed is sent as a form sends it, %0D%0A. The unsigned cast keeps bytes above 127 to
    // two hex digits.
    for (const char c : replaceAll(std::string(value), "\n", "\r\n")) {
        if (isLetterOrDigit(c) || c == ' ')
            encoded += c == ' ' ? '+' : c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace rk
