/*
 * Lets an address through only when it begins with one of a few schemes and holds no control
 * character, then offers it to the host and raises the signal once it counts as taken.
 */
#include "engine/native/UrlOpener.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> kSchemes{
    "http:", "https:", "mailto:", "market:", "amzn:", "itms:", "itms-apps:",
};

bool isFit(std::string_view url)
{
    // The address must be longer than the scheme, so a bare "http:" fails while "HTTP:x" passes,
    // as letters of the address are lowered first.
    const auto isItsScheme = [url](std::string_view scheme) {
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    };
    const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
    return std::ranges::any_of(kSchemes, isItsScheme) && std::ranges::none_of(url, isControl);
}

} // namespace

bool UrlOpener::open(std::string_view url) const
{
    if (!isFit(url) || (handler && !handler(std::string(url))))
        return false;
    opened.emit(url);
    return true;
}

} // namespace engine
