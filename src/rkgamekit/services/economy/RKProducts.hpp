// The catalogue of products. It moves the credits of a purchase, a sale or a refund, and counts them in a file.
// Screens go through RKShop, which checks first and tells the rest of the app. Each purchase, sale or refund is one
// step: a kill leaves its credits and its count both changed or both as they were.
#pragma once

#include "engine/Runtime.hpp"
#include "rkgamekit/services/economy/ProductStore.hpp"
#include "rkgamekit/services/economy/PurchaseJournal.hpp"
#include "rkgamekit/services/economy/RKCredits.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

/// By name. The products need not repeat it.
using RKProductsConfig = std::map<std::string, RKProduct, std::less<>>;

struct RKProductsServices {
    engine::Runtime& runtime;
    const engine::Console& console;
    RKTableToFile& tableToFile;
    PurchaseJournal& purchases;
    RKCredits& credits;
};

class RKProducts final : public ProductStore, public ProductReturns {
public:
    static constexpr const char* kFileName = "RKProductsFile.json";

    RKProducts(RKProductsServices services, std::optional<RKProductsConfig> catalogue);

    /// Whether one was configured, or a product has been added since.
    bool hasCatalogue() const { return catalogue_.has_value(); }
    /// Null for an unknown name. Throws when there is no catalogue.
    const RKProduct* getProduct(std::string_view name) const;
    /// For this run only, in the place of any product of that name.
    const RKProduct& addNewProduct(RKProduct product);

    bool canBuyProductWithCredits(const RKProduct& product) const;
    /// Whether no granted credit stands at 0; of a product that grants none, whether it was ever bought.
    bool alreadyBoughtProduct(const RKProduct& product) const override;
    bool hasEnoughChargedCredits(const RKProduct& product) const override;
    /// Whether the player holds all that a purchase grants, and all of its bonus.
    bool hasPurchasedCredits(const RKProduct& product) const { return holds(product.purchaseCredits); }
    bool hasExtraCredits(const RKProduct& product) const { return holds(product.extraCredits); }
    bool canSellProduct(const RKProduct& product) const override;
    bool canRefundProduct(const RKProduct& product) const override;

    int getPurchaseCount(const RKProduct& product) const;
    void resetPurchaseCount(const RKProduct& product);

    // These three answer false, and print why, when they could not be saved; then nothing has changed.
    [[nodiscard]] bool buyProduct(const RKProduct& product) override;
    [[nodiscard]] bool sellProduct(const RKProduct& product) override;
    [[nodiscard]] bool refundProduct(const RKProduct& product) override;
    void purchaseCreditsForProduct(const RKProduct& product) override;
    void chargeCreditsForProduct(const RKProduct& product);

    ProductReturns* returns() override { return this; }

private:
    bool holds(const CreditList& list) const;
    // These two change the balances in memory only.
    void give(const CreditList& list);
    void take(const CreditList& list);
    /// Makes the moves in memory, and saves them together; puts them back when that fails.
    bool moveTogether(const char* operation, const char* done, const RKProduct& product,
                      const std::function<void()>& moves);

    int countOf(const RKProduct& product, const char* counter) const;
    // These two change the counts in memory only.
    void setCount(const RKProduct& product, const char* counter, double count);
    void countOne(const RKProduct& product, const char* counter);
    void save();

    const engine::Console& console_;
    RKTableToFile& tableToFile_;
    PurchaseJournal& purchases_;
    RKCredits& credits_;
    std::optional<RKProductsConfig> catalogue_;
    engine::Json statistics_;
    engine::Subscription systemListener_;
};

} // namespace rk
