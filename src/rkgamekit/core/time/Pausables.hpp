// Pause, resume and cancel: what everything that runs in time answers to (timers, transitions, tweens), and the two
// ways of holding many of them.
//
// - `PausableTable` is an object's own, under names or numbers: the controls that every game object carries.
//       HandleKey key = table.start(name, [&] { return service.to(target, params); });   // cancels `name` first
//       table.pauseAll();
// - `PausableList` is everything that a service has started, walked newest first.
//
// A new kind that runs in time (an emitter, a group of bodies) gives itself the three calls, and its controls and its
// service hold it in one of these.
#pragma once

#include "engine/base/CallbackList.hpp"
#include "rkgamekit/core/time/HandleTable.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace rk {

template <class T>
concept Pausable = requires(T& item)
{
    item.pause();
    item.resume();
    item.cancel();
};

/// A handle is the pausable itself, or a pointer to it. `IsLive` tells of a handle whether what it names is going.
template <class Handle, auto IsLive>
class PausableTable {
public:
    /// Cancels and forgets what stands under the name, and then stores what `make` starts. An empty name is none: the
    /// handle gets a number of its own.
    template <class Make>
    HandleKey start(std::string_view name, Make&& make)
    {
        if (name.empty())
            return handles_.add(name, std::forward<Make>(make)());
        // One search of the table serves both, unless the callbacks of the cancel change the table.
        const auto spot = handles_.spot(name);
        if (auto handle = handles_.take(spot))
            cancelIfLive(*handle);
        return handles_.add(spot, std::forward<Make>(make)());
    }

    // Each does nothing for a key under which nothing is stored.
    void pause(HandleKeyView key)
    {
        if (auto handle = handles_.find(key))
            reach(*handle).pause();
    }

    void resume(HandleKeyView key)
    {
        if (auto handle = handles_.find(key))
            reach(*handle).resume();
    }

    /// Also forgets the handle.
    void cancel(HandleKeyView key)
    {
        if (auto handle = handles_.take(key))
            cancelIfLive(*handle);
    }

    // Oldest first, over a copy, so that callbacks may change the table.
    void pauseAll()
    {
        for (Handle& handle : handles_.all())
            reach(handle).pause();
    }

    void resumeAll()
    {
        for (Handle& handle : handles_.all())
            reach(handle).resume();
    }

    /// The handles stay until they drop out.
    void cancelAll()
    {
        for (Handle& handle : handles_.all())
            cancelIfLive(handle);
    }

private:
    static auto& reach(Handle& handle)
    {
        if constexpr (Pausable<Handle>)
            return handle;
        else
            return *handle;
    }

    /// What is over counts as forgotten, whether or not the table has dropped it yet: cancelling it again would run
    /// its callbacks twice.
    static void cancelIfLive(Handle& handle)
    {
        if (std::invoke(IsLive, handle))
            reach(handle).cancel();
    }

    HandleTable<Handle, IsLive> handles_;
};

/// Everything that a service has started and that is still live. A pausable may end or start others while the list is
/// walked.
template <Pausable Entry>
class PausableList {
public:
    void add(std::shared_ptr<Entry> entry) { entries_.add(std::move(entry)); }

    /// Oldest first.
    template <class Visitor>
    void forEach(Visitor&& visit)
    {
        entries_.forEach(std::forward<Visitor>(visit));
    }

    // Newest first.
    void pauseAll() { entries_.forEachReversed(std::mem_fn(&Entry::pause)); }
    void resumeAll() { entries_.forEachReversed(std::mem_fn(&Entry::resume)); }
    void cancelAll() { entries_.forEachReversed(std::mem_fn(&Entry::cancel)); }

private:
    engine::CallbackList<Entry> entries_;
};

} // namespace rk
