#include "rkgamekit/core/objects/RKNotification.hpp"

#include "engine/base/Error.hpp"

#include <algorithm>

namespace rk {

std::vector<engine::Subscription> RKNotification::registerListeners(NotificationListenerTable table,
                                                                    engine::Lifetime owner)
{
    std::vector<engine::Subscription> subscriptions;
    for (NotificationListener& listener : table)
        subscriptions.emplace_back(add(std::move(listener), owner));
    return subscriptions;
}

void RKNotification::deregister(std::string_view name)
{
    if (const auto entry = listeners_.find(name); entry != listeners_.end())
        listeners_.erase(entry);
}

engine::Connection RKNotification::add(NotificationListener listener, engine::Lifetime owner)
{
    if (listener.names_.empty())
        throw engine::Error("RKNotification :: Error :: Wrong listener configuration");

    auto& listeners = listeners_[listener.names_.front()];
    if (!listeners)
        listeners = std::make_shared<Listeners>();

    auto& list = listener.names_.size() == 1 ? listeners->ofHead : listeners->nested;
    const auto registration = registrations_.make(engine::Connection::Link{std::move(owner)}, std::move(listener));
    list.add(registration);
    return engine::Connection(registration);
}

void RKNotification::post(const Post& post)
{
    const auto entry = post.names.empty() ? listeners_.end() : listeners_.find(post.names.front());
    if (entry == listeners_.end())
        return;

    const std::shared_ptr<Listeners> listeners = entry->second; // A listener may deregister the whole name.
    const auto deliverTo = [this, &post](const Registration& registration) { deliver(registration.listener, post); };
    listeners->ofHead.forEach(deliverTo);
    if (post.names.size() > 1)
        listeners->nested.forEach(deliverTo);
}

void RKNotification::deliver(const NotificationListener& listener, const Post& post) const
{
    // A listener of the head alone was found by its name.
    if (listener.names_.size() > 1 && std::ranges::mismatch(listener.names_, post.names).in1 != listener.names_.end())
        return;
    if (listener.signature_ == post.signature)
        post.call(listener.function_.get());
    else
        console_.print("RKNotification :: Warning :: Invalid element registered as listener for event " +
                       post.names.front());
}

} // namespace rk
