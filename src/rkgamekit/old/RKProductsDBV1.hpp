// The first version of the product database, reached by the name "RKProductsDB-v1". It is the current database under
// the rules of its day: a table of five columns, all declared CHAR, without the bonus credits or a purchase count; a
// consumable product that is never bought; and a catalogue of products given in code that is read as it stands at
// each request, not copied. A product that is not sold for credits cannot be bought, and one that has no row is not
// saved.
#pragma once

#include "engine/Runtime.hpp"
#include "rkgamekit/core/stores/RKDB.hpp"
#include "rkgamekit/services/economy/RKProductsDB.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

struct ProductsDBV1Services {
    engine::Runtime& runtime;
    engine::Files& files;
    const engine::Console& console;
    RKCredits& credits;
    PurchaseJournal& purchases;
};

struct ProductV1 {
    std::string name;
    /// What buying it grants.
    CreditList purchaseCredits;
    /// Its price; none when it is not sold for credits.
    std::optional<CreditList> chargeCredits;
    bool consumable = false;
};

class RKProductsDBV1 {
public:
    using Product = RKProductsDB::Product;
    using Catalogue = std::map<std::string, ProductV1, std::less<>>;

    static constexpr const char* kModulePath = "rkgamekit.old.RKProductsDB-v1";
    static const ProductsDBRules kRules;

    /// Makes the table in the library's database when it has none, and leaves one that it has as it is.
    explicit RKProductsDBV1(ProductsDBV1Services services);

    /// The products given in code, by name. A game may fill it before use; `getProduct` reads it as it is then.
    Catalogue configRKProducts;

    /// The product given in code under that name, else the first row of that name; nothing for an empty name.
    std::optional<Product> getProduct(std::string_view name) const;

    bool productIsCreditPurchaseable(const Product& product) const { return product.productIsCreditPurchaseable(); }
    bool canBuyProductWithCredits(const Product& product) const { return product.canBuyProductWithCredits(); }
    bool alreadyBoughtProduct(const Product& product) const { return product.alreadyBoughtProduct(); }
    bool hasEnoughChargedCredits(const Product& product) const { return product.hasEnoughChargedCredits(); }
    /// Nothing when the price does not name that credit, or there is no price.
    std::optional<double> quantityChargeCredit(const Product& product, std::string_view credit) const
    {
        return product.quantityChargeCredit(credit);
    }
    double purchasedCreditsOfType(const Product& product, std::string_view credit) const
    {
        return product.purchasedCreditsOfType(credit);
    }

    /// A product made from the record as it is now; later changes to the record do not reach it.
    Product addProductFunctions(const ProductV1& record) const;
    /// Puts the record into `configRKProducts` under its name, in the place of any other of that name.
    ProductV1& addNewProduct(ProductV1 record);
    /// Makes a row for each product of the catalogue, by name; two calls make every row twice.
    void createDB(const Catalogue& catalogue);

    /// Charges the price and grants the credits, checking no balance, and saves the product's row if it has one.
    /// A product without a price is refused before anything changes. False, and a line that says why, when the row
    /// or the credits cannot be saved; then nothing has changed.
    [[nodiscard]] bool buyProduct(Product& product);
    void purchaseCreditsForProduct(const Product& product) { current_.purchaseCreditsForProduct(product); }
    /// Refuses a product without a price.
    void chargeCreditsForProduct(const Product& product);

private:
    RKDB rkdb_;
    RKProductsDB current_;
};

} // namespace rk
