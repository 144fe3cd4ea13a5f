// The list under every dispatcher: it keeps the order of arrival and tolerates any change while it is walked.
#pragma once

#include "engine/base/SweptList.hpp"

#include <cstddef>
#include <memory>

namespace engine {

/// Owns entries that have a member `bool isLive() const`, and drops them some time after they stop being live.
template <class Entry>
class CallbackList {
public:
    void add(std::shared_ptr<Entry> entry) { entries_.add(std::move(entry)); }

    /// Visits, oldest first, the entries that were there at the start and are still live when their turn comes.
    template <class Visitor>
    void forEach(Visitor&& visit)
    {
        const auto walk = entries_.walk();
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
            visitIfLive(*entries_[i], visit);
    }

    /// The same, newest first.
    template <class Visitor>
    void forEachReversed(Visitor&& visit)
    {
        const auto walk = entries_.walk();
        for (std::size_t i = entries_.size(); i-- > 0;)
            visitIfLive(*entries_[i], visit);
    }

    std::size_t liveCount() const
    {
        std::size_t count = 0;
        for (const auto& entry : entries_)
            count += entry->isLive();
        return count;
    }

private:
    struct IsLive {
        bool operator()(const std::shared_ptr<Entry>& entry) const { return entry->isLive(); }
    };

    template <class Visitor>
    void visitIfLive(Entry& entry, Visitor& visit)
    {
        if (entry.isLive())
            visit(entry);
        // Asked again while the entry is at hand, since most entries end in their own call. One that another ends is
        // found by the next walk.
        entries_.noteLiveness(entry.isLive());
    }

    SweptList<std::shared_ptr<Entry>, IsLive> entries_;
};

} // namespace engine
