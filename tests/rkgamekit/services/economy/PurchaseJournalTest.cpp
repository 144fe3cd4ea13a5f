/*
 * Checks what a start does with a purchase journal left on disk, and that a journal does not undo
 * a later save. A whole journal names the credits file and the products file, each with the
 * contents it is to have. The tests plant files or refuse writes through the engine, end a run
 * with shutDown() and begin the next one by using the library again.
 */
#include "rkgamekit/services/economy/PurchaseJournal.hpp"

#include "rkgamekit/services/economy/EconomyTest.hpp"

namespace rk {
namespace {

using PurchaseJournalTest = EconomyTest;

TEST_F(PurchaseJournalTest, TheNextStartFinishesAWholeJournalAndRemovesAnyOther)
{
    struct Case {
        const char* journal;
        double coins;
        int count;
        const char* line;
    };
    const char* const finished = "RKPurchaseJournal.json: finished the purchase that the last run had begun";
    const char* const removed = "RKPurchaseJournal.json: removed, since it holds no whole purchase";
    // Only the first row holds both files as objects, so its 2 coins and count of 3 replace the
    // stored 7 and 1. In the other rows the stored values stay.
    for (const Case& row :
         {Case{R"({"RKCreditsFile.json":{"coin":2},"RKProductsFile.json":{"hints":{"purchaseCount":3}}})", 2, 3,
               finished},
          {R"({"RKCreditsFile.json":{"coin":2},"RKProductsFile.json":{"hints":{"purchase)", 7, 1, removed},
          {R"({"RKProductsFile.json":{"hints":{"purchaseCount":3}}})", 7, 1, removed},
          {R"({"RKCreditsFile.json":{"coin":2},"RKProductsFile.json":[]})", 7, 1, removed},
          {R"({"RKCreditsFile.json":{"coin":2},"product":{"id":1}})", 7, 1, removed},
          {"", 7, 1, removed}}) {
        SCOPED_TRACE(row.journal);
        store(RKCredits::kFileName, R"({"coin":7})");
        store(RKProducts::kFileName, R"({"hints":{"purchaseCount":1}})");
        store(PurchaseJournal::kFileName, row.journal);
        // Several rows expect the same line, so one left over from an earlier row would let a
        // later row pass.
        console.clear();

        EXPECT_EQ(balance("coin"), row.coins);
        EXPECT_EQ(lib().products.getPurchaseCount(product("hints")), row.count);
        EXPECT_THAT(console, testing::Contains(row.line));
        EXPECT_FALSE(engine().files.exists(PurchaseJournal::kFileName, engine::Directory::documents));
        shutDown();
    }
}

TEST_F(PurchaseJournalTest, ACreditsFileSavedAfterAPurchaseThatItRefusedKeepsThatSaveAtTheNextStart)
{
    bool refuses = true;
    engine().files.beforeStep = [&](engine::FileStep step, const std::filesystem::path& path) {
        const bool credits = path.filename().string().starts_with(RKCredits::kFileName);
        return refuses && credits && step == engine::FileStep::write
                   ? std::make_error_code(std::errc::no_space_on_device)
                   : std::error_code();
    };
    // The purchase stands although the credits file is refused: 10 - 5 = 5 coins and 3 + 1 = 4
    // hints. The later save holds 5 + 20 = 25 coins, which a replay of the purchase's own balances
    // would take back to 5.
    ASSERT_TRUE(lib().products.buyProduct(product("hints")));
    refuses = false;
    lib().credits.addCredits("coin", 20);
    shutDown();

    EXPECT_EQ(balance("coin"), 25);
    EXPECT_EQ(balance("hint"), 4);
    EXPECT_EQ(lib().products.getPurchaseCount(product("hints")), 1);
    EXPECT_FALSE(engine().files.exists(PurchaseJournal::kFileName, engine::Directory::documents));
}

} // namespace
} // namespace rk
