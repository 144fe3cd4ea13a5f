/*
 * Answers what the player can buy, sell or refund by comparing a product's credit lists with the
 * balances and with the counts in memory. The three operations hand their changes to moveTogether,
 * which applies them in memory, commits the result to the journal and only then has the files
 * written. They do not check the balances themselves, so a caller asks the matching question
 * first. Granting or charging outside a purchase skips both the journal and the counts.
 */
#include "rkgamekit/services/economy/RKProducts.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {
namespace {

namespace json = engine::json;

// These keys stand in the saved file: under another spelling, the counts already saved would no
// longer be found and would read as 0.
constexpr const char* kPurchaseCount = "purchaseCount";
constexpr const char* kSellingCount = "sellingCount";

CreditList priceOf(const RKProduct& product)
{
    return product.chargeCredits.value_or(CreditList());
}

} // namespace

RKProducts::RKProducts(RKProductsServices services, std::optional<RKProductsConfig> catalogue)
    : console_(services.console), tableToFile_(services.tableToFile), purchases_(services.purchases),
      credits_(services.credits), catalogue_(std::move(catalogue)),
      statistics_(json::asObject(tableToFile_.read(kFileName))),
      systemListener_(saveOnLeaving(services.runtime, [this] { save(); }))
{
    // The map's key replaces the name inside the product, because the counts are filed under
    // product.name.
    if (catalogue_)
        for (auto& [name, product] : *catalogue_)
            product.name = name;
}

const RKProduct* RKProducts::getProduct(std::string_view name) const
{
    if (!catalogue_)
        throw engine::Error("ERROR : RKProduct : getProduct - RKProductsConfig not found!");
    const auto entry = catalogue_->find(name);
    return entry == catalogue_->end() ? nullptr : &entry->second;
}

const RKProduct& RKProducts::addNewProduct(RKProduct product)
{
    if (!catalogue_)
        catalogue_.emplace();
    // The subscript copies the name as its key before the move takes it from the product. An
    // existing entry is overwritten in place, so a pointer that getProduct gave for it stays valid
    // and shows the new contents.
    RKProduct& place = (*catalogue_)[product.name];
    return place = std::move(product);
}

bool RKProducts::canBuyProductWithCredits(const RKProduct& product) const
{
    return (product.consumable || !alreadyBoughtProduct(product)) && hasEnoughChargedCredits(product);
}

bool RKProducts::alreadyBoughtProduct(const RKProduct& product) const
{
    // all_of is true for an empty list, so without this branch a product that grants nothing would
    // look bought from the start.
    if (product.purchaseCredits.empty())
        return getPurchaseCount(product) > 0;
    // One credit at 0 is enough to make the product unbought: with swords at 1 and shields at 0, a
    // product granting both can be bought again. A balance below 0 counts as held.
    return std::ranges::all_of(product.purchaseCredits,
                               [this](const CreditEntry& entry) { return credits_.getCredits(entry.name) != 0; });
}

bool RKProducts::hasEnoughChargedCredits(const RKProduct& product) const
{
    // No price gives false, while an empty price passes, as there is nothing in it to lack.
    return product.chargeCredits && holds(*product.chargeCredits);
}

bool RKProducts::canSellProduct(const RKProduct& product) const
{
    // Where there is nothing to hand back, only the counts can show that the player has one to sell.
    const bool grantsSomething =
        std::ranges::any_of(product.purchaseCredits, [](const CreditEntry& entry) { return entry.quantity > 0; });
    // Holding an empty list is trivially true, hence the counts: bought 2 and sold 1 leaves one to
    // sell, bought 2 and sold 2 leaves none.
    return hasPurchasedCredits(product) &&
           (grantsSomething || getPurchaseCount(product) > countOf(product, kSellingCount));
}

bool RKProducts::canRefundProduct(const RKProduct& product) const
{
    return canSellProduct(product) && hasExtraCredits(product);
}

int RKProducts::getPurchaseCount(const RKProduct& product) const
{
    return countOf(product, kPurchaseCount);
}

void RKProducts::resetPurchaseCount(const RKProduct& product)
{
    setCount(product, kPurchaseCount, 0);
    save();
}

bool RKProducts::buyProduct(const RKProduct& product)
{
    // A missing price is the caller's error and throws before anything moves; the moves below
    // dereference the price without a check.
    if (!product.productIsCreditPurchaseable())
        throw engine::Error("ERROR : RKProduct : buyProduct - " + product.name + " has no chargeCredits");
    return moveTogether("buyProduct", "bought", product, [&] {
        take(*product.chargeCredits);
        give(product.purchaseCredits);
        give(product.extraCredits);
        countOne(product, kPurchaseCount);
    });
}

bool RKProducts::sellProduct(const RKProduct& product)
{
    // The bonus stays with the player. If 100 coins bought 10 gems and 2 bonus gems, a sale
    // returns the 100 coins and takes 10 gems, where a refund takes all 12.
    return moveTogether("sellProduct", "sold", product, [&] {
        give(priceOf(product));
        take(product.purchaseCredits);
        countOne(product, kSellingCount);
    });
}

bool RKProducts::refundProduct(const RKProduct& product)
{
    return moveTogether("refundProduct", "refunded", product, [&] {
        give(priceOf(product));
        take(product.purchaseCredits);
        take(product.extraCredits);
        countOne(product, kSellingCount);
    });
}

void RKProducts::purchaseCreditsForProduct(const RKProduct& product)
{
    give(product.purchaseCredits);
    give(product.extraCredits);
    credits_.saveCredits();
}

void RKProducts::chargeCreditsForProduct(const RKProduct& product)
{
    take(priceOf(product));
    credits_.saveCredits();
}

bool RKProducts::moveTogether(const char* operation, const char* done, const RKProduct& product,
                              const std::function<void()>& moves)
{
    // Both stores are copied whole before the moves, so that a refused commit can be undone
    // exactly. The moves must not save: a file written before the commit would hold a purchase
    // that may still fail.
    engine::Json credits = credits_.balances();
    engine::Json statistics = statistics_;
    moves();
    const PurchaseRecord purchase{.credits = credits_.balances(), .statistics = statistics_};
    if (const auto failure = purchases_.commit(purchase)) {
        credits_.restoreBalances(std::move(credits));
        statistics_ = std::move(statistics);
        console_.print(
            fmt::format("ERROR : RKProducts : {} - \"{}\" was not {}: {}", operation, product.name, done, *failure));
        return false;
    }
    // From the commit on the purchase stands, so this step has no way back and the answer is true.
    purchases_.complete(purchase);
    return true;
}

bool RKProducts::holds(const CreditList& list) const
{
    return std::ranges::all_of(
        list, [this](const CreditEntry& entry) { return credits_.getCredits(entry.name) >= entry.quantity; });
}

void RKProducts::give(const CreditList& list)
{
    for (const auto& [name, quantity] : list)
        credits_.addCredits(name, quantity, SaveMode::noSave);
}

void RKProducts::take(const CreditList& list)
{
    for (const auto& [name, quantity] : list)
        credits_.removeCredits(name, quantity, SaveMode::noSave);
}

int RKProducts::countOf(const RKProduct& product, const char* counter) const
{
    return json::intAt(json::field(statistics_, product.name), counter).value_or(0);
}

void RKProducts::setCount(const RKProduct& product, const char* counter, double count)
{
    // The subscript adds a null entry for a product not yet counted. That, or a stored value of
    // another kind, becomes an empty object first, since a number or a text could not take a
    // counter.
    engine::Json& record = statistics_[product.name];
    if (!record.is_object())
        record = engine::Json::object();
    record[counter] = count;
}

void RKProducts::countOne(const RKProduct& product, const char* counter)
{
    // Adding 1.0 makes the sum a double, so a count at the top of the int range does not overflow.
    setCount(product, counter, countOf(product, counter) + 1.0);
}

void RKProducts::save()
{
    tableToFile_.write(statistics_, kFileName);
}

} // namespace rk
