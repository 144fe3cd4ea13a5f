// A copy of the app buys in a loop and is killed at random moments: each restart must find every purchase whole or
// not made at all, in both stores of products.
#include "rkgamekit/services/economy/ProductsDBTest.hpp"
#include "support/KillHarness.hpp"

#include <array>
#include <cstdlib>

namespace rk {
namespace {

constexpr int kKills = 200;

/// The price's balance, the two granted balances and the purchase count, as a restart finds them.
using Holdings = std::array<double, 4>;

Holdings after(Holdings holdings, const Holdings& eachPurchase, int purchases)
{
    for (std::size_t i = 0; i < holdings.size(); ++i)
        holdings[i] += eachPurchase[i] * purchases;
    return holdings;
}

/// Kills a copy of the app that buys over and over `kKills` times, and gives the restarts that found the credits and
/// the count apart: neither all the purchases that the copy began nor all but its last.
int restartsThatFoundThemApart(const std::function<bool()>& buy, const std::function<Holdings()>& restart,
                               const Holdings& eachPurchase)
{
    engine::Random random(1);
    int apart = 0;
    Holdings before = restart();
    for (int kill = 1; kill <= kKills; ++kill) {
        const int begun = test::saveUntilKilled(0, random.between(0, 100),
                                                [&](int) {
                                                    if (!buy())
                                                        std::_Exit(EXIT_FAILURE); // Which the harness reports.
                                                }) +
                          1;
        const Holdings found = restart();
        if (found != after(before, eachPurchase, begun) && found != after(before, eachPurchase, begun - 1))
            ++apart;
        before = found;
    }
    return apart;
}

using FilePurchaseKillTest = EconomyTest;

TEST_F(FilePurchaseKillTest, EveryRestartFindsTheCreditsAndTheCountOfTheSamePurchases)
{
    const auto buy = [this] { return lib().products.buyProduct(product("hints")); };
    const auto restart = [this] {
        shutDown();
        return Holdings{balance("coin"), balance("hint"), balance("gem"),
                        static_cast<double>(lib().products.getPurchaseCount(product("hints")))};
    };
    EXPECT_EQ(restartsThatFoundThemApart(buy, restart, {-5, 4, 2, 1}), 0);
}

using DatabasePurchaseKillTest = ProductsDBTest;

TEST_F(DatabasePurchaseKillTest, EveryRestartFindsTheCreditsAndTheCountOfTheSamePurchases)
{
    db().createDB({{"potion",
                    {.purchaseCredits = {{"hint", 2}},
                     .extraCredits = {{"gem", 1}},
                     .chargeCredits = CreditList{{"coin", 3}},
                     .consumable = true}}});
    std::optional<RKProductsDB::Product> potion;
    const auto buy = [&] {
        if (!potion)
            potion = db().getProduct("potion");
        return db().buyProduct(*potion);
    };
    // The copy opens a connection of its own: one shared across a fork would be the parent's.
    const auto restart = [&] {
        shutDown();
        const Holdings found{balance("coin"), balance("hint"), balance("gem"),
                             static_cast<double>(db().getPurchaseCount(db().getProduct("potion").value()))};
        closeDB();
        potion.reset();
        return found;
    };
    EXPECT_EQ(restartsThatFoundThemApart(buy, restart, {-3, 2, 1, 1}), 0);
}

} // namespace
} // namespace rk
