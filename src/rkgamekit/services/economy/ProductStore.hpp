// What the shop needs of whoever keeps the products and counts their purchases.
#pragma once

#include "rkgamekit/services/economy/RKProduct.hpp"

namespace rk {

/// The side of a store that takes products back.
class ProductReturns {
public:
    virtual ~ProductReturns() = default;

    virtual bool canSellProduct(const RKProduct& product) const = 0;
    virtual bool canRefundProduct(const RKProduct& product) const = 0;
    /// Gives the price back and takes what was granted. The bonus stays. False when it could not be saved, and then
    /// nothing has changed.
    [[nodiscard]] virtual bool sellProduct(const RKProduct& product) = 0;
    /// The same, and takes the bonus too.
    [[nodiscard]] virtual bool refundProduct(const RKProduct& product) = 0;
};

class ProductStore {
public:
    virtual ~ProductStore() = default;

    virtual bool alreadyBoughtProduct(const RKProduct& product) const = 0;
    /// False for a product without a price.
    virtual bool hasEnoughChargedCredits(const RKProduct& product) const = 0;
    /// Charges, grants and counts, without looking at the balances. False when it could not be saved, and then
    /// nothing has changed.
    [[nodiscard]] virtual bool buyProduct(const RKProduct& product) = 0;
    /// Only grants, with the bonus.
    virtual void purchaseCreditsForProduct(const RKProduct& product) = 0;

    /// Null for a store that takes nothing back.
    virtual ProductReturns* returns() { return nullptr; }
};

} // namespace rk
