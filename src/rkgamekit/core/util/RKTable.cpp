/*
 * Walks JSON tables by keys that count lists from 1 and pass over nulls. Searching, comparing and
 * filling all take their keys from `keysOf`, so a null entry is never found or required. Filling
 * changes the target in place, one nested table at a time.
 */
#include "rkgamekit/core/util/RKTable.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace rk::table {
namespace {

using engine::Json;

bool canMix(const Json& a, const Json& b)
{
    return a.is_structured() && b.is_structured() && (a.type() == b.type() || a.empty() || b.empty());
}

void fill(Json& target, const Json& source, bool overwrite)
{
    if (!canMix(target, source)) {
        if (overwrite || target.is_null())
            target = source;
    } else if (target.empty() && !source.empty()) {
        // Taking the source whole lets an empty list become an object, which could not be done by
        // adding named keys to the list.
        target = source;
    } else {
        for (const TableKey& key : keysOf(source))
            fill(placeAt(target, key), valueAt(source, key), overwrite);
    }
}

} // namespace

std::vector<TableKey> keysOf(const Json& table)
{
    std::vector<TableKey> keys;
    if (!table.is_structured())
        return keys;
    // Nulls are skipped but still counted, so [5, null, 7] gives the keys 1 and 3.
    int index = 0;
    for (const auto& [name, value] : table.items()) {
        ++index;
        if (!value.is_null())
            keys.push_back(table.is_array() ? TableKey(index) : TableKey(name));
    }
    return keys;
}

const Json& valueAt(const Json& table, const TableKey& key)
{
    static const Json kAbsent;
    if (const int* index = std::get_if<int>(&key))
        return table.is_array() && *index >= 1 && *index <= std::ssize(table) ? table[*index - 1] : kAbsent;
    return engine::json::field(table, std::get<std::string>(key));
}

Json& placeAt(Json& table, const TableKey& key)
{
    // An index past the end makes the list grow, padded with nulls. `fill` then finds a null there
    // and sets it even without `overwrite`.
    if (const int* index = std::get_if<int>(&key))
        return table[*index - 1];
    return table[std::get<std::string>(key)];
}

std::optional<TableKey> search(const Json& table, const Json& value)
{
    for (const TableKey& key : keysOf(table))
        if (valueAt(table, key) == value)
            return key;
    return std::nullopt;
}

Json copy(const Json& table)
{
    return table;
}

bool compare(const Json& a, const Json& b)
{
    return std::ranges::all_of(keysOf(b), [&](const TableKey& key) {
        const Json& inA = valueAt(a, key);
        const Json& inB = valueAt(b, key);
        // The swap means that a nested table in `a` may lack entries of its partner in `b`, but
        // may not have extra ones: {x: {p: 1}} passes against {x: {p: 1, q: 2}}, and fails the
        // other way round.
        return inB.is_structured() ? inA.is_structured() && compare(inB, inA) : inA == inB;
    });
}

Json& merge(Json& a, const Json& b)
{
    return insertDefaultKeys(a, b, true);
}

Json& insertDefaultKeys(Json& table, const Json& defaults, bool overwrite)
{
    // Null defaults count as an empty object. Passed on as null, they would wipe the table when
    // `overwrite` is set.
    fill(table, defaults.is_null() ? Json::object() : defaults, overwrite);
    return table;
}

} // namespace rk::table
