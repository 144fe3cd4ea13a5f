#include "rkgamekit/services/economy/RKProduct.hpp"

#include <algorithm>

namespace rk {
namespace {

std::optional<double> quantityIn(const CreditList& list, std::string_view credit)
{
    const auto entry = std::ranges::find(list, credit, &CreditEntry::name);
    return entry == list.end() ? std::nullopt : std::optional(entry->quantity);
}

} // namespace

std::optional<double> RKProduct::quantityChargeCredit(std::string_view credit) const
{
    return chargeCredits ? quantityIn(*chargeCredits, credit) : std::nullopt;
}

double RKProduct::purchasedCreditsOfType(std::string_view credit) const
{
    return quantityIn(purchaseCredits, credit).value_or(quantityIn(extraCredits, credit).value_or(0));
}

} // namespace rk
