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
        console.clear();

        EXPECT_EQ(balance("coin"), row.coins);
        EXPECT_EQ(lib().products.getPurchaseCount(product("hints")), row.count);
        EXPECT_THAT(console, testing::Contains(row.line));
        EXPECT_FALSE(engine().files.exists(PurchaseJournal::kFileName, engine::Directory::documents));
        shutDown();
    }
}

} // namespace
} // namespace rk
