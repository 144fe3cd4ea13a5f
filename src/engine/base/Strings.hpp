// Small things about texts that the standard library lacks. Only the letters A to Z have a case here.
#pragma once

#include <string>

namespace engine {

inline std::string lowerCase(std::string text)
{
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

inline std::string upperCase(std::string text)
{
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter -= 'a' - 'A';
    return text;
}

} // namespace engine
