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
            if (Entry& entry = *entries_[i]; entry.isLive())
                visit(entry);
    }

    /// The same, newest first.
    template <class Visitor>
    void forEachReversed(Visitor&& visit)
    {
        const Walk walk(*this);
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (Entry& entry = *entries_[i]; entry.isLive())
                visit(entry);
    }

    std::size_t liveCount() const
    {
        std::size_t count = 0;
        for (const auto& entry : entries_)
            count += entry->isLive();
        return count;
    }

    /// While one exists no entry is dropped, so that references to entries stay good.
    class Walk {
    public:
        explicit Walk(CallbackList& list) : list_(list) { ++list_.walkers_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk()
        {
            if (--list_.walkers_ == 0)
                list_.sweep();
        }

    private:
        CallbackList& list_;
    };

private:
    void sweep()
    {
        std::erase_if(entries_, [](const auto& entry) { return !entry->isLive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int walkers_ = 0;
};

} // namespace engine
