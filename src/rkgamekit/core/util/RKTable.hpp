// Helpers for JSON tables: objects, and lists, whose keys are the indexes from 1. Null counts as absent.
#pragma once

#include "engine/base/Json.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

using TableKey = std::variant<int, std::string>;

namespace table {

/// The keys that hold a value; none for what is no table.
std::vector<TableKey> keysOf(const engine::Json& table);
/// Null when the table holds nothing under the key.
const engine::Json& valueAt(const engine::Json& table, const TableKey& key);
/// The place of a key, made where it is missing. An index needs a list, and a name an object.
engine::Json& placeAt(engine::Json& table, const TableKey& key);
/// A key whose value equals this one.
std::optional<TableKey> search(const engine::Json& table, const engine::Json& value);

/// A JSON value owns all that is in it, so its copy is deep.
engine::Json copy(const engine::Json& table);

/// A new container of the same entries: what they point to is shared.
template <class Container>
Container shallowcopy(const Container& container)
{
    return container;
}

/// Whether `a` has every entry of `b`. With each level of nesting the two change roles.
bool compare(const engine::Json& a, const engine::Json& b);

// Both of these go into nested tables, and give their first argument. A list and an object do not mix: unless one of
// them is empty, they count as plain values.

/// Lays `b` over `a`.
engine::Json& merge(engine::Json& a, const engine::Json& b);
/// Gives the table the defaults that it lacks, or with `overwrite` all of them. False is a value, and stays.
engine::Json& insertDefaultKeys(engine::Json& table, const engine::Json& defaults, bool overwrite = false);

} // namespace table
} // namespace rk
