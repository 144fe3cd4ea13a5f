// The storage under every list of things that end by themselves (listeners, timers): elements in the order of arrival,
// of which those that have ended are dropped in batches, and never while somebody walks the list.
//
//     const auto walk = list.walk();            // places and references stay good until it goes
//     for (std::size_t i = 0, count = list.size(); i < count; ++i) {
//         call(list[i]);
//         list.noteLiveness(isLive(list[i]));   // the walk that goes last drops what has ended
//     }
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// `IsLive` tells of an element whether it is still going.
template <class Element, class IsLive>
class SweptList {
public:
    /// While one exists no element is dropped.
    class [[nodiscard]] Walk {
    public:
        explicit Walk(SweptList& list) : list_(list) { ++list_.walkers_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk()
        {
            if (--list_.walkers_ == 0 && list_.hasEnded_)
                list_.sweep();
        }

    private:
        SweptList& list_;
    };

    void add(Element element)
    {
        // Sweeping only when the storage is full keeps adding linear, and bounds a list that nobody walks.
        if (walkers_ == 0 && elements_.size() == elements_.capacity()) {
            sweep();
            elements_.reserve(2 * elements_.size());
        }
        elements_.push_back(std::move(element));
    }

    Walk walk() { return Walk(*this); }

    /// Told of an element at hand, so that the walk that goes last drops it once it has ended. A list where nothing
    /// has ended is spared the pass over every element.
    void noteLiveness(bool isLive) { hasEnded_ |= !isLive; }

    std::size_t size() const { return elements_.size(); }
    Element& operator[](std::size_t place) { return elements_[place]; }
    const Element& operator[](std::size_t place) const { return elements_[place]; }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    void sweep()
    {
        std::erase_if(elements_, [](const Element& element) { return !IsLive()(element); });
        hasEnded_ = false;
    }

    std::vector<Element> elements_;
    int walkers_ = 0;
    /// A walk has met an element that has ended.
    bool hasEnded_ = false;
};

} // namespace engine
