// The timers, transitions or tweens of one object, each under a name or under a number of its own.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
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
        const std::size_t hash = hashOf(key);
        slots_[slotOf(key, hash)] = slotFor(hash, entries_.size());
        entries_.push_back({key, std::move(handle)});
        return key;
    }

    std::optional<Handle> find(const HandleKey& key) const
    {
        const std::size_t place = placeOf(key);
        return place == kNowhere ? std::nullopt : entries_[place].handle;
    }

    std::optional<Handle> take(const HandleKey& key)
    {
        const std::size_t place = placeOf(key);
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

    /// A slot holds a place in `entries_`, plus one, in its low bits and a few bits of the key's hash above them, so
    /// that a probe that meets another key seldom reads its entry. 0 is a free slot.
    using Slot = std::uint32_t;

    static constexpr std::size_t kNowhere = -1;
    static constexpr Slot kFree = 0;
    static constexpr std::size_t kSlotsPerEntry = 2;
    /// Mixes the hash before its top bits are taken, since the hash of a number is the number.
    static constexpr std::size_t kMixer = 0x9e3779b97f4a7c15;

    /// Leaves room for as many again, which keeps adding linear.
    void sweep()
    {
        const auto isOver = [](const Entry& entry) { return !entry.handle || !std::invoke(IsLive, *entry.handle); };
        std::erase_if(entries_, isOver);
        entries_.reserve(2 * entries_.size() + 1);

        slots_.assign(std::bit_ceil(kSlotsPerEntry * entries_.capacity()), kFree);
        // The slots outnumber the places, so that places plus one fit below this many bits.
        placeBits_ = std::countr_zero(slots_.size());
        for (std::size_t place = 0; place < entries_.size(); ++place) {
            const std::size_t hash = hashOf(entries_[place].key);
            slots_[slotOf(entries_[place].key, hash)] = slotFor(hash, place);
        }
    }

    static std::size_t hashOf(const HandleKey& key) { return std::hash<HandleKey>()(key); }

    /// The bits of the hash that a slot keeps above its place.
    Slot tagOf(std::size_t hash) const
    {
        const int tagBits = 32 - placeBits_;
        return tagBits == 0 ? 0 : static_cast<Slot>((hash * kMixer) >> (64 - tagBits));
    }

    Slot slotFor(std::size_t hash, std::size_t place) const
    {
        return static_cast<Slot>((std::uint64_t{tagOf(hash)} << placeBits_) | (place + 1));
    }

    std::size_t placeOf(const HandleKey& key) const
    {
        if (slots_.empty())
            return kNowhere;
        const Slot slot = slots_[slotOf(key, hashOf(key))];
        return slot == kFree ? kNowhere : placeIn(slot);
    }

    std::size_t placeIn(Slot slot) const { return (slot & ((std::uint64_t{1} << placeBits_) - 1)) - 1; }

    /// The key's slot, or else the free one that it would get.
    std::size_t slotOf(const HandleKey& key, std::size_t hash) const
    {
        const Slot tag = tagOf(hash);
        for (std::size_t probe = hash;; ++probe) {
            const std::size_t index = probe & (slots_.size() - 1);
            const Slot slot = slots_[index];
            if (slot == kFree || ((std::uint64_t{slot} >> placeBits_) == tag && entries_[placeIn(slot)].key == key))
                return index;
        }
    }

    std::vector<Entry> entries_;
    /// An open hash table of places in `entries_`. It is flat because a map's nodes, scattered over the heap, measured
    /// slower.
    std::vector<Slot> slots_;
    int placeBits_ = 0;
    int lastNumber_ = 0;
};

} // namespace rk
