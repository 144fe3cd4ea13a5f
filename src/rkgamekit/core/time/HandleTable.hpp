// The timers, transitions or tweens of one object, each under a name or under a number of its own.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

/// A name, or the number (from 1) that an unnamed entry was given. A number is not given twice.
using HandleKey = std::variant<int, std::string>;

/// `IsLive` tells of a handle whether what it names is still going; the others are dropped in time.
template <class Handle, auto IsLive>
class HandleTable {
public:
    /// The caller has taken out what stood under that name. An empty name is none.
    HandleKey add(std::string name, Handle handle)
    {
        if (entries_.size() == entries_.capacity()) {
            std::erase_if(entries_, [](const Entry& entry) { return !std::invoke(IsLive, entry.handle); });
            entries_.reserve(2 * entries_.size());
        }
        entries_.push_back({name.empty() ? HandleKey(++lastNumber_) : HandleKey(std::move(name)), std::move(handle)});
        return entries_.back().key;
    }

    std::optional<Handle> find(const HandleKey& key) const
    {
        const auto entry = std::ranges::find(entries_, key, &Entry::key);
        return entry == entries_.end() ? std::nullopt : std::optional(entry->handle);
    }

    std::optional<Handle> take(const HandleKey& key)
    {
        auto handle = find(key);
        std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
        return handle;
    }

    /// A copy, oldest first, which stays good while callbacks change the table.
    std::vector<Handle> all() const
    {
        std::vector<Handle> handles;
        for (const Entry& entry : entries_)
            handles.push_back(entry.handle);
        return handles;
    }

private:
    struct Entry {
        HandleKey key;
        Handle handle;
    };

    std::vector<Entry> entries_;
    int lastNumber_ = 0;
};

} // namespace rk
