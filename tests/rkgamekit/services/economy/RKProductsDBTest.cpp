/*
 * Exercises the product store that keeps its catalogue and purchase counts in database rows, while
 * the balances stay with the library's credits. Most tests fill the table with createDB(), fetch a
 * Product by name and pass it back to db() to buy or query it. Products added at run time live
 * beside the rows, in memory. Calling shutDown() and then db() again opens a new connection, which
 * shows what was really stored.
 */
#include "rkgamekit/services/economy/RKProductsDB.hpp"

#include "rkgamekit/services/economy/ProductsDBTest.hpp"

#include <fstream>

namespace rk {
namespace {

using Product = RKProductsDB::Product;

struct RKProductsDBTest : ProductsDBTest {
    // A missing product is recorded as a failure, and a product made from an empty row is
    // returned, so the test can go on without reading an empty optional.
    Product get(std::string_view name)
    {
        auto found = db().getProduct(name);
        EXPECT_TRUE(found) << name;
        return found ? *found : db().addProductFunctions({});
    }

    /// A sword costs 4 coins and cannot be bought twice; a potion costs 3 and can; a map costs 1 and grants nothing.
    const std::map<std::string, RKProductRow, std::less<>> catalogue{
        {"sword", {.purchaseCredits = {{"sword", 1}}, .chargeCredits = CreditList{{"coin", 4}}}},
        {"Nemo's potion",
         {.purchaseCredits = {{"potion", 2}},
          .extraCredits = {{"gem", 1}},
          .chargeCredits = CreditList{{"coin", 3}},
          .consumable = true}},
        {"map", {.chargeCredits = CreditList{{"coin", 1}}}},
        {"gift", {.purchaseCredits = {{"gem", 5}}}},
    };
};

// The apostrophe in the potion's name would end a quoted SQL string, so finding the row also shows
// that names survive the trip into the table and back.
TEST_F(RKProductsDBTest, TheCatalogueGoesIntoRowsThatAreFoundByName)
{
    db().createDB(catalogue);

    const Product potion = get("Nemo's potion");
    EXPECT_TRUE(potion.id());
    EXPECT_EQ(potion.row().name, "Nemo's potion");
    EXPECT_TRUE(potion.row().consumable);
    EXPECT_EQ(db().purchasedCreditsOfType(potion, "potion"), 2);
    // The gem comes from extraCredits, so this query covers the bonus as well as the main grant.
    EXPECT_EQ(db().purchasedCreditsOfType(potion, "gem"), 1);
    EXPECT_EQ(db().quantityChargeCredit(potion, "coin"), 3);
    EXPECT_EQ(potion.chargedCreditsOfType("gem"), 0);
    EXPECT_EQ(db().getPurchaseCount(potion), 0);

    // The gift has no price list at all, which makes it not for sale rather than free.
    // chargedCreditsOfType() reports that as 0, while the result of quantityChargeCredit() tests
    // false.
    EXPECT_FALSE(db().productIsCreditPurchaseable(get("gift")));
    EXPECT_EQ(get("gift").chargedCreditsOfType("coin"), 0);
    EXPECT_FALSE(get("gift").quantityChargeCredit("coin"));
    EXPECT_FALSE(db().getProduct("shield"));
    EXPECT_FALSE(db().getProduct(""));
}

TEST_F(RKProductsDBTest, APurchaseMovesTheCreditsAndCountsInTheRow)
{
    db().createDB(catalogue);
    Product sword = get("sword");
    ASSERT_TRUE(db().canBuyProductWithCredits(sword));

    EXPECT_TRUE(db().buyProduct(sword));

    EXPECT_EQ(balance("coin"), 6);
    EXPECT_EQ(balance("sword"), 1);
    EXPECT_TRUE(db().alreadyBoughtProduct(sword));
    // With 6 coins left the price of 4 could still be paid, so it is ownership that refuses the
    // second purchase.
    EXPECT_FALSE(db().canBuyProductWithCredits(sword));
    shutDown();
    EXPECT_EQ(db().getPurchaseCount(get("sword")), 1);
}

// The map costs 1 of the 10 coins, so price is not what blocks it. Ownership here does not wait
// for a count, unlike in RKProducts, where a product without grants is owned only once its count
// says so.
TEST_F(RKProductsDBTest, AProductThatGrantsNothingCountsAsBoughtFromTheStart)
{
    db().createDB(catalogue);
    EXPECT_TRUE(db().alreadyBoughtProduct(get("map")));
    EXPECT_FALSE(db().canBuyProductWithCredits(get("map")));
    EXPECT_TRUE(db().canBuyProductWithCredits(get("Nemo's potion")));
}

// Both purchases must land on the same row: the count reaches 2, the grants 2 * 2 = 4 potions and
// 2 * 1 = 2 gems, and the coins 10 - 2 * 3 = 4.
TEST_F(RKProductsDBTest, EachCallOfCreateDBListsEveryProductAgainAndTheFirstIsFound)
{
    db().createDB(catalogue);
    db().createDB(catalogue);
    Product first = get("Nemo's potion");
    EXPECT_TRUE(db().buyProduct(first));
    EXPECT_TRUE(db().buyProduct(first));

    EXPECT_EQ(get("Nemo's potion").id(), first.id());
    EXPECT_EQ(db().getPurchaseCount(get("Nemo's potion")), 2);
    EXPECT_EQ(balance("potion"), 4);
    EXPECT_EQ(balance("gem"), 2);
    EXPECT_EQ(balance("coin"), 4);
}

TEST_F(RKProductsDBTest, AProductAddedAtRunTimeComesFirstAndCountsInMemory)
{
    db().createDB(catalogue);
    RKProductRow cheap = catalogue.at("sword");
    // The catalogue carries the name only as the map's key, so the copied row needs its own before
    // it can be found.
    cheap.name = "sword";
    cheap.chargeCredits = CreditList{{"coin", 1}};
    db().addNewProduct(cheap);
    // Changing the record after it was added must not reach the store, which still charges 1 coin
    // below.
    cheap.chargeCredits = CreditList{{"coin", 100}};

    Product sword = get("sword");
    EXPECT_FALSE(sword.id());
    EXPECT_EQ(sword.chargedCreditsOfType("coin"), 1);
    EXPECT_TRUE(db().buyProduct(sword));
    EXPECT_EQ(balance("coin"), 9);
    EXPECT_EQ(db().getPurchaseCount(get("sword")), 1);

    // The added product and its count end with the run. What is found next is the table's sword,
    // at 4 coins and never bought.
    shutDown();
    EXPECT_EQ(get("sword").chargedCreditsOfType("coin"), 4);
    EXPECT_EQ(db().getPurchaseCount(get("sword")), 0);
}

TEST_F(RKProductsDBTest, ProductFunctionsReadTheRecordAsItWasWhenTheyWereAdded)
{
    RKProductRow record{.purchaseCredits = {{"gem", 1}}, .chargeCredits = CreditList{{"coin", 2}}};
    const Product product = db().addProductFunctions(record);
    // Read live, the record would now cost 50 of the player's 10 coins and grant nothing, and the
    // checks below would fail.
    record.chargeCredits = CreditList{{"coin", 50}};
    record.purchaseCredits.clear();

    EXPECT_EQ(product.quantityChargeCredit("coin"), 2);
    EXPECT_FALSE(product.alreadyBoughtProduct());
    EXPECT_TRUE(product.canBuyProductWithCredits());
    EXPECT_FALSE(product.id());
}

TEST_F(RKProductsDBTest, StoredFormsAreReadAsTheyWereWritten)
{
    // Opening the store first makes sure that the product table exists before rows are inserted
    // into it.
    db();
    {
        // A second connection writes forms that createDB() is not asked for in these tests. The
        // inner scope closes it before the store reads the rows.
        engine::db::Database raw(documents.path() / "data.db");
        ASSERT_TRUE(raw.run("INSERT INTO product (purchaseCredits, extraCredits, chargeCredits, consumable, name, "
                            "purchaseCount) VALUES (?, ?, ?, ?, ?, ?)",
                            {"[{\"name\": \"gem\", \"quantity\": 2}, {\"name\": \"odd\"}]", "not json",
                             std::monostate(), "TRUE", "shouted", std::int64_t{7}}));
        ASSERT_TRUE(raw.run("INSERT INTO product (purchaseCredits, extraCredits, chargeCredits, consumable, name, "
                            "purchaseCount) VALUES (?, ?, ?, ?, ?, ?)",
                            {"[{\"name\": \"gem\", \"quantity\": 2}]", "[]", "[{\"name\": \"coin\"}]", "false",
                             "half priced", std::int64_t{0}}));
    }

    const Product shouted = get("shouted");
    EXPECT_TRUE(shouted.row().consumable);
    // One entry without a quantity spoils the whole list: the sound gem entry beside it is dropped
    // too.
    EXPECT_TRUE(shouted.row().purchaseCredits.empty());
    EXPECT_TRUE(shouted.row().extraCredits.empty());
    EXPECT_FALSE(db().productIsCreditPurchaseable(shouted));
    EXPECT_EQ(db().getPurchaseCount(shouted), 7);

    // A price with a quantity missing is no price: the product is not for sale, rather than cheaper.
    const Product halfPriced = get("half priced");
    EXPECT_EQ(halfPriced.row().purchaseCredits, (CreditList{{"gem", 2}}));
    EXPECT_FALSE(db().productIsCreditPurchaseable(halfPriced));
    EXPECT_FALSE(db().canBuyProductWithCredits(halfPriced));
}

TEST_F(RKProductsDBTest, TheConnectionClosesWhenTheAppExits)
{
    db().createDB(catalogue);
    engine().sendSystemEvent(engine::SystemEvent::exit);
    // The fixture still holds the store, so db() does not open another one, and the lookup on the
    // closed connection comes back empty.
    EXPECT_FALSE(db().getProduct("sword"));
}

TEST_F(RKProductsDBTest, APurchaseThatCannotBeCountedChargesNothingAndSaysSo)
{
    db().createDB(catalogue);
    // The product has to be fetched while the connection is open, since a lookup after the exit
    // event finds nothing.
    Product potion = get("Nemo's potion");
    engine().sendSystemEvent(engine::SystemEvent::exit);

    EXPECT_FALSE(db().buyProduct(potion));

    EXPECT_EQ(balance("coin"), 10);
    EXPECT_EQ(balance("potion"), 0);
    EXPECT_EQ(db().getPurchaseCount(potion), 0);
    EXPECT_THAT(console, testing::Contains("ERROR : RKProductsDB : buyProduct - \"Nemo's potion\" was not bought: "
                                           "the database is closed"));
    // The checks above saw the running library. A restart shows that no charge or count reached
    // the disk either.
    shutDown();
    EXPECT_EQ(balance("coin"), 10);
    EXPECT_EQ(db().getPurchaseCount(get("Nemo's potion")), 0);
}

TEST_F(RKProductsDBTest, ADamagedFileIsReportedOnceAndKeptAsItIs)
{
    // Starting the library now puts its own start-up lines before console.clear(), so that the
    // list checked below holds only the store's report.
    lib();
    const std::filesystem::path file = documents.path() / RKDB::kFileName;
    const std::string zeroes(4096, '\0');
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the store first opens the file.
    std::ofstream(file, std::ios::binary) << zeroes;
    console.clear();

    db().createDB(catalogue);
    EXPECT_FALSE(db().getProduct("sword"));

    // Both createDB() and getProduct() meet the damaged file, yet exactly one line is expected.
    EXPECT_THAT(console, testing::ElementsAre(testing::AllOf(testing::HasSubstr("[RKProductsDB]"),
                                                             testing::HasSubstr(file.string()),
                                                             testing::HasSubstr("file is not a database"))));
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_EQ(bytes.str(), zeroes);
}

TEST_F(RKProductsDBTest, TheShopSellsFromTheTable)
{
    db().createDB(catalogue);
    RKShop shop{engine().alerts, lib().notifications, lib().analytics, db()};
    // Only the name is filled in, so the price of 4 and the granted sword must come from the
    // table. The second purchase is refused because the sword is owned by then.
    const RKProduct sword{.name = "sword"};

    shop.buy(&sword);
    shop.buy(&sword);

    EXPECT_EQ(balance("coin"), 6);
    EXPECT_EQ(balance("sword"), 1);
    EXPECT_EQ(db().getPurchaseCount(get("sword")), 1);
    EXPECT_EQ(alert(), "Attention | You already bought this item. [OK]");
}

} // namespace
} // namespace rk
