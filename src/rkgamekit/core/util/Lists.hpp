// Helpers for lists of any type. Their indexes count from 1.
#pragma once

#include "engine/base/Error.hpp"
#include "engine/base/Random.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace rk::table {

template <class T>
void shuffle(engine::Random& random, std::vector<T>& list)
{
    random.shuffle(list);
}

/// One entry, drawn at random.
template <class T>
const T& sortElem(engine::Random& random, const std::vector<T>& list)
{
    if (list.empty())
        throw engine::Error("ERROR : RKTable : sortElem - the list is empty");
    return random.pick(list);
}

/// The index of the first entry that equals the value.
template <class T, class Value>
std::optional<int> search(const std::vector<T>& list, const Value& value)
{
    const auto entry = std::find(list.begin(), list.end(), value);
    return entry == list.end() ? std::nullopt : std::optional(static_cast<int>(entry - list.begin()) + 1);
}

template <class T, class Value>
int instances(const std::vector<T>& list, const Value& value)
{
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

template <class T>
void swap(std::vector<T>& list, int i, int j)
{
    std::ranges::swap(list.at(i - 1), list.at(j - 1));
}

/// Appends `b` to `a`. It is taken by value, so that a list can be appended to itself.
template <class T>
void concatArray(std::vector<T>& a, std::vector<T> b)
{
    std::ranges::move(b, std::back_inserter(a));
}

template <class T>
std::vector<T> concatArrayCopy(std::vector<T> a, std::vector<T> b)
{
    concatArray(a, std::move(b));
    return a;
}

/// Appends to `a`, once, each entry of `b` that it lacks.
template <class T>
void unionArray(std::vector<T>& a, const std::vector<T>& b)
{
    for (const T& entry : b)
        if (!table::search(a, entry))
            a.push_back(entry);
}

/// Within a range, brings the entries that are less than the pivot in front of it. Gives the pivot's new index.
template <class T, class Less = std::less<>>
int partition(std::vector<T>& list, int low, int high, int pivot, Less less = {})
{
    table::swap(list, pivot, high);
    int store = low;
    for (int i = low; i < high; ++i)
        if (less(list.at(i - 1), list.at(high - 1)))
            table::swap(list, i, store++);
    table::swap(list, high, store);
    return store;
}

/// Sorts a range, by default the whole list. Equal entries may change places.
template <class T, class Less = std::less<>>
void quicksort(std::vector<T>& list, int low = 1, std::optional<int> high = std::nullopt, Less less = {})
{
    int last = high.value_or(std::ssize(list));
    while (low < last) {
        // Only the shorter side recurses, so that a list of equal entries cannot exhaust the stack.
        const int pivot = table::partition(list, low, last, low + (last - low) / 2, less);
        if (pivot - low < last - pivot)
            quicksort(list, std::exchange(low, pivot + 1), pivot - 1, less);
        else
            quicksort(list, pivot + 1, std::exchange(last, pivot - 1), less);
    }
}

} // namespace rk::table
