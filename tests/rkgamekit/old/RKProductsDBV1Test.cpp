/*
 * Exercises the first version of the product database through the loaded module, with credits held
 * by the library and rows kept in its database file. A test fills the table with createDB or hands
 * products over in code, fetches them by name, and then checks prices, purchases and credit
 * balances. What the module wrote is read back over a separate connection, so stored text is
 * judged apart from the module's own reading of it. That connection has to be closed before the
 * library shuts down and before the database file is removed.
 */
#include "rkgamekit/old/RKProductsDBV1.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using testing::ElementsAre;
using ProductV1Product = RKProductsDBV1::Product;

struct RKProductsDBV1Test : test::LibraryTest {
    // Every test begins with 10 coins, and the balances expected further down are worked out from
    // that number.
    RKProductsDBV1Test() { libraryConfig.credits = RKCreditsConfig{{"coin", 10}}; }

    RKProductsDBV1& products()
    {
        const auto module = lib().loader.require<RKProductsDBV1>("RKProductsDB-v1");
        EXPECT_TRUE(module);
        return *module;
    }
    // A name that is not found fails the expectation but still yields a blank product, so the test
    // runs on to its other checks instead of reading an empty optional.
    ProductV1Product get(std::string_view name)
    {
        auto found = products().getProduct(name);
        EXPECT_TRUE(found) << name;
        return found ? *found : products().addProductFunctions({});
    }
    double balance(std::string_view credit) { return lib().credits.getCredits(credit); }

    /// A second connection on the library's database file, as another program would open it.
    engine::db::Database& file()
    {
        // Opened at the first query and then kept, so a test that never looks at the table opens
        // no second connection.
        if (!file_)
            file_.emplace(engine().files.pathForFile(RKDB::kFileName, engine::Directory::documents));
        return *file_;
    }
    /// Each column of the table as "name type".
    std::vector<std::string> columns()
    {
        std::vector<std::string> found;
        for (const engine::db::Row& row : file().run("PRAGMA table_info(\"product\")").rows)
            found.push_back(row.text("name").value_or("") + " " + row.text("type").value_or(""));
        return found;
    }
    // Rows come in id order, which is the order of insertion, and a NULL column is spelled "NULL"
    // to tell it from empty text.
    std::vector<std::string> storedRows()
    {
        std::vector<std::string> rows;
        const auto outcome = file().run("SELECT \"purchaseCredits\", \"chargeCredits\", \"consumable\", \"name\" FROM "
                                        "\"product\" ORDER BY \"id\"");
        for (const engine::db::Row& row : outcome.rows)
            rows.push_back(row.text("name").value_or("NULL") + " | " + row.text("purchaseCredits").value_or("NULL") +
                           " | " + row.text("chargeCredits").value_or("NULL") + " | " +
                           row.text("consumable").value_or("NULL"));
        return rows;
    }

    void shutDown() override
    {
        // The extra connection is closed before the base class shuts the library down. The
        // optional is then empty, so a later file() opens whatever database exists at that time.
        file_.reset();
        LibraryTest::shutDown();
    }

    /// A sword costs 4 coins and is bought once; a potion costs 3 and is bought again; a gift is not for sale.
    const RKProductsDBV1::Catalogue catalogue{
        {"sword", {.purchaseCredits = {{"sword", 1}}, .chargeCredits = CreditList{{"coin", 4}}}},
        {"potion", {.purchaseCredits = {{"potion", 2}}, .chargeCredits = CreditList{{"coin", 3}}, .consumable = true}},
        {"gift", {.purchaseCredits = {{"gem", 5}}}},
    };

private:
    std::optional<engine::db::Database> file_;
};

TEST_F(RKProductsDBV1Test, TheTableHasFiveCharColumnsAndKeepsCreditsAsJsonAndFlagsAsText)
{
    products().createDB(catalogue);

    EXPECT_THAT(columns(), ElementsAre("id INTEGER", "purchaseCredits CHAR", "chargeCredits CHAR", "consumable CHAR",
                                       "name CHAR"));
    // The catalogue is written as sword, potion, gift, yet the rows are expected as gift, potion,
    // sword: they are inserted in name order. A product without a price stores NULL rather than an
    // empty list.
    EXPECT_THAT(storedRows(),
                ElementsAre(R"(gift | [{"name":"gem","quantity":5.0}] | NULL | false)",
                            R"(potion | [{"name":"potion","quantity":2.0}] | [{"name":"coin","quantity":3.0}] | true)",
                            R"(sword | [{"name":"sword","quantity":1.0}] | [{"name":"coin","quantity":4.0}] | false)"));

    // Any letter case of "true" reads as true.
    file().run("UPDATE \"product\" SET \"consumable\" = 'TRUE' WHERE \"name\" = 'sword'");
    EXPECT_TRUE(get("sword").row().consumable);
    EXPECT_EQ(products().quantityChargeCredit(get("sword"), "coin"), 4);
    EXPECT_FALSE(products().productIsCreditPurchaseable(get("gift")));
}

TEST_F(RKProductsDBV1Test, RowsAreMadeEveryTimeAndTheFirstOfANameIsFound)
{
    products().createDB(catalogue);
    // The second createDB adds another row for the sword instead of replacing the first. Two ids
    // exist afterwards, and the lookup gives the row worth 1 sword, not the one worth 9.
    products().createDB({{"sword", {.purchaseCredits = {{"sword", 9}}}}});

    EXPECT_EQ(file().run("SELECT \"id\" FROM \"product\" WHERE \"name\" = 'sword'").rows.size(), 2);
    EXPECT_EQ(products().purchasedCreditsOfType(get("sword"), "sword"), 1);
    EXPECT_FALSE(products().getProduct("shield"));
    EXPECT_FALSE(products().getProduct(""));
}

TEST_F(RKProductsDBV1Test, NamesReachTheDatabaseOnlyAsValues)
{
    // The name holds both kinds of quote and a complete statement, so it would break out of a
    // quoted literal if it were pasted into the SQL text.
    const std::string name = "x' OR '1'='1\"; DROP TABLE product; --";
    products().createDB({{"sword", catalogue.at("sword")}, {name, {.consumable = true}}});

    // Pasted into a WHERE clause, this name would make the condition true for each row and some
    // product would come back. Bound as a value it matches nothing.
    EXPECT_FALSE(products().getProduct("nothing' OR '1'='1"));
    EXPECT_TRUE(get(name).row().consumable);
    EXPECT_EQ(get(name).row().name, name);
    // Both rows can still be read, so the DROP TABLE inside the name was stored as text and not
    // run.
    EXPECT_EQ(storedRows().size(), 2);
}

TEST_F(RKProductsDBV1Test, TheProductsGivenInCodeComeFirstAndAreReadAsTheyStandAtEachRequest)
{
    products().createDB(catalogue);
    // The returned reference leads to the module's own entry, which the test edits later. This
    // sword costs 1 coin and hides the table's sword at 4 coins.
    ProductV1& given = products().addNewProduct({.name = "sword", .chargeCredits = CreditList{{"coin", 1}}});
    const ProductV1Product before = get("sword");
    // A product given in code has no row, hence no id.
    EXPECT_FALSE(before.id());
    EXPECT_EQ(before.chargedCreditsOfType("coin"), 1);

    given.chargeCredits = CreditList{{"coin", 2}};
    // Writing to the map directly has the same effect as addNewProduct: the next lookup finds the
    // shield.
    products().configRKProducts["shield"] = {.name = "shield", .purchaseCredits = {{"shield", 1}}};

    // The product fetched earlier is a snapshot and keeps its price of 1, while a new request
    // reads the edited price of 2.
    EXPECT_EQ(before.chargedCreditsOfType("coin"), 1);
    EXPECT_EQ(get("sword").chargedCreditsOfType("coin"), 2);
    EXPECT_EQ(get("shield").purchasedCreditsOfType("shield"), 1);
    // A second product of the same name takes the place of the first. This one has no price, so
    // the sword can no longer be bought with credits.
    products().addNewProduct({.name = "sword"});
    EXPECT_FALSE(get("sword").productIsCreditPurchaseable());
}

TEST_F(RKProductsDBV1Test, AConsumableIsNeverBoughtAndCanBeBoughtWhileTheCreditsLast)
{
    products().createDB(catalogue);
    ProductV1Product potion = get("potion");

    // Three purchases at 3 coins take the balance from 10 to 7, 4 and 1, and each adds 2 potions,
    // 6 in all. The remaining coin is short of the price, so the fourth is not on offer.
    for (int purchase = 0; purchase < 3; ++purchase) {
        ASSERT_TRUE(products().canBuyProductWithCredits(potion));
        EXPECT_TRUE(products().buyProduct(potion));
        EXPECT_FALSE(products().alreadyBoughtProduct(potion));
    }

    EXPECT_EQ(balance("coin"), 1);
    EXPECT_EQ(balance("potion"), 6);
    EXPECT_FALSE(products().canBuyProductWithCredits(potion));
    EXPECT_FALSE(products().hasEnoughChargedCredits(potion));
}

TEST_F(RKProductsDBV1Test, AProductWhoseCreditsAreHeldIsBoughtWhateverThePlayerHolds)
{
    products().createDB(catalogue);
    ProductV1Product sword = get("sword");
    EXPECT_TRUE(products().buyProduct(sword));

    // Holding the sword credit is what counts as having bought the product. That closes
    // canBuyProductWithCredits even when 100 coins are at hand.
    EXPECT_TRUE(products().alreadyBoughtProduct(sword));
    lib().credits.setCredits("coin", 100);
    EXPECT_FALSE(products().canBuyProductWithCredits(sword));

    // The purchase checks no balance, and counts nothing.
    EXPECT_TRUE(products().buyProduct(sword));
    EXPECT_TRUE(products().buyProduct(sword));
    // Two further purchases at 4 coins leave 100 - 8 = 92, and the swords grow from 1 to 3.
    EXPECT_EQ(balance("coin"), 92);
    EXPECT_EQ(balance("sword"), 3);
    EXPECT_EQ(storedRows().back(),
              R"(sword | [{"name":"sword","quantity":1.0}] | [{"name":"coin","quantity":4.0}] | false)");

    // A missing price reads as 0 through chargedCreditsOfType but as an empty optional through
    // quantityChargeCredit. A price that lacks the credit asked for behaves the same way.
    EXPECT_TRUE(get("gift").chargedCreditsOfType("coin") == 0 && !get("gift").quantityChargeCredit("coin"));
    EXPECT_FALSE(get("sword").quantityChargeCredit("gem"));
    EXPECT_EQ(get("sword").chargedCreditsOfType("gem"), 0);
    // With no credits to hold, the condition for having been bought is met from the start.
    EXPECT_TRUE(products().addProductFunctions({.name = "free"}).alreadyBoughtProduct());
}

TEST_F(RKProductsDBV1Test, AProductGivenInCodeIsBoughtWithoutARowAndOneWithoutAPriceIsRefusedUntouched)
{
    products().addNewProduct(
        {.name = "cape", .purchaseCredits = {{"cape", 1}}, .chargeCredits = CreditList{{"coin", 2}}});
    ProductV1Product cape = get("cape");
    EXPECT_TRUE(products().buyProduct(cape));
    EXPECT_EQ(balance("coin"), 8);
    EXPECT_EQ(balance("cape"), 1);

    products().createDB(catalogue);
    ProductV1Product gift = get("gift");
    // The missing price is detected before any credit moves: no gems are granted and the 8 coins
    // stay.
    EXPECT_THROW(static_cast<void>(products().buyProduct(gift)), engine::Error);
    EXPECT_THROW(products().chargeCreditsForProduct(gift), engine::Error);
    EXPECT_EQ(balance("gem"), 0);
    EXPECT_EQ(balance("coin"), 8);

    // Granting is a step of its own that needs no price, so the gift's 5 gems can be handed out
    // directly.
    products().purchaseCreditsForProduct(gift);
    EXPECT_EQ(balance("gem"), 5);
}

TEST_F(RKProductsDBV1Test, ItSharesTheTableWithTheCurrentDatabaseAndNeitherChangesTheOthers)
{
    products().createDB(catalogue);
    // The current database opens the table that the first version made. It stays at five columns,
    // and the current code still reads the potion's price from it.
    const RKDB rkdb(engine().files, engine().console);
    RKProductsDB current({engine().runtime, engine().console, lib().credits, lib().purchases, rkdb});
    EXPECT_EQ(columns().size(), 5);
    EXPECT_EQ(current.getProduct("potion")->row().chargeCredits, (CreditList{{"coin", 3}}));

    // A table of the current form keeps its seven columns, and the first version reads and writes its rows.
    shutDown();
    // The shutdown above has closed the test's connection, so columns() opens the new file further
    // down and not the removed one.
    engine().files.remove(RKDB::kFileName, engine::Directory::documents);
    const RKDB fresh(engine().files, engine().console);
    RKProductsDB later({engine().runtime, engine().console, lib().credits, lib().purchases, fresh});
    later.createDB({{"sword", {.purchaseCredits = {{"sword", 1}}, .chargeCredits = CreditList{{"coin", 4}}}}});
    ProductV1Product sword = get("sword");
    EXPECT_TRUE(products().buyProduct(sword));

    EXPECT_EQ(columns().size(), 7);
    EXPECT_EQ(balance("coin"), 6);
    // The purchase went through the first version, and the current database reports it as bought
    // as well.
    EXPECT_TRUE(later.getProduct("sword")->alreadyBoughtProduct());
}

} // namespace
} // namespace rk
