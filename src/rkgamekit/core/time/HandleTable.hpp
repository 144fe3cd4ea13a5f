// The timers, transitions or tweens of one object, each under a name or under a number of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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
        if (entries_.size() == entries_.capacity())
            sweep();
        HandleKey key = name.empty() ? HandleKey(++lastNumber_) : HandleKey(std::move(name));
        places_[key] = entries_.size();
        entries_.push_back({key, std::move(handle)});
        return key;
    }

    std::optional<Handle> find(const HandleKey& key) const
    {
        const auto place = places_.find(key);
        return place == places_.end() ? std::nullopt : entries_[place->second].handle;
    }

    std::optional<Handle> take(const HandleKey& key)
    {
        const auto place = places_.extract(key);
        return place ? std::exchange(entries_[place.mapped()].handle, std::nullopt) : std::nullopt;
    }

    /// A copy, oldest first, which stays good while callbacks change the table.
    std::vector<Handle> all() const
    {
        std::vector<Handle> handles;
        for (const Entry& entry : entries_)
            if (entry.handle)
                handles.push_back(*entry.handle);
        return handles;
    }

private:
    struct Entry {
        HandleKey key;
        /// Empty once it has been taken.
        std::optional<Handle> handle;
    };

    /// Leaves room for as many again, which keeps adding linear.
    void sweep()
    {
        const auto isOver = [](const Entry& entry) { return !entry.handle || !std::invoke(IsLive, *entry.handle); };
        if (std::erase_if(entries_, isOver) > 0) {
            places_.clear();
            for (std::size_t place = 0; place < entries_.size(); ++place)
                places_[entries_[place].key] = place;
        }
        entries_.reserve(2 * entries_.size());
    }

    std::vector<Entry> entries_;
    std::unordered_map<HandleKey, std::size_t> places_;
    int lastNumber_ = 0;
};

} // namespace rk
