// Where screens buy, sell and refund. They never move credits themselves: they call the shop, and redraw when one of
// its notifications arrives, which is after the credits have moved.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/native/Alerts.hpp"
#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/fwd.hpp"
#include "rkgamekit/services/economy/ProductStore.hpp"

#include <string>

namespace rk {

using ShopNotification = Notification<void(const RKProduct&)>;

inline constexpr ShopNotification kNotificationDidBuy{"ShopNotificationDidBuy"};
/// It was bought already, the credits did not suffice, the purchase could not be saved, or the player refused an offer.
inline constexpr ShopNotification kNotificationDidNotBuy{"ShopNotificationDidNotBuy"};
inline constexpr ShopNotification kNotificationDidSell{"ShopNotificationDidSell"};
inline constexpr ShopNotification kNotificationDidRefund{"ShopNotificationDidRefund"};
/// Posted when the alert that says so is closed.
inline constexpr Notification<> kNotificationProductNotAvailable{"ShopNotificationProductNotAvailable"};

class RKShop : public engine::Tracked {
public:
    RKShop(engine::Alerts& alerts, RKNotification& notifications, RKAnalytics& analytics, ProductStore& products)
        : alerts_(alerts), notifications_(notifications), analytics_(analytics), products_(products)
    {}

    /// The general entry. An alert tells the player when there is no product, or it is theirs already.
    void buy(const RKProduct* product);
    /// Asks whether to buy a product that has run out.
    void displayCreditsOffer(const RKProduct& product, std::string message = "Would you like to buy one?",
                             std::string title = "Oops! None left.");
    /// Grants the product's credits: no charge, no count and no notification.
    void unlockProduct(const RKProduct& product) { products_.purchaseCreditsForProduct(product); }

    /// An alert tells the player when the credits do not suffice, or the purchase could not be saved.
    void buyWithCredits(const RKProduct& product);
    // These two do nothing, silently, unless the player has what they take back and it can be saved.
    void sellWithCredits(const RKProduct& product);
    void refundWithCredits(const RKProduct& product);

private:
    void refuse(const RKProduct& product, std::string title, std::string message);

    engine::Alerts& alerts_;
    RKNotification& notifications_;
    RKAnalytics& analytics_;
    ProductStore& products_;
};

} // namespace rk
