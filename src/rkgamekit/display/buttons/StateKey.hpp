// How the states of a state button or a state image are named. A key is a text or a boolean; a number is a position.
// The constructors take exactly these types, since C++ would gladly turn a literal into a bool, and a bool into an int.
#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <variant>

namespace rk {

class StateKey {
public:
    StateKey(const char* text) : value_(std::string(text)) {}
    StateKey(std::string text) : value_(std::move(text)) {}
    StateKey(std::same_as<bool> auto flag) : value_(flag) {}

    /// A text in double quotes, so that "true" and true stay apart.
    std::string toString() const
    {
        if (const auto* text = std::get_if<std::string>(&value_))
            return '"' + *text + '"';
        return std::get<bool>(value_) ? "true" : "false";
    }

    friend bool operator==(const StateKey&, const StateKey&) = default;
    friend auto operator<=>(const StateKey&, const StateKey&) = default;

private:
    std::variant<std::string, bool> value_;
};

/// A state's key, or its position, counted from 1.
class StateChoice {
public:
    StateChoice(std::same_as<int> auto position) : choice_(position) {}
    template <std::convertible_to<StateKey> Key>
    StateChoice(Key key) : choice_(StateKey(std::move(key)))
    {}

    /// One of the two is null.
    const int* position() const { return std::get_if<int>(&choice_); }
    const StateKey* key() const { return std::get_if<StateKey>(&choice_); }

private:
    std::variant<int, StateKey> choice_;
};

} // namespace rk
