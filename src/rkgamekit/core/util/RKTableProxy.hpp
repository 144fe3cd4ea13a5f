// A view of a JSON table that is walked and measured like the table, but reads its values by a rule of its own.
// It holds the table itself, so it sees changes, and must not outlive it. Nothing can be written through it.
#pragma once

#include "rkgamekit/core/util/RKTable.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace rk {

template <class Value = engine::Json>
class RKTableProxy {
public:
    using ReadRule = std::function<Value(const TableKey&)>;
    using Entry = std::pair<TableKey, Value>;

    RKTableProxy(const engine::Json& table, ReadRule read) : table_(&table), read_(std::move(read)) {}
    RKTableProxy(engine::Json&& temporary, ReadRule read) = delete;

    Value operator[](const TableKey& key) const { return read_(key); }

    /// The entry after that key, or without a key the first. Nothing at the end.
    std::optional<Entry> next(const std::optional<TableKey>& key = std::nullopt) const
    {
        const auto keys = table::keysOf(*table_);
        const auto following = key ? std::ranges::upper_bound(keys, *key) : keys.begin();
        return following == keys.end() ? std::nullopt : std::optional(entryAt(*following));
    }

    std::vector<Entry> pairs() const
    {
        std::vector<Entry> entries;
        for (const TableKey& key : table::keysOf(*table_))
            entries.push_back(entryAt(key));
        return entries;
    }

    /// The length of the table if it is a list, else 0.
    int len() const { return static_cast<int>(engine::json::asList(*table_).size()); }

    /// The entries from 1 to `len`.
    std::vector<Entry> ipairs() const
    {
        std::vector<Entry> entries;
        for (int index = 1; index <= len(); ++index)
            entries.push_back(entryAt(index));
        return entries;
    }

private:
    Entry entryAt(const TableKey& key) const { return {key, read_(key)}; }

    const engine::Json* table_;
    ReadRule read_;
};

/// Reads the table's own values. They are constant, and so is every table nested in them.
using ReadOnlyView = RKTableProxy<const engine::Json&>;

inline ReadOnlyView newReadOnly(const engine::Json& table)
{
    return {table, [&table](const TableKey& key) -> const engine::Json& { return table::valueAt(table, key); }};
}

ReadOnlyView newReadOnly(engine::Json&& temporary) = delete;

} // namespace rk
