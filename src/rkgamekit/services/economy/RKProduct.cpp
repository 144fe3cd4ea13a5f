/*
 * Looks up quantities in a product's credit lists, telling a credit that the list does not name
 * from one named with quantity 0.
 */
#include "rkgamekit/services/economy/RKProduct.hpp"

#include <algorithm>

namespace rk {

std::optional<double> quantityOf(const CreditList& list, std::string_view credit)
{
    const auto entry = std::ranges::find(list, credit, &CreditEntry::name);
    return entry == list.end() ? std::nullopt : std::optional(entry->quantity);
}

std::optional<double> RKProduct::quantityChargeCredit(std::string_view credit) const
{
    return chargeCredits ? quantityOf(*chargeCredits, credit) : std::nullopt;
}

double RKProduct::purchasedCreditsOfType(std::string_view credit) const
{
    // The lists are not added up: 10 coins granted with a bonus of 5 give 10 here.
    return quantityOf(purchaseCredits, credit).value_or(quantityOf(extraCredits, credit).value_or(0));
}

} // namespace rk
