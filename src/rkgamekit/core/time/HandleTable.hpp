// The timers, transitions or tweens of one object, each under a name or under a number of its own.
#pragma once

#include <bit>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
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
        slots_[slotOf(key)] = static_cast<int>(entries_.size());
        entries_.push_back({key, std::move(handle)});
        return key;
    }

    std::optional<Handle> find(const HandleKey& key) const
    {
        const int place = placeOf(key);
        return place == kNowhere ? std::nullopt : entries_[place].handle;
    }

    std::optional<Handle> take(const HandleKey& key)
    {
        const int place = placeOf(key);
        return place == kNowhere ? std::nullopt : std::exchange(entries_[place].handle, std::nullopt);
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

    static constexpr int kNowhere = -1;
    static constexpr std::size_t kSlotsPerEntry = 4;

    /// Leaves room for as many again, which keeps adding linear.
    void sweep()
    {
        const auto isOver = [](const Entry& entry) { return !entry.handle || !std::invoke(IsLive, *entry.handle); };
        std::erase_if(entries_, isOver);
        entries_.reserve(2 * entries_.size() + 1);

        slots_.assign(std::bit_ceil(kSlotsPerEntry * entries_.capacity()), kNowhere);
        for (int place = 0; place < std::ssize(entries_); ++place)
            slots_[slotOf(entries_[place].key)] = place;
    }

    int placeOf(const HandleKey& key) const { return slots_.empty() ? kNowhere : slots_[slotOf(key)]; }

    /// The key's slot, or else the free one that it would get.
    std::size_t slotOf(const HandleKey& key) const
    {
        for (std::size_t probe = std::hash<HandleKey>()(key);; ++probe) {
            const std::size_t slot = probe & (slots_.size() - 1);
            if (slots_[slot] == kNowhere || entries_[slots_[slot]].key == key)
                return slot;
        }
    }

    std::vector<Entry> entries_;
    /// A hash table of places in `entries_`. It is flat because a map's nodes, scattered over the heap, measured
    /// slower.
    std::vector<int> slots_;
    int lastNumber_ = 0;
};

} // namespace rk
