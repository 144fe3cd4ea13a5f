/*
 * Serves the first version's products by turning its records into the current module's rows and
 * letting that module do the work under older rules. Products come from two places: the records
 * held in configRKProducts, which are looked up first, and the database behind current_. Buying
 * and charging check the price here before they are passed on.
 */
#include "rkgamekit/old/RKProductsDBV1.hpp"

#include "engine/base/Error.hpp"

namespace rk {
namespace {

// Fields of the row that the older record lacks keep the row's own defaults.
RKProductRow rowOfV1Product(const ProductV1& record)
{
    return {.purchaseCredits = record.purchaseCredits,
            .chargeCredits = record.chargeCredits,
            .consumable = record.consumable,
            .name = record.name};
}

// Called ahead of the current module, so a product without a price throws before any purchase or
// charge begins.
void refuseWithoutPrice(const RKProductsDB::Product& product, const char* operation)
{
    if (!product.productIsCreditPurchaseable())
        throw engine::Error(std::string("ERROR : RKProductsDB-v1 : ") + operation + " - the product \"" +
                            product.row().name + "\" has no chargeCredits");
}

} // namespace

const ProductsDBRules RKProductsDBV1::kRules{
    .hasBonusAndCount = false, .columnType = "CHAR", .consumablesAreNeverBought = true};

// current_ is given rkdb_, which must therefore be declared before it.
RKProductsDBV1::RKProductsDBV1(ProductsDBV1Services services)
    : rkdb_(services.files, services.console), current_({.runtime = services.runtime,
                                                         .console = services.console,
                                                         .credits = services.credits,
                                                         .purchases = services.purchases,
                                                         .rkdb = rkdb_},
                                                        kRules)
{}

std::optional<RKProductsDBV1::Product> RKProductsDBV1::getProduct(std::string_view name) const
{
    if (name.empty())
        return std::nullopt;
    // A name found in both places gives the record held here, which hides the database's row.
    if (const auto given = configRKProducts.find(name); given != configRKProducts.end())
        return addProductFunctions(given->second);
    return current_.getProduct(name);
}

RKProductsDBV1::Product RKProductsDBV1::addProductFunctions(const ProductV1& record) const
{
    return current_.addProductFunctions(rowOfV1Product(record));
}

ProductV1& RKProductsDBV1::addNewProduct(ProductV1 record)
{
    // The key is a copy: moving the name out of the record would store a record without its name.
    // Adding a name again overwrites the earlier record.
    std::string name = record.name;
    return configRKProducts.insert_or_assign(std::move(name), std::move(record)).first->second;
}

void RKProductsDBV1::createDB(const Catalogue& catalogue)
{
    std::map<std::string, RKProductRow, std::less<>> rows;
    // Rows are keyed by the catalogue's own key, whatever name the record carries.
    for (const auto& [name, record] : catalogue)
        rows.emplace(name, rowOfV1Product(record));
    current_.createDB(rows);
}

bool RKProductsDBV1::buyProduct(Product& product)
{
    refuseWithoutPrice(product, "buyProduct");
    return current_.buyProduct(product);
}

void RKProductsDBV1::chargeCreditsForProduct(const Product& product)
{
    refuseWithoutPrice(product, "chargeCreditsForProduct");
    current_.chargeCreditsForProduct(product);
}

} // namespace rk
