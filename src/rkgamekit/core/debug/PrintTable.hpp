// Shows a JSON table on the console, one entry to a line.
#pragma once

#include "engine/base/Console.hpp"
#include "rkgamekit/core/util/RKTableProxy.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rk {

struct PrintTableOptions {
    /// The entries of the table itself are level 1.
    std::optional<int> maxDepth;
    /// Nested tables that are named but not opened: by their key, and by their place in memory.
    std::set<TableKey> skipKeys;
    std::set<const engine::Json*> skipValues;
    int indentSize = 4;
    /// Stands in for the blanks of one indent.
    std::optional<std::string> customIndent;
};

/// A value as the console shows it. A table shows as "table: " and its address.
std::string toString(const engine::Json& value);
/// The same, with a text in double quotes, so that "1" differs from 1.
std::string injectiveToString(const engine::Json& value);

/// The lines that `printTable` prints.
std::vector<std::string> dumpTable(const engine::Json& value, const PrintTableOptions& options = {});
void printTable(const engine::Console& console, const engine::Json& value, const PrintTableOptions& options = {});

/// Shows the values that the proxy reads.
template <class Value>
void printTable(const engine::Console& console, const RKTableProxy<Value>& proxy, const PrintTableOptions& options = {})
{
    engine::Json shown = proxy.len() > 0 ? engine::Json::array() : engine::Json::object();
    for (const auto& [key, value] : proxy.pairs())
        table::placeAt(shown, key) = value;
    printTable(console, shown, options);
}

} // namespace rk
