// Reads the words of one command, from left to right. Each call throws when the line does not hold what it expects,
// and `what` names that in the message.
#pragma once

#include "engine/base/Error.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace drive {

class CommandLine {
public:
    explicit CommandLine(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { skip(0); }

    bool isAtEnd() const { return rest_.empty(); }

    void expectEnd() const
    {
        if (!isAtEnd())
            throw engine::Error(fmt::format("unexpected {}", rest_));
    }

    std::string_view word(std::string_view what) { return take(rest_.find_first_of(kBlanks), what); }
    /// All that is left, blanks included.
    std::string_view rest(std::string_view what) { return take(rest_.size(), what); }

    template <class Number>
    Number number(std::string_view what)
    {
        const std::string_view text = word(what);
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)))
            throw engine::Error(fmt::format("{} cannot be {}", what, text));
        return value;
    }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    std::string_view take(std::size_t length, std::string_view what)
    {
        if (isAtEnd())
            throw engine::Error(fmt::format("{} is missing", what));
        const std::string_view taken = rest_.substr(0, length);
        skip(taken.size());
        return taken;
    }

    /// That many characters, and the blanks after them.
    void skip(std::size_t length)
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, length), rest_.size()));
    }

    std::string_view rest_;
};

} // namespace drive
