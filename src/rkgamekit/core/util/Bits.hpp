// Single bits of a whole number. Bit 1 is the least significant.
#pragma once

#include "engine/base/Error.hpp"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace rk {

using Bits = std::uint64_t;

/// The number in which only that bit is set; 0 for a bit that no number has.
constexpr Bits bitAt(int index)
{
    return index >= 1 && index <= 64 ? Bits{1} << (index - 1) : 0;
}

constexpr bool getBit(Bits number, int index)
{
    return (number & bitAt(index)) != 0;
}

constexpr Bits setBit(Bits number, int index, bool flag)
{
    return flag ? number | bitAt(index) : number & ~bitAt(index);
}

/// The first flag is bit 1.
constexpr Bits bitMask(std::initializer_list<bool> flags)
{
    Bits mask = 0;
    for (int index = 1; const bool flag : flags)
        mask = setBit(mask, index++, flag);
    return mask;
}

/// Replaces the bit with what the operation makes of it and the flag.
constexpr Bits modifyBit(std::predicate<bool, bool> auto operation, Bits number, int index, bool flag)
{
    return setBit(number, index, operation(getBit(number, index), flag));
}

constexpr Bits andBit(Bits number, int index, bool flag)
{
    return modifyBit(std::logical_and(), number, index, flag);
}

constexpr Bits orBit(Bits number, int index, bool flag)
{
    return modifyBit(std::logical_or(), number, index, flag);
}

/// Sets the bit when it equals the flag.
constexpr Bits xandBit(Bits number, int index, bool flag)
{
    return modifyBit(std::equal_to(), number, index, flag);
}

constexpr Bits xorBit(Bits number, int index, bool flag)
{
    return modifyBit(std::not_equal_to(), number, index, flag);
}

using IndexedBits = std::vector<std::pair<int, bool>>;

/// Each index from the first to the last, with its bit.
inline IndexedBits bitRange(Bits number, int first, int last)
{
    if (first > last)
        throw engine::Error(fmt::format("RKMath : bitRange : ERROR : index interval [{},{}] is empty.", first, last));
    IndexedBits bits;
    for (int index = first; index <= last; ++index)
        bits.emplace_back(index, getBit(number, index));
    return bits;
}

inline IndexedBits bitRange(Bits number, int last)
{
    return last < 1 ? IndexedBits() : bitRange(number, 1, last);
}

} // namespace rk
