/*
 * Encodes bytes as Base64 text, turning each three bytes into four characters.
 */
#include "engine/base/Strings.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {

std::string base64(std::string_view bytes)
{
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0U);
        // A group of `count` bytes fills `count` + 1 characters and "=" the rest: the single byte
        // "M" gives "TQ==".
        for (std::size_t j = 0; j < 4; ++j)
            text += j <= count ? kAlphabet[group >> (18 - 6 * j) & 0x3F] : '=';
    }
    return text;
}

} // namespace engine
