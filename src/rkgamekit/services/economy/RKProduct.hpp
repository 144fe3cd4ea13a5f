// Something that credits buy. What depends on the player's balances is asked of a ProductStore.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

struct CreditEntry {
    std::string name;
    double quantity = 0;

    friend bool operator==(const CreditEntry&, const CreditEntry&) = default;
};

using CreditList = std::vector<CreditEntry>;

/// The quantity of the first entry of that credit; nothing when the list names none.
std::optional<double> quantityOf(const CreditList& list, std::string_view credit);

struct RKProduct {
    std::string name;
    /// The price. Without one the product is not for sale; with an empty one it is free.
    std::optional<CreditList> chargeCredits;
    /// What a purchase grants.
    CreditList purchaseCredits;
    /// A bonus on top of that, which the player keeps after a sale.
    CreditList extraCredits;
    /// It can be bought again and again.
    bool consumable = false;

    bool productIsCreditPurchaseable() const { return chargeCredits.has_value(); }
    /// Nothing when the price does not name that credit.
    std::optional<double> quantityChargeCredit(std::string_view credit) const;
    double chargedCreditsOfType(std::string_view credit) const { return quantityChargeCredit(credit).value_or(0); }
    /// What a purchase grants of that credit, else the bonus, else 0.
    double purchasedCreditsOfType(std::string_view credit) const;
};

} // namespace rk
