// Small things about texts that the standard library lacks. Only the letters A to Z have a case here.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline std::string lowerCase(std::string text)
{
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

/// The text in the Base64 alphabet, padded with "=".
std::string base64(std::string_view bytes);

inline std::string upperCase(std::string text)
{
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter -= 'a' - 'A';
    return text;
}

} // namespace engine
