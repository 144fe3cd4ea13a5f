// The list under every dispatcher: it keeps the order of arrival and tolerates any change while it is walked.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Owns entries that have a member `bool isLive() const`, and drops them some time after they stop being live.
template <class Entry>
class CallbackList {
public:
    void add(std::shared_ptr<Entry> entry)
    {
        // Sweeping only when the storage is full keeps adding linear, and bounds a list that nobody walks.
        if (walkers_ == 0 && entries_.size() == entries_.capacity()) {
            sweep();
            entries_.reserve(2 * entries_.size());
        }
        entries_.push_back(std::move(entry));
    }

    /// Visits, oldest first, the entries that were there at the start and are still live when their turn comes.
    template <class Visitor>
    void forEach(Visitor&& visit)
    {
        const Walk walk(*this);
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
            visitIfLive(*entries_[i], visit);
    }

    /// The same, newest first.
    template <class Visitor>
    void forEachReversed(Visitor&& visit)
    {
        const Walk walk(*this);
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
    /// While one exists no entry is dropped, so that references to entries stay good.
    class Walk {
    public:
        explicit Walk(CallbackList& list) : list_(list) { ++list_.walkers_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk()
        {
            if (--list_.walkers_ == 0 && list_.hasEnded_)
                list_.sweep();
        }

    private:
        CallbackList& list_;
    };

    template <class Visitor>
    void visitIfLive(Entry& entry, Visitor& visit)
    {
        if (entry.isLive())
            visit(entry);
        // Asked again while the entry is at hand, since most entries end in their own call. One that another ends is
        // found by the next walk.
        hasEnded_ |= !entry.isLive();
    }

    void sweep()
    {
        std::erase_if(entries_, [](const auto& entry) { return !entry->isLive(); });
        hasEnded_ = false;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int walkers_ = 0;
    /// A walk has met an entry that has ended: the next one to finish sweeps, which spares lists where nothing ends a
    /// pass over every entry.
    bool hasEnded_ = false;
};

} // namespace engine
