// Bounded pools of objects that wait to be used again. `Handle` names an object, as a pointer or a shared pointer does.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace rk {

inline constexpr std::size_t kDefaultCacheSize = 10;

template <std::equality_comparable Handle>
class RKCache {
public:
    using Cleanup = std::function<void(Handle&)>;

    explicit RKCache(std::size_t size = kDefaultCacheSize) : size_(size) {}

    /// How many objects it can hold.
    std::size_t size() const { return size_; }

    /// Whether the object is in the cache afterwards.
    bool addObjectToCache(Handle object)
    {
        if (std::ranges::find(objects_, object) != objects_.end())
            return true;
        if (objects_.size() >= size_)
            return false;
        objects_.push_back(std::move(object));
        return true;
    }

    /// Takes the oldest out.
    std::optional<Handle> getObjectFromCache()
    {
        if (objects_.empty())
            return std::nullopt;
        Handle oldest = std::move(objects_.front());
        objects_.pop_front();
        return oldest;
    }

    /// Empties the cache, and hands each object to the function, oldest first.
    void cleanupCache(const Cleanup& cleanup = {})
    {
        for (Handle& object : std::exchange(objects_, {}))
            if (cleanup)
                cleanup(object);
    }

private:
    std::size_t size_;
    std::deque<Handle> objects_;
};

/// A mix-in, or a member, that keeps one cache for each id.
template <std::equality_comparable Handle>
class RKCaches {
public:
    using Cache = RKCache<Handle>;

    /// Replaces any cache of that id.
    Cache& addCacheForId(const std::string& id, std::size_t size = kDefaultCacheSize)
    {
        return caches_[id] = Cache(size);
    }

    /// Makes one of the default size where there is none.
    Cache& getCacheForId(const std::string& id) { return caches_[id]; }

    bool addObjectToCacheId(const std::string& id, Handle object)
    {
        return getCacheForId(id).addObjectToCache(std::move(object));
    }

    std::optional<Handle> getObjectFromCacheId(const std::string& id) { return getCacheForId(id).getObjectFromCache(); }

    void cleanupCacheId(const std::string& id, const typename Cache::Cleanup& cleanup = {})
    {
        if (const auto entry = caches_.find(id); entry != caches_.end())
            entry->second.cleanupCache(cleanup);
    }

    void cleanupAllCaches(const typename Cache::Cleanup& cleanup = {})
    {
        for (auto& entry : caches_)
            entry.second.cleanupCache(cleanup);
    }

private:
    std::map<std::string, Cache> caches_;
};

} // namespace rk
