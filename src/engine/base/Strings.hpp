// Small things about texts that the standard library lacks. Only the letters A to Z have a case here.
#pragma once

#include <cstddef>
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

/// Whether the byte continues a character of UTF-8 rather than starting one.
inline bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Where the character after the one that starts at `from` starts; the size at the end.
inline std::size_t nextCharacter(std::string_view text, std::size_t from)
{
    if (from >= text.size())
        return text.size();
    do
        ++from;
    while (from < text.size() && continuesCharacter(text[from]));
    return from;
}

/// Where the character before `from` starts; 0 at the start.
inline std::size_t previousCharacter(std::string_view text, std::size_t from)
{
    while (from > 0 && continuesCharacter(text[--from]))
        ;
    return from;
}

/// The longest start of the text of at most that many bytes that ends between two characters.
inline std::string_view cutToCharacters(std::string_view text, std::size_t maxBytes)
{
    if (maxBytes >= text.size())
        return text;
    while (maxBytes > 0 && continuesCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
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
