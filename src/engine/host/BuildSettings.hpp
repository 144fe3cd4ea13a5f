// The hosts, ids and keys that belong to one build of the app. All are empty unless somebody sets them, so by default
// nothing leaves the player's machine.
#pragma once

#include "engine/base/Json.hpp"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BuildSettings {
public:
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    /// Lays the texts of a JSON object over the settings, and gives one line for each entry that is not as it should
    /// be: a value that is not text, which is left out, and a key outside `known`, which is taken all the same. With no
    /// known keys, every key is taken without a word.
    std::vector<std::string> overlay(const Json& object, std::span<const std::string_view> known = {});

    /// Empty when the key is not set.
    std::string get(std::string_view key) const;
    /// The host under the key followed by the path; empty when there is no such host.
    std::string address(std::string_view hostKey, std::string_view path) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
