// Asks for the first bytes of an object ahead of its turn, so that a walk over many objects that lie apart waits for
// several of them at once rather than for one after the other. A prefetch cannot fault, so asking past the end of a
// small object is harmless.
//
//     prefetch(&*next, 128);   // while the one before it is worked on
#pragma once

#include <cstddef>

namespace engine {

inline void prefetch(const void* object, std::size_t bytes)
{
    constexpr std::size_t kCacheLine = 64;
    const auto* start = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine)
        __builtin_prefetch(start + offset);
}

} // namespace engine
