// Maps that forget an entry when the object in it ends.
#pragma once

#include "engine/base/Lifetime.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace rk {

/// Its values are held weakly.
template <class Key, class Object>
class WeakTable {
public:
    void set(Key key, Object& object)
    {
        std::erase_if(entries_, [](const auto& entry) { return !entry.second; });
        entries_[std::move(key)] = object;
    }

    Object* find(const Key& key) const
    {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : entry->second.get();
    }

    void erase(const Key& key) { entries_.erase(key); }

private:
    std::map<Key, engine::Weak<Object>> entries_;
};

/// Its keys are held weakly, in the order in which they came.
template <class Object, class Value>
class WeakDictionary {
public:
    void set(Object& key, Value value)
    {
        erase(key);
        entries_.push_back({key, std::move(value)});
    }

    const Value* find(const Object& key) const
    {
        const auto entry = std::ranges::find(entries_, &key, [](const Entry& each) { return each.key.get(); });
        return entry == entries_.end() ? nullptr : &entry->value;
    }

    void erase(const Object& key)
    {
        std::erase_if(entries_, [&](const Entry& entry) { return !entry.key || entry.key.get() == &key; });
    }

    /// A copy of the keys that are alive now.
    std::vector<engine::Weak<Object>> keys() const
    {
        std::vector<engine::Weak<Object>> alive;
        for (const Entry& entry : entries_)
            if (entry.key)
                alive.push_back(entry.key);
        return alive;
    }

private:
    struct Entry {
        engine::Weak<Object> key;
        Value value;
    };

    std::vector<Entry> entries_;
};

} // namespace rk
