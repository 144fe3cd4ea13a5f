/*
 * Checks where a pool puts its objects and how long they live. Addresses show that neighbours lie
 * at one stride and that a freed place is reused first; shared and weak pointers show that the
 * storage outlasts the pool.
 */
#include "engine/base/Pool.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sharing from itself works only if make() sets up the shared pointer's link to the object, which
// a test checks.
struct Item : std::enable_shared_from_this<Item> {
    explicit Item(std::string text) : name(std::move(text)) {}
    std::string name;
    double weight = 0;
};

// As a number, an address can be subtracted across blocks and compared after its object is gone.
std::uintptr_t addressOf(const std::shared_ptr<Item>& item)
{
    return reinterpret_cast<std::uintptr_t>(item.get());
}

TEST(PoolTest, ObjectsLieSideBySideAndAFreedPlaceIsTakenFirst)
{
    Pool<Item> pool;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 600; ++i) // More than one block.
        items.push_back(pool.make(std::to_string(i)));

    const auto stride = addressOf(items[1]) - addressOf(items[0]);
    EXPECT_GE(stride, sizeof(Item));
    // Whatever is kept beside an object must take less room than the object itself.
    EXPECT_LT(stride, 2 * sizeof(Item));
    EXPECT_EQ(addressOf(items[2]) - addressOf(items[1]), stride);
    EXPECT_EQ(items[599]->name, "599");
    EXPECT_EQ(items[599]->shared_from_this(), items[599]);

    const auto freed = addressOf(items[7]);
    items[7].reset();
    EXPECT_EQ(addressOf(pool.make("again")), freed);
}

TEST(PoolTest, ManyObjectsLieInAFewLargeBlocks)
{
    // Enough that the blocks grow to a huge page each.
    constexpr int kCount = 60'000;
    Pool<Item> pool;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < kCount; ++i)
        items.push_back(pool.make(std::to_string(i)));

    const auto stride = addressOf(items[1]) - addressOf(items[0]);
    int gaps = 0;
    // Adds one wherever a neighbour is not a stride away, as when a new block begins.
    for (int i = 1; i < kCount; ++i)
        gaps += addressOf(items[i]) - addressOf(items[i - 1]) != stride;
    EXPECT_LT(gaps, 20); // Blocks of at most a few hundred places would leave hundreds.
    EXPECT_EQ(items[kCount - 1]->name, std::to_string(kCount - 1));

    const auto freed = addressOf(items[kCount - 2]);
    items[kCount - 2].reset();
    EXPECT_EQ(addressOf(pool.make("again")), freed);
}

TEST(PoolTest, ObjectsAndWeakHandlesMayOutliveThePool)
{
    std::shared_ptr<Item> item;
    std::weak_ptr<Item> handle;
    {
        Pool<Item> pool;
        item = pool.make("kept");
        handle = item;
    }
    EXPECT_EQ(handle.lock()->name, "kept");

    // The object dies here, though the weak handle still holds on to its place.
    item.reset();
    EXPECT_TRUE(handle.expired()); // The sanitizers' leak check sees the storage go with the handle.
}

} // namespace
} // namespace engine
