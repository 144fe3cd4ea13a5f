/*
 * Covers the catalogue of products and the shop built on it. The first tests call RKProducts
 * directly for prices, ownership and counts. The shop tests press through its alerts and compare a
 * list of notifications, each noted with the coins left at that moment, so the list shows both the
 * order of events and that the balance had changed before the announcement. Every test starts with
 * 10 coins and the small catalogue of EconomyTest.
 */
#include "engine/base/Error.hpp"
#include "rkgamekit/services/economy/EconomyTest.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using RKProductsTest = EconomyTest;

TEST_F(RKProductsTest, TheCatalogueAnswersByName)
{
    EXPECT_EQ(product("hints").name, "hints");
    // The answer is 3 although a purchase also brings 1 bonus hint: the bonus list supplies the
    // gems below but is not added to a credit that the main grant already names.
    EXPECT_EQ(product("hints").purchasedCreditsOfType("hint"), 3);
    EXPECT_EQ(product("hints").purchasedCreditsOfType("gem"), 2);
    EXPECT_EQ(product("hints").chargedCreditsOfType("coin"), 5);
    EXPECT_FALSE(product("hints").quantityChargeCredit("gem"));
    EXPECT_EQ(lib().products.getProduct("unknown"), nullptr);

    // A product added under a name already taken hides the catalogue's. This one has no price, so
    // it cannot be bought, and trying to is an error rather than a refusal.
    lib().products.addNewProduct({.name = "hints"});
    EXPECT_FALSE(lib().products.canBuyProductWithCredits(product("hints")));
    EXPECT_THROW(static_cast<void>(lib().products.buyProduct(product("hints"))), engine::Error);

    shutDown();
    libraryConfig.products.reset();
    // With no catalogue configured a lookup throws, whereas an unknown name in an existing
    // catalogue gives a null pointer.
    EXPECT_THROW(lib().products.getProduct("hints"), engine::Error);
}

// Selling takes back the granted skin, so it can be bought again while its count stays 1. The tip
// grants nothing to take back, so its count alone decides, and it stays owned after the sale until
// that count is reset.
TEST_F(RKProductsTest, AProductIsOwnedByItsCreditsOrElseByItsCount)
{
    for (const char* name : {"skin", "tip"}) {
        EXPECT_TRUE(lib().products.buyProduct(product(name)));
        EXPECT_FALSE(lib().products.canBuyProductWithCredits(product(name)));
        EXPECT_TRUE(lib().products.sellProduct(product(name)));
    }
    shutDown();

    EXPECT_TRUE(lib().products.canBuyProductWithCredits(product("skin")));
    EXPECT_EQ(lib().products.getPurchaseCount(product("skin")), 1);
    EXPECT_TRUE(lib().products.alreadyBoughtProduct(product("tip")));
    lib().products.resetPurchaseCount(product("tip"));
    EXPECT_FALSE(lib().products.alreadyBoughtProduct(product("tip")));
    // A balance below zero still counts as owning the skin; after the sale, at zero, it did not.
    lib().credits.setCredits("skin", -1);
    EXPECT_TRUE(lib().products.alreadyBoughtProduct(product("skin")));
}

TEST_F(RKProductsTest, CountsOfTheWrongShapeStartFromZero)
{
    // Neither a bare number nor a text count is accepted, so each purchase below brings its
    // product to 1 and saves it in the proper shape.
    store(RKProducts::kFileName, R"({"tip":7,"skin":{"purchaseCount":"x"}})");
    EXPECT_TRUE(lib().products.buyProduct(product("tip")));
    EXPECT_TRUE(lib().products.buyProduct(product("skin")));
    EXPECT_EQ(saved(RKProducts::kFileName),
              engine::json::parse(R"({"tip":{"purchaseCount":1},"skin":{"purchaseCount":1}})"));
}

struct RKShopTest : EconomyTest {
    RKShopTest()
    {
        const auto listen = [this](ShopNotification name, std::string word) {
            // The balance is read inside the listener, when the notification arrives, and not when
            // a test looks at the list.
            lib().notifications.registerListener(name, owner, [this, word](const RKProduct& bought) {
                news.push_back(fmt::format("{} {}, {} left", word, bought.name, balance("coin")));
            });
        };
        listen(kNotificationDidBuy, "bought");
        listen(kNotificationDidNotBuy, "no");
        listen(kNotificationDidSell, "sold");
        listen(kNotificationDidRefund, "refunded");
        lib().notifications.registerListener(kNotificationProductNotAvailable, owner,
                                             [this] { news.emplace_back("not available"); });
    }

    // Binding this reference starts the library, so a shop test cannot change libraryConfig in its
    // body for that run. The reference belongs to that run and must not be used after shutDown().
    RKShop& shop = lib().shop;
    engine::Tracked owner;
    std::vector<std::string> news;
};

TEST_F(RKShopTest, AConsumableSellsUntilTheCreditsRunOut)
{
    for (int i = 0; i < 3; ++i)
        shop.buy(&product("hints"));

    EXPECT_THAT(news, ElementsAre("bought hints, 5 left", "bought hints, 0 left", "no hints, 0 left"));
    EXPECT_EQ(alert(), "Oops! | Not enough credits to make purchase. [OK]");
    // Two purchases bring 2 * (3 + 1) = 8 hints, bonus included. The refused third one adds
    // neither hints nor an analytics event.
    EXPECT_EQ(balance("hint"), 8);
    EXPECT_THAT(tracker->events, Contains(EventHit{"RK-Product", "Virtual Purchase", "hints"}).Times(2));
}

TEST_F(RKShopTest, WhatIsUnlockedCostsNothingAndCannotBeBoughtAgain)
{
    shop.unlockProduct(product("skin"));
    shop.buy(&product("skin"));

    // Unlocking sends none of the notifications listened for and leaves the count at 0, so it is
    // the granted skin that makes the shop refuse.
    EXPECT_THAT(news, ElementsAre("no skin, 10 left"));
    EXPECT_EQ(alert(), "Attention | You already bought this item. [OK]");
    EXPECT_EQ(lib().products.getPurchaseCount(product("skin")), 0);
}

TEST_F(RKShopTest, AMissingProductIsReportedWhenItsAlertCloses)
{
    shop.buy(nullptr);
    EXPECT_EQ(alert(), "Error | Product not available [OK]");
    EXPECT_THAT(news, IsEmpty());
    engine().alerts.press(1);
    EXPECT_THAT(news, ElementsAre("not available"));
}

// A refund takes back the main grant and the bonus, here 4 hints and 2 gems. A sale takes back
// only the main grant of 3 hints, and both return the full 5 coins.
TEST_F(RKShopTest, ARefundNeedsTheBonusBackAndASaleLeavesIt)
{
    shop.buy(&product("hints"));
    shop.refundWithCredits(product("hints"));
    EXPECT_EQ(balance("gem"), 0);

    shop.buy(&product("hints"));
    // One of the 2 gems is gone, so the refund is refused without a notification.
    lib().credits.removeCredits("gem");
    shop.refundWithCredits(product("hints"));
    // The first sale leaves 4 - 3 = 1 hint, too few for the second, which changes and announces
    // nothing.
    shop.sellWithCredits(product("hints"));
    shop.sellWithCredits(product("hints"));

    EXPECT_THAT(news, ElementsAre("bought hints, 5 left", "refunded hints, 10 left", "bought hints, 5 left",
                                  "sold hints, 10 left"));
    EXPECT_EQ(balance("hint"), 1);
    EXPECT_EQ(balance("gem"), 1);
}

TEST_F(RKShopTest, AProductThatGrantsNothingPaysBackOncePerPurchase)
{
    // The tip has no granted credit to hand back, so only a purchase can entitle the player to the
    // coin. Before it both calls do nothing, and after it the sale pays and the refund that
    // follows does not.
    const auto tryToCashIn = [this] {
        shop.sellWithCredits(product("tip"));
        shop.refundWithCredits(product("tip"));
    };
    tryToCashIn();
    shop.buy(&product("tip"));
    tryToCashIn();
    EXPECT_THAT(news, ElementsAre("bought tip, 9 left", "sold tip, 10 left"));
}

// The journal is the write that fails here, and the purchase is refused with balances and count
// untouched. Once a journal is written, a refused credits file no longer stops a purchase, as
// PurchaseJournalTest shows.
TEST_F(RKShopTest, WhatCannotBeSavedIsNeitherBoughtNorRefundedNorAnnounced)
{
    shop.buy(&product("hints"));
    failEveryWrite();
    shop.buy(&product("hints"));
    shop.refundWithCredits(product("hints"));

    EXPECT_THAT(news, ElementsAre("bought hints, 5 left", "no hints, 5 left"));
    EXPECT_EQ(alert(), "Oops! | The purchase could not be saved. [OK]");
    EXPECT_THAT(tracker->events, Contains(EventHit{"RK-Product", "Virtual Purchase", "hints"}).Times(1));
    EXPECT_EQ(balance("hint"), 4);
    EXPECT_EQ(lib().products.getPurchaseCount(product("hints")), 1);
    EXPECT_THAT(console, Contains("ERROR : RKProducts : buyProduct - \"hints\" was not bought: RKPurchaseJournal.json "
                                  "could not be written (No space left on device)")
                             .Times(1));
    // The restart must find the state of the first purchase, the last one saved before writes
    // began to fail.
    shutDown();
    EXPECT_EQ(balance("coin"), 5);
    EXPECT_EQ(balance("hint"), 4);
    EXPECT_EQ(lib().products.getPurchaseCount(product("hints")), 1);
}

TEST_F(RKShopTest, AnOfferBuysOnlyWhenItIsAccepted)
{
    shop.displayCreditsOffer(product("hints"));
    EXPECT_EQ(alert(), "Oops! None left. | Would you like to buy one? [Maybe later...] [Yes, please!]");
    engine().alerts.press(1);
    // The message comes first and the title second, while alert() prints the title first.
    shop.displayCreditsOffer(product("hints"), "More?", "Hints");
    EXPECT_THAT(alert(), testing::StartsWith("Hints | More?"));
    engine().alerts.press(2);

    // Declining an offer is announced like a failed purchase, with the 10 coins untouched.
    EXPECT_THAT(news, ElementsAre("no hints, 10 left", "bought hints, 5 left"));
    EXPECT_THAT(tracker->events, testing::IsSupersetOf({EventHit{"RK-Credits Offer", "Refuse", "hints"},
                                                        EventHit{"RK-Credits Offer", "Accept", "hints"}}));
}

} // namespace
} // namespace rk
