// The timers, transitions or tweens of one object, each under a name or under a number of its own.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace rk {

/// A name, or the number (from 1) that an unnamed entry was given. A number is not given twice.
using HandleKey = std::variant<int, std::string>;

/// A key to look up, which copies no name.
class HandleKeyView {
public:
    HandleKeyView(std::string_view name) : name_(name) {}
    HandleKeyView(const char* name) : name_(name) {}
    HandleKeyView(const std::string& name) : name_(name) {}
    HandleKeyView(int number) : number_(number) {}
    HandleKeyView(const HandleKey& key)
    {
        if (const int* number = std::get_if<int>(&key))
            number_ = *number;
        else
            name_ = std::get<std::string>(key);
    }

    /// 0 for a name.
    int number() const { return number_; }
    std::string_view name() const { return name_; }

private:
    std::string_view name_;
    int number_ = 0;
};

/// `IsLive` tells of a handle whether what it names is still going; the others are dropped in time.
template <class Handle, auto IsLive>
class HandleTable {
public:
    /// Where a name stands, or would stand, found once for a take and the add that replaces it. It stays good
    /// while nothing is added.
    class Spot {
    private:
        friend class HandleTable;
        Spot(std::string_view name, std::uint64_t hash, std::size_t slot, std::uint64_t changes)
            : name_(name), hash_(hash), slot_(slot), changes_(changes)
        {}

        std::string_view name_;
        std::uint64_t hash_;
        std::size_t slot_;
        std::uint64_t changes_;
    };

    /// The caller has taken out what stood under that name. An empty name is none.
    HandleKey add(std::string_view name, Handle handle)
    {
        if (name.empty())
            return addNumbered(std::move(handle));
        const std::uint64_t hash = hashOf(name);
        return addAt(name, hash, placeFor(name, hash), std::move(handle));
    }

    /// A name that is not empty.
    Spot spot(std::string_view name) const
    {
        const std::uint64_t hash = hashOf(name);
        return {name, hash, placeFor(name, hash), changes_};
    }

    /// Adds under the spot's name, and finds it again only if the table has changed since.
    HandleKey add(const Spot& spot, Handle handle)
    {
        const bool stillGood = spot.changes_ == changes_ && entries_.size() < entries_.capacity();
        return addAt(spot.name_, spot.hash_, stillGood ? spot.slot_ : placeFor(spot.name_, spot.hash_),
                     std::move(handle));
    }

    std::optional<Handle> find(HandleKeyView key) const { return handleAt(placeOf(key)); }
    std::optional<Handle> take(HandleKeyView key) { return takeAt(placeOf(key)); }
    std::optional<Handle> take(const Spot& spot)
    {
        if (spot.changes_ != changes_)
            return take(spot.name_);
        return takeAt(slots_.empty() ? kNowhere : placeIn(slots_[spot.slot_]));
    }

    /// A copy, oldest first, which stays good while callbacks change the table.
    std::vector<Handle> all() const
    {
        std::vector<Handle> handles;
        for (const Entry& entry : entries_)
            if (!entry.isTaken)
                handles.push_back(entry.handle);
        return handles;
    }

private:
    /// The number is 0 for a named entry.
    struct Entry {
        std::string name;
        int number;
        bool isTaken;
        Handle handle;
    };

    /// A slot holds a place in `entries_`, plus one, in its low bits and a few bits of the key's hash above them, so
    /// that a probe that meets another key seldom reads its entry. 0 is a free slot.
    using Slot = std::uint32_t;

    static constexpr std::size_t kNowhere = -1;
    static constexpr Slot kFree = 0;
    static constexpr std::size_t kSlotsPerEntry = 2;

    // Odd constants with their bits well spread, for the hash.
    static constexpr std::uint64_t kFirstMixer = 0x9e3779b97f4a7c15;
    static constexpr std::uint64_t kSecondMixer = 0xc2b2ae3d27d4eb4f;
    static constexpr std::uint64_t kThirdMixer = 0xff51afd7ed558ccd;
    static constexpr std::uint64_t kFourthMixer = 0xc4ceb9fe1a85ec53;
    /// Sets numbers apart from names whose bytes hash alike.
    static constexpr std::uint64_t kNumberSeed = 0x2545f4914f6cdd1d;

    HandleKey addNumbered(Handle handle)
    {
        makeRoom();
        const int number = ++lastNumber_;
        const std::uint64_t hash = hashOf(number);
        slots_[slotFor(hash, matcher(number))] = slotHolding(hash, entries_.size());
        entries_.push_back({{}, number, false, std::move(handle)});
        ++changes_;
        return number;
    }

    HandleKey addAt(std::string_view name, std::uint64_t hash, std::size_t slot, Handle handle)
    {
        slots_[slot] = slotHolding(hash, entries_.size());
        entries_.push_back({std::string(name), 0, false, std::move(handle)});
        ++changes_;
        return std::string(name);
    }

    /// Makes room for one more entry, and finds the name's slot.
    std::size_t placeFor(std::string_view name, std::uint64_t hash)
    {
        makeRoom();
        return slotFor(hash, matcher(name));
    }

    std::size_t placeFor(std::string_view name, std::uint64_t hash) const
    {
        return slots_.empty() ? 0 : slotFor(hash, matcher(name));
    }

    void makeRoom()
    {
        if (entries_.size() == entries_.capacity())
            sweep();
    }

    /// Leaves room for as many again, which keeps adding linear.
    void sweep()
    {
        const auto isOver = [](const Entry& entry) { return entry.isTaken || !std::invoke(IsLive, entry.handle); };
        std::erase_if(entries_, isOver);
        entries_.reserve(2 * entries_.size() + 1);
        ++changes_;

        slots_.assign(std::bit_ceil(kSlotsPerEntry * entries_.capacity()), kFree);
        // The slots outnumber the places, so that places plus one fit below this many bits.
        placeBits_ = std::countr_zero(slots_.size());
        for (std::size_t place = 0; place < entries_.size(); ++place) {
            const Entry& entry = entries_[place];
            // A name stored twice (added again while its first entry was being cancelled) ends up at its later entry.
            if (entry.number == 0)
                slots_[slotFor(hashOf(entry.name), matcher(entry.name))] = slotHolding(hashOf(entry.name), place);
            else
                slots_[slotFor(hashOf(entry.number), matcher(entry.number))] = slotHolding(hashOf(entry.number), place);
        }
    }

    static auto matcher(std::string_view name)
    {
        return [name](const Entry& entry) { return entry.number == 0 && entry.name == name; };
    }

    static auto matcher(int number)
    {
        return [number](const Entry& entry) { return entry.number == number; };
    }

    /// Short names, the usual kind, take a handful of instructions: at most four loads and three multiplications.
    static std::uint64_t hashOf(std::string_view name)
    {
        const char* bytes = name.data();
        std::size_t size = name.size();
        std::uint64_t hash = size * kFirstMixer;
        for (; size > 16; bytes += 16, size -= 16)
            hash = finish(hash ^ (load<8>(bytes) * kSecondMixer) ^ (load<8>(bytes + 8) * kThirdMixer));
        // The last 1 to 16 bytes, as two words read whole and overlapping where they must, since assembling a word
        // byte by byte stalls the load that follows.
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        if (size >= 8) {
            low = load<8>(bytes);
            high = load<8>(bytes + size - 8);
        } else if (size >= 4) {
            low = load<4>(bytes);
            high = load<4>(bytes + size - 4);
        } else if (size > 0) {
            low = (std::uint64_t{static_cast<unsigned char>(bytes[0])} << 16) |
                  (std::uint64_t{static_cast<unsigned char>(bytes[size / 2])} << 8) |
                  static_cast<unsigned char>(bytes[size - 1]);
        }
        return finish(hash ^ (low * kSecondMixer) ^ std::rotl(high * kThirdMixer, 31));
    }

    static std::uint64_t hashOf(int number) { return finish(static_cast<std::uint64_t>(number) ^ kNumberSeed); }

    template <std::size_t Size>
    static std::uint64_t load(const char* bytes)
    {
        std::conditional_t<Size == 8, std::uint64_t, std::uint32_t> word;
        std::memcpy(&word, bytes, Size);
        return word;
    }

    /// Spreads every bit of the input over all of the output, so that both the low bits (the slot) and the top ones
    /// (the tag) differ between near inputs.
    static std::uint64_t finish(std::uint64_t value)
    {
        value ^= value >> 33;
        value *= kThirdMixer;
        value ^= value >> 33;
        value *= kFourthMixer;
        return value ^ (value >> 33);
    }

    /// The bits of the hash that a slot keeps above its place.
    Slot tagOf(std::uint64_t hash) const
    {
        const int tagBits = 32 - placeBits_;
        return tagBits == 0 ? 0 : static_cast<Slot>(hash >> (64 - tagBits));
    }

    Slot slotHolding(std::uint64_t hash, std::size_t place) const
    {
        return static_cast<Slot>((std::uint64_t{tagOf(hash)} << placeBits_) | (place + 1));
    }

    std::size_t placeOf(HandleKeyView key) const
    {
        if (slots_.empty())
            return kNowhere;
        const int number = key.number();
        const std::size_t slot =
            number == 0 ? slotFor(hashOf(key.name()), matcher(key.name())) : slotFor(hashOf(number), matcher(number));
        return placeIn(slots_[slot]);
    }

    /// Of a free slot, nowhere.
    std::size_t placeIn(Slot slot) const { return (slot & ((std::uint64_t{1} << placeBits_) - 1)) - 1; }

    std::optional<Handle> handleAt(std::size_t place) const
    {
        if (place == kNowhere || entries_[place].isTaken)
            return std::nullopt;
        return entries_[place].handle;
    }

    std::optional<Handle> takeAt(std::size_t place)
    {
        if (place == kNowhere || entries_[place].isTaken)
            return std::nullopt;
        entries_[place].isTaken = true;
        return std::move(entries_[place].handle);
    }

    /// The slot of the entry that `matches`, or else the free one that it would get.
    template <class Matches>
    std::size_t slotFor(std::uint64_t hash, const Matches& matches) const
    {
        const Slot tag = tagOf(hash);
        for (std::size_t probe = hash;; ++probe) {
            const std::size_t index = probe & (slots_.size() - 1);
            const Slot slot = slots_[index];
            if (slot == kFree || ((std::uint64_t{slot} >> placeBits_) == tag && matches(entries_[placeIn(slot)])))
                return index;
        }
    }

    std::vector<Entry> entries_;
    /// An open hash table of places in `entries_`. It is flat because a map's nodes, scattered over the heap, measured
    /// slower.
    std::vector<Slot> slots_;
    int placeBits_ = 0;
    int lastNumber_ = 0;
    /// Counts what fills or moves slots, so that a spot knows whether it is still good.
    std::uint64_t changes_ = 0;
};

} // namespace rk
