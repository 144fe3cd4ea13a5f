/*
 * Checks the helpers for JSON tables and for lists, and the containers built around them. Keys and
 * positions count from one throughout, also for C++ vectors. Many helpers change their first
 * argument in place, so the tests either pass a copy or check the same list again after each step.
 * The proxy, the weak tables and the caches are tested mainly for what happens when an entry
 * changes, disappears or finds no room.
 */
#include "rkgamekit/core/util/RKTable.hpp"

#include "rkgamekit/core/util/Lists.hpp"
#include "rkgamekit/core/util/RKCache.hpp"
#include "rkgamekit/core/util/RKTableProxy.hpp"
#include "rkgamekit/core/util/WeakTables.hpp"

#include <gmock/gmock.h>

namespace rk {
namespace {

using engine::Json;
using engine::json::parse;
using testing::ElementsAre;
using testing::Pair;

// A value of false counts as present and is kept, while a null in the second table adds nothing.
// Lists are matched by position, so [1,2] gains only the 9 as a default. Nested tables are
// combined key by key, but a list that meets an object is kept or replaced whole, unless it is the
// empty top-level one, which takes the keys.
TEST(RKTableTest, DefaultsFillGapsAndAMergeOverwrites)
{
    // A table, a second one, the first completed from the second, and the second merged into the first.
    const std::array<const char*, 4> cases[] = {
        {R"({"a":false})", R"({"a":true,"b":2})", R"({"a":false,"b":2})", R"({"a":true,"b":2})"},
        {R"({"s":{"x":1,"y":1}})", R"({"s":{"x":2,"z":2}})", R"({"s":{"x":1,"y":1,"z":2}})",
         R"({"s":{"x":2,"y":1,"z":2}})"},
        {"[1,2]", "[7,8,9]", "[1,2,9]", "[7,8,9]"},
        {R"({"a":1})", R"({"a":{"b":2}})", R"({"a":1})", R"({"a":{"b":2}})"},
        {R"({"a":[1]})", R"({"a":{"b":2}})", R"({"a":[1]})", R"({"a":{"b":2}})"},
        {"[]", R"({"a":1})", R"({"a":1})", R"({"a":1})"},
        {R"({"a":1})", R"({"a":null})", R"({"a":1})", R"({"a":1})"},
        {"null", "null", "{}", "{}"},
    };
    for (const auto& [first, second, completed, merged] : cases) {
        // Both helpers change the table they are given, so each gets its own copy.
        Json a = parse(first), b = a;
        EXPECT_EQ(table::insertDefaultKeys(a, parse(second)), parse(completed));
        EXPECT_EQ(table::merge(b, parse(second)), parse(merged));
    }
}

// At the top, what the second table has must be in the first, and extra keys in the first do not
// matter. One level down the roles are swapped: there the second may have the extra b, and the
// first may not.
TEST(RKTableTest, CompareLooksForTheSecondInTheFirstAndTurnsRoundWhenNested)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"({"a":false})", R"({"a":false})", true},
        {"{}", R"({"a":false})", false},
        {R"({"a":1,"b":2})", R"({"a":1})", true},
        {R"({"t":{"a":1}})", R"({"t":{"a":1,"b":2}})", true},
        {R"({"t":{"a":1,"b":2}})", R"({"t":{"a":1}})", false},
        {R"({"t":1})", R"({"t":{}})", false},
        {"[1,2]", "[1,3]", false},
    };
    for (const auto& [a, b, result] : cases)
        EXPECT_EQ(table::compare(parse(a), parse(b)), result) << a << " " << b;
}

TEST(RKTableTest, SearchesAnswerWithKeysThatCountFromOne)
{
    EXPECT_EQ(table::search(parse("[5,6]"), 6), TableKey(2));
    EXPECT_EQ(table::search(parse(R"({"a":5})"), 5), TableKey("a"));
    // The first of several equal entries is reported, whereas instances counts them all.
    EXPECT_EQ(table::search(std::vector{5, 6, 6}, 6), 2);
    EXPECT_FALSE(table::search(std::vector{5}, 6));
    EXPECT_EQ(table::instances(std::vector{5, 6, 6}, 6), 2);
}

TEST(ListsTest, AUnionAddsEachMissingEntryOnce)
{
    std::vector list{1, 2};
    table::unionArray(list, {2, 3, 3});
    // The list is appended to itself, so the helper has to cope with its source growing while it
    // copies.
    table::concatArray(list, list);
    EXPECT_THAT(table::concatArrayCopy(list, {9}), ElementsAre(1, 2, 3, 1, 2, 3, 9));
}

TEST(ListsTest, QuicksortSortsAnyListOrJustARange)
{
    engine::Random random(3);
    for (int size = 0; size < 40; ++size) {
        std::vector<int> sorted;
        // Equal values in groups of three, to cover duplicates as well as the empty and the
        // one-entry list.
        for (int i = 0; i < size; ++i)
            sorted.push_back(i / 3);
        auto list = sorted;
        table::shuffle(random, list);
        table::quicksort(list);
        EXPECT_EQ(list, sorted);
    }

    std::vector list{1, 2, 3, 4, 5};
    // Both ends of the range are included: positions 2 to 4 are put in falling order, and the 1
    // and the 5 stay.
    table::quicksort(list, 2, 4, std::greater());
    EXPECT_THAT(list, ElementsAre(1, 4, 3, 2, 5));
    // The last argument is the position of the pivot, here the 4 at position 2. Three values are
    // smaller, so it ends at position 4.
    EXPECT_EQ(table::partition(list, 1, 5, 2), 4);
    EXPECT_THAT(list, testing::Contains(table::sortElem(random, list)));
    EXPECT_THROW(table::sortElem(random, std::vector<int>()), engine::Error);
}

TEST(RKTableProxyTest, AProxyWalksTheTableAndReadsByItsOwnRule)
{
    const Json list{1, 2};
    // The reader holds a reference to the list, which must therefore outlive the proxy. The proxy
    // takes its keys from the list and its values from the reader.
    const RKTableProxy<int> doubled(list,
                                    [&](const TableKey& key) { return 2 * table::valueAt(list, key).get<int>(); });
    EXPECT_THAT(doubled.ipairs(), ElementsAre(Pair(TableKey(1), 2), Pair(TableKey(2), 4)));
    EXPECT_EQ(doubled.next(1)->second, 4);
    // Asking for what follows the last key gives an empty result, which ends a walk.
    EXPECT_FALSE(doubled.next(2));
}

TEST(RKTableProxyTest, AReadOnlyViewFollowsItsTable)
{
    Json record{{"a", 1}};
    const ReadOnlyView view = newReadOnly(record);
    // Added after the view was made and still seen through it, because the view refers to the
    // table instead of copying it.
    record["b"] = {7, 8, 9};

    EXPECT_EQ(view.next(view.next()->first)->first, TableKey("b"));
    EXPECT_EQ(view.pairs().size(), 2);
    // The length counts list entries only, so an object has 0 however many keys it holds.
    EXPECT_EQ(view.len(), 0);
    EXPECT_EQ(newReadOnly(view["b"]).len(), 3);
    EXPECT_TRUE(view["c"].is_null());
}

TEST(WeakTablesTest, AnEntryGoesWithItsObject)
{
    // Destroyed before the tables are read, while the other object lives on. It serves as a value
    // in one table and as a key in the other, and its entry must go from both.
    auto brief = std::make_unique<engine::Tracked>();
    engine::Tracked lasting;
    WeakTable<int, engine::Tracked> byNumber;
    WeakDictionary<engine::Tracked, int> numbers;
    byNumber.set(1, *brief);
    byNumber.set(2, lasting);
    numbers.set(*brief, 1);
    numbers.set(lasting, 0);
    // Setting the same key again replaces the 0 and adds no second entry.
    numbers.set(lasting, 2);

    brief.reset();

    EXPECT_EQ(byNumber.find(1), nullptr);
    EXPECT_EQ(byNumber.find(2), &lasting);
    EXPECT_EQ(numbers.keys().size(), 1);
    EXPECT_THAT(numbers.find(lasting), testing::Pointee(2));
}

TEST(RKCacheTest, ACacheHoldsEachObjectOnceUpToItsSizeAndGivesTheOldestFirst)
{
    int a = 0, b = 0, c = 0;
    RKCache<int*> cache(2);
    EXPECT_TRUE(cache.addObjectToCache(&a));
    EXPECT_TRUE(cache.addObjectToCache(&b));
    // The cache is full, so a new object is refused. Adding one that is already inside still
    // succeeds and takes no extra room, as the two objects taken out below show.
    EXPECT_FALSE(cache.addObjectToCache(&c));
    EXPECT_TRUE(cache.addObjectToCache(&a));

    EXPECT_EQ(cache.getObjectFromCache(), &a);
    EXPECT_EQ(cache.getObjectFromCache(), &b);
    EXPECT_FALSE(cache.getObjectFromCache());
}

TEST(RKCacheTest, CachesByIdComeOnDemandAndAreCleanedUpInOrder)
{
    RKCaches<int> caches;
    std::vector<int> cleaned;
    const auto clean = [&](int object) { cleaned.push_back(object); };
    // Asking for an unknown id creates a cache with the default size of 10.
    EXPECT_EQ(caches.getCacheForId("a").size(), 10);
    caches.addObjectToCacheId("b", 0);
    // Replaces the cache that the line above made on demand. The 0 in it is dropped without being
    // cleaned, and of 1, 2 and 3 the last no longer fits.
    caches.addCacheForId("b", 2);
    for (const int object : {1, 2, 3})
        caches.addObjectToCacheId("b", object);
    caches.addObjectToCacheId("a", 4);

    caches.cleanupCacheId("b", clean);
    caches.cleanupCacheId("unknown", clean);
    // The cache "b" has been emptied already, so only the 4 from "a" is left to clean.
    caches.cleanupAllCaches(clean);

    EXPECT_THAT(cleaned, ElementsAre(1, 2, 4));
    EXPECT_FALSE(caches.getObjectFromCacheId("a"));
}

} // namespace
} // namespace rk
