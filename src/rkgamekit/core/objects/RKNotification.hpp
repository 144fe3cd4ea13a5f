// The notification centre: parts of the program that do not hold each other meet under a name.
//
//     inline constexpr Notification<void(const Product&)> kDidBuy{"ShopNotificationDidBuy"};
//     centre.registerListener(kDidBuy, *this, [this](const Product& product) { show(product); });
//     centre.notify(kDidBuy, product);
#pragma once

#include "engine/base/CallbackList.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Pool.hpp"
#include "engine/base/Signal.hpp"
#include "rkgamekit/core/objects/ErasedListener.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace rk {

/// A name and the names below it, head first. The signature is that of its listeners.
template <class Signature = void()>
struct NotificationPath {
    using Listener = std::function<Signature>;

    std::vector<std::string> names;

    NotificationPath operator/(std::string_view name) const
    {
        NotificationPath longer = *this;
        longer.names.emplace_back(name);
        return longer;
    }
};

/// A single name. Listeners that answer something have a result of type `std::optional<T>`.
template <class Signature = void()>
struct Notification {
    using Listener = std::function<Signature>;

    std::string_view name;

    NotificationPath<Signature> path() const { return {{std::string(name)}}; }
    NotificationPath<Signature> operator/(std::string_view subName) const { return path() / subName; }
};

/// Posted just before an ad or a panel covers the whole screen.
inline constexpr Notification<> kRKWillBlockUI{"kRKWillBlockUI"};

/// One row of a table of listeners.
class NotificationListener {
public:
    template <class Signature>
    NotificationListener(Notification<Signature> name, typename Notification<Signature>::Listener listener)
        : NotificationListener(name.path(), std::move(listener))
    {}

    /// The listener hears every post whose path begins with this one.
    template <class Signature>
    NotificationListener(NotificationPath<Signature> path, typename NotificationPath<Signature>::Listener listener)
        : names_(std::move(path.names)), signature_(typeid(Signature)),
          function_(std::function<Signature>(std::move(listener)))
    {}

private:
    friend class RKNotification;

    std::vector<std::string> names_;
    std::type_index signature_;
    ErasedListener function_;
};

using NotificationListenerTable = std::vector<NotificationListener>;

class RKNotification {
public:
    explicit RKNotification(engine::Console& console) : console_(console) {}

    /// Listens until the owner ends or the connection is cut.
    template <class Name>
    engine::Connection registerListener(const Name& name, const engine::Tracked& owner,
                                        typename Name::Listener listener)
    {
        return add({name, std::move(listener)}, owner.lifetime());
    }

    /// Listens for as long as the handle lives.
    template <class Name>
    engine::Subscription registerListener(const Name& name, typename Name::Listener listener)
    {
        return add({name, std::move(listener)}, {});
    }

    /// Registers a whole table, which ends with the handles, or earlier with the owner.
    [[nodiscard]] std::vector<engine::Subscription> registerListeners(NotificationListenerTable table,
                                                                      engine::Lifetime owner = {});

    /// Forgets every listener of the name. A post that is under way still reaches them.
    void deregister(std::string_view name);

    /// Calls the listeners of the head in the order in which they came, then those of the names below it.
    /// Returns their answers, if they are of a kind that gives any.
    template <class Result, class... Args>
    auto notify(const NotificationPath<Result(Args...)>& path, std::type_identity_t<Args>... args)
    {
        using Listener = std::function<Result(Args...)>;
        const auto callEach = [&](auto call) {
            post({path.names, typeid(Result(Args...)),
                  [&](const void* listener) { call(*static_cast<const Listener*>(listener)); }});
        };

        if constexpr (std::is_void_v<Result>) {
            callEach([&](const Listener& listener) { listener(args...); });
        } else {
            std::vector<typename Result::value_type> answers;
            callEach([&](const Listener& listener) {
                if (Result answer = listener(args...))
                    answers.push_back(std::move(*answer));
            });
            return answers;
        }
    }

    template <class Result, class... Args>
    auto notify(Notification<Result(Args...)> name, std::type_identity_t<Args>... args)
    {
        return notify(name.path(), args...);
    }

    /// A function that posts the name with its own arguments.
    template <class Result, class... Args>
    auto signal(Notification<Result(Args...)> name)
    {
        return [this, name](Args... args) { return notify(name, args...); };
    }

private:
    struct Post {
        const std::vector<std::string>& names;
        std::type_index signature;
        std::function<void(const void* listener)> call;
    };

    struct Registration : engine::Connection::Link {
        NotificationListener listener;
    };

    /// Those of one head.
    struct Listeners {
        engine::CallbackList<Registration> ofHead;
        engine::CallbackList<Registration> nested;
    };

    engine::Connection add(NotificationListener listener, engine::Lifetime owner);
    void post(const Post& post);
    void deliver(const NotificationListener& listener, const Post& post) const;

    engine::Console& console_;
    engine::Pool<Registration> registrations_;
    std::map<std::string, std::shared_ptr<Listeners>, std::less<>> listeners_;
};

} // namespace rk
