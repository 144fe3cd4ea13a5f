#include "rkgamekit/services/economy/RKProducts.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include <algorithm>

namespace rk {
namespace {

namespace json = engine::json;

constexpr const char* kPurchaseCount = "purchaseCount";
constexpr const char* kSellingCount = "sellingCount";

CreditList priceOf(const RKProduct& product)
{
    return product.chargeCredits.value_or(CreditList());
}

} // namespace

RKProducts::RKProducts(engine::Runtime& runtime, RKTableToFile& tableToFile, RKCredits& credits,
                       std::optional<RKProductsConfig> catalogue)
    : tableToFile_(tableToFile), credits_(credits), catalogue_(std::move(catalogue)),
      statistics_(json::asObject(tableToFile.read(kFileName))),
      systemListener_(saveOnLeaving(runtime, [this] { save(); }))
{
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
    RKProduct& place = (*catalogue_)[product.name];
    return place = std::move(product);
}

bool RKProducts::canBuyProductWithCredits(const RKProduct& product) const
{
    return (product.consumable || !alreadyBoughtProduct(product)) && hasEnoughChargedCredits(product);
}

bool RKProducts::alreadyBoughtProduct(const RKProduct& product) const
{
    if (product.purchaseCredits.empty())
        return getPurchaseCount(product) > 0;
    return std::ranges::all_of(product.purchaseCredits,
                               [this](const CreditEntry& entry) { return credits_.getCredits(entry.name) != 0; });
}

bool RKProducts::hasEnoughChargedCredits(const RKProduct& product) const
{
    return product.chargeCredits && holds(*product.chargeCredits);
}

bool RKProducts::canSellProduct(const RKProduct& product) const
{
    // Where there is nothing to hand back, only the counts can show that the player has one to sell.
    const bool grantsSomething =
        std::ranges::any_of(product.purchaseCredits, [](const CreditEntry& entry) { return entry.quantity > 0; });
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
}

void RKProducts::buyProduct(const RKProduct& product)
{
    if (!product.productIsCreditPurchaseable())
        throw engine::Error("ERROR : RKProduct : buyProduct - " + product.name + " has no chargeCredits");
    chargeCreditsForProduct(product);
    purchaseCreditsForProduct(product);
    countOne(product, kPurchaseCount);
}

void RKProducts::sellProduct(const RKProduct& product)
{
    give(priceOf(product));
    take(product.purchaseCredits);
    countOne(product, kSellingCount);
}

void RKProducts::refundProduct(const RKProduct& product)
{
    take(product.extraCredits);
    sellProduct(product);
}

void RKProducts::purchaseCreditsForProduct(const RKProduct& product)
{
    give(product.purchaseCredits);
    give(product.extraCredits);
}

void RKProducts::chargeCreditsForProduct(const RKProduct& product)
{
    take(priceOf(product));
}

bool RKProducts::holds(const CreditList& list) const
{
    return std::ranges::all_of(
        list, [this](const CreditEntry& entry) { return credits_.getCredits(entry.name) >= entry.quantity; });
}

void RKProducts::give(const CreditList& list)
{
    for (const auto& [name, quantity] : list)
        credits_.addCredits(name, quantity);
}

void RKProducts::take(const CreditList& list)
{
    for (const auto& [name, quantity] : list)
        credits_.removeCredits(name, quantity);
}

int RKProducts::countOf(const RKProduct& product, const char* counter) const
{
    return json::intAt(json::field(statistics_, product.name), counter).value_or(0);
}

void RKProducts::setCount(const RKProduct& product, const char* counter, double count)
{
    engine::Json& record = statistics_[product.name];
    if (!record.is_object())
        record = engine::Json::object();
    record[counter] = count;
    save();
}

void RKProducts::countOne(const RKProduct& product, const char* counter)
{
    setCount(product, counter, countOf(product, counter) + 1.0);
}

void RKProducts::save()
{
    tableToFile_.write(statistics_, kFileName);
}

} // namespace rk
