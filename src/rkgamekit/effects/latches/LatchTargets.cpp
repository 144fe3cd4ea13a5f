/*
 * Keeps one entry per marked object, found by address and paired with the object's lifetime, so
 * that an address used again by a new object does not inherit the old marks.
 */
#include "rkgamekit/effects/latches/LatchTargets.hpp"

#include <algorithm>

namespace rk {

LatchTargets::Entry& LatchTargets::entryOf(const engine::DisplayObject& object)
{
    // Ended entries go first, or the search below could match a dead object's address. The
    // returned reference holds only until the next call, which may shift or grow the vector.
    std::erase_if(entries_, [](const Entry& entry) { return entry.lifetime.hasEnded(); });
    const auto found = std::ranges::find(entries_, &object, &Entry::object);
    if (found != entries_.end())
        return *found;
    return entries_.emplace_back(Entry{&object, object.lifetime(), {}});
}

void LatchTargets::setLatchType(const engine::DisplayObject& object, std::string latchType)
{
    entryOf(object).target.latchType = std::move(latchType);
}

void LatchTargets::setLatchFull(const engine::DisplayObject& object, bool full)
{
    entryOf(object).target.latchFull = full;
}

std::optional<LatchTarget> LatchTargets::of(const engine::DisplayObject& object) const
{
    const auto found = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.object == &object && !entry.lifetime.hasEnded(); });
    // An object marked full but given no type is no target yet.
    if (found == entries_.end() || found->target.latchType.empty())
        return std::nullopt;
    return found->target;
}

} // namespace rk
