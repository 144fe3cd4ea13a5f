// A damaged database file, as the product database reads it back. The first byte chooses the table's current form or
// its first; the rest is the library's "data.db", and maybe a rollback journal beside it, as `writeDatabase` takes
// them. The store starts on them, and a shop asks after its products and buys them.
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/core/stores/RKDB.hpp"
#include "rkgamekit/services/economy/RKProductsDB.hpp"
#include "support/DatabaseFiles.hpp"
#include "support/FuzzSession.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const bool firstForm = input.byte() % 2 == 1;
    fuzz::Session session;
    const rk::RKDB rkdb(session.engine().files, session.engine().console);
    fuzz::writeDatabase(rkdb.path(), input);

    rk::LibraryConfig config;
    config.credits = rk::RKCreditsConfig{{"gems", 50}};
    rk::RKLibrary library(session.engine(), std::move(config));
    const rk::ProductsDBRules rules =
        firstForm
            ? rk::ProductsDBRules{.hasBonusAndCount = false, .columnType = "CHAR", .consumablesAreNeverBought = true}
            : rk::ProductsDBRules{};
    rk::RKProductsDB products(
        {session.engine().runtime, session.engine().console, library.credits, library.purchases, rkdb}, rules);
    for (const char* name : {"pack", "coins", "other"}) {
        auto product = products.getProduct(name);
        if (!product)
            continue;
        products.canBuyProductWithCredits(*product);
        products.alreadyBoughtProduct(*product);
        products.quantityChargeCredit(*product, "gems");
        products.purchasedCreditsOfType(*product, "gems");
        products.getPurchaseCount(*product);
        static_cast<void>(products.buyProduct(*product));
    }
    products.createDB({{"extra", {.purchaseCredits = {{"gems", 1}}}}});
    session.engine().sendSystemEvent(engine::SystemEvent::exit);
    session.frames(2);
    return 0;
}
