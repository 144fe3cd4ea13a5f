/*
 * Decides whether a purchase, sale or refund may go ahead, has the product store carry it out, and
 * then reports the outcome through notifications, with alerts for failed purchases. `buy` and an
 * accepted credits offer both end in `buyWithCredits`, while refused purchases of a known product
 * go through `refuse`. The shop keeps no state of its own between calls.
 */
#include "rkgamekit/services/economy/RKShop.hpp"

#include "rkgamekit/core/analytics/RKAnalytics.hpp"

namespace rk {

void RKShop::buy(const RKProduct* product)
{
    if (!product) {
        // This notification waits for the alert to close, whereas `refuse` posts as soon as it has
        // asked for its alert.
        const auto closed = [this](int) { notifications_.notify(kNotificationProductNotAvailable); };
        alerts_.showAlert("Error", "Product not available", {"OK"}, engine::whileAlive(*this, closed));
    } else if (!product->consumable && products_.alreadyBoughtProduct(*product)) {
        refuse(*product, "Attention", "You already bought this item.");
    } else {
        buyWithCredits(*product);
    }
}

void RKShop::displayCreditsOffer(const RKProduct& product, std::string message, std::string title)
{
    enum Button { kRefuse = 1, kAccept };
    // The answer comes after this call has returned, so the handler keeps its own copy of the
    // product.
    const auto answered = [this, product](int button) {
        if (button == kRefuse) {
            analytics_.sendEventHit("RK-Credits Offer", "Refuse", product.name);
            notifications_.notify(kNotificationDidNotBuy, product);
        } else if (button == kAccept) {
            analytics_.sendEventHit("RK-Credits Offer", "Accept", product.name);
            buyWithCredits(product);
        }
    };
    alerts_.showAlert(std::move(title), std::move(message), {"Maybe later...", "Yes, please!"},
                      engine::whileAlive(*this, answered));
}

// Makes no check for an earlier purchase; `buy` does that for products that are not consumable.
// The sale is reported after the store has answered true, so listeners can read the new balances.
void RKShop::buyWithCredits(const RKProduct& product)
{
    if (!products_.hasEnoughChargedCredits(product)) {
        refuse(product, "Oops!", "Not enough credits to make purchase.");
        return;
    }
    if (!products_.buyProduct(product)) {
        refuse(product, "Oops!", "The purchase could not be saved.");
        return;
    }
    analytics_.sendEventHit("RK-Product", "Virtual Purchase", product.name);
    notifications_.notify(kNotificationDidBuy, product);
}

void RKShop::sellWithCredits(const RKProduct& product)
{
    // A store may have no returns, in which case the pointer is null and nothing happens.
    if (ProductReturns* returns = products_.returns(); returns && returns->canSellProduct(product)) {
        if (returns->sellProduct(product))
            notifications_.notify(kNotificationDidSell, product);
    }
}

void RKShop::refundWithCredits(const RKProduct& product)
{
    if (ProductReturns* returns = products_.returns(); returns && returns->canRefundProduct(product)) {
        if (returns->refundProduct(product))
            notifications_.notify(kNotificationDidRefund, product);
    }
}

void RKShop::refuse(const RKProduct& product, std::string title, std::string message)
{
    alerts_.showAlert(std::move(title), std::move(message), {"OK"});
    notifications_.notify(kNotificationDidNotBuy, product);
}

} // namespace rk
