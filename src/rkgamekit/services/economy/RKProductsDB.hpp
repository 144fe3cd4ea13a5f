// A second products store, which keeps the catalogue and the purchase counts in the "product" table of the library's
// database in place of a configuration and a JSON file. It has fewer operations than RKProducts: it neither sells nor
// refunds. A product counts as bought when every credit that it grants is non-zero, so one that grants none is bought
// from the start. A purchase is one step: its credits and its count both change, or neither does.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/db/PersistentClass.hpp"
#include "rkgamekit/core/stores/RKDB.hpp"
#include "rkgamekit/services/economy/ProductStore.hpp"
#include "rkgamekit/services/economy/PurchaseJournal.hpp"
#include "rkgamekit/services/economy/RKCredits.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

struct RKProductsDBServices {
    engine::Runtime& runtime;
    const engine::Console& console;
    RKCredits& credits;
    PurchaseJournal& purchases;
    const RKDB& rkdb;
};

/// What sets the first form of the table and of its products apart.
struct ProductsDBRules {
    /// The columns `extraCredits` and `purchaseCount`; without them nothing counts purchases.
    bool hasBonusAndCount = true;
    /// The declared type of every column but the id.
    engine::db::Sql columnType = "TEXT";
    /// A consumable product is never bought, whatever the player holds.
    bool consumablesAreNeverBought = false;
};

/// The columns of a row of the table.
struct RKProductRow {
    CreditList purchaseCredits;
    CreditList extraCredits;
    std::optional<CreditList> chargeCredits;
    bool consumable = false;
    std::string name;
    std::int64_t purchaseCount = 0;
};

class RKProductsDB final : public ProductStore {
public:
    static constexpr const char* kTableName = "product";

    /// A product with the operations that read the player's balances. It holds a copy of its record.
    class Product {
    public:
        Product(const RKCredits& credits, RKProductRow row, std::optional<std::int64_t> id = std::nullopt,
                const ProductsDBRules& rules = {});

        const RKProductRow& row() const { return row_; }
        /// Its row in the table, if it has one.
        std::optional<std::int64_t> id() const { return id_; }

        bool alreadyBoughtProduct() const;
        double purchasedCreditsOfType(std::string_view credit) const;
        /// 0 also without a price.
        double chargedCreditsOfType(std::string_view credit) const;
        bool hasEnoughChargedCredits() const;
        bool canBuyProductWithCredits() const;
        bool productIsCreditPurchaseable() const { return row_.chargeCredits.has_value(); }
        /// Nothing when the price does not name that credit, or there is no price.
        std::optional<double> quantityChargeCredit(std::string_view credit) const;

    private:
        friend class RKProductsDB;

        const RKCredits* credits_;
        RKProductRow row_;
        std::optional<std::int64_t> id_;
        bool consumablesAreNeverBought_;
    };

    /// Opens its connection on the library's database and makes the table when it is missing; a file that the
    /// database cannot open or read is printed. The connection closes when the app exits.
    explicit RKProductsDB(RKProductsDBServices services, ProductsDBRules rules = {});

    /// A product added at run time under that name, else the first row of that name; nothing for an empty name.
    std::optional<Product> getProduct(std::string_view name) const;

    bool productIsCreditPurchaseable(const Product& product) const { return product.productIsCreditPurchaseable(); }
    bool canBuyProductWithCredits(const Product& product) const { return product.canBuyProductWithCredits(); }
    bool alreadyBoughtProduct(const Product& product) const { return product.alreadyBoughtProduct(); }
    bool hasEnoughChargedCredits(const Product& product) const { return product.hasEnoughChargedCredits(); }
    std::optional<double> quantityChargeCredit(const Product& product, std::string_view credit) const
    {
        return product.quantityChargeCredit(credit);
    }
    double purchasedCreditsOfType(const Product& product, std::string_view credit) const
    {
        return product.purchasedCreditsOfType(credit);
    }

    /// A product made from the record as it is now; later changes to the record do not reach it.
    Product addProductFunctions(const RKProductRow& record) const
    {
        return Product(services_.credits, record, std::nullopt, rules_);
    }
    /// Keeps a copy of the record for this run, under its name, in the place of any other of that name.
    const Product& addNewProduct(const RKProductRow& record);
    /// Makes a row for each product of the catalogue, by name, with no purchase counted. Rows are made every time:
    /// two calls list every product twice.
    void createDB(const std::map<std::string, RKProductRow, std::less<>>& catalogue);

    std::int64_t getPurchaseCount(const Product& product) const { return product.row().purchaseCount; }
    /// Charges, grants and counts, and saves the count in the product's row; a product added at run time keeps it
    /// in memory. When the count cannot be kept (the database is closed, the row cannot be written, a product has
    /// no row) or the credits cannot be saved, it answers false and prints why, and nothing has changed.
    [[nodiscard]] bool buyProduct(Product& product);
    /// Grants `purchaseCredits` and `extraCredits` only.
    void purchaseCreditsForProduct(const Product& product);
    /// Removes the price only.
    void chargeCreditsForProduct(const Product& product);

    // What the shop asks, by the product's name.
    bool alreadyBoughtProduct(const RKProduct& product) const override;
    bool hasEnoughChargedCredits(const RKProduct& product) const override;
    [[nodiscard]] bool buyProduct(const RKProduct& product) override;
    void purchaseCreditsForProduct(const RKProduct& product) override;

private:
    Product productFor(const RKProduct& product) const;
    // These two change the balances in memory only.
    void charge(const Product& product);
    void grant(const Product& product);
    bool refuse(const Product& product, std::string_view reason) const;

    RKProductsDBServices services_;
    ProductsDBRules rules_;
    engine::db::Database db_;
    engine::db::PersistentClass<RKProductRow> table_;
    std::map<std::string, Product, std::less<>> addedProducts_;
    engine::Subscription exitListener_;
};

} // namespace rk
