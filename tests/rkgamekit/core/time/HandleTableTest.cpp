#include "rkgamekit/core/time/HandleTable.hpp"

#include <gmock/gmock.h>

namespace rk {
namespace {

bool isEven(int handle)
{
    return handle % 2 == 0;
}

TEST(HandleTableTest, KeysKeepTheirHandlesWhileOthersAreTakenOrDropped)
{
    HandleTable<int, isEven> table;
    std::vector<int> kept;
    for (int handle = 0; handle < 100; ++handle) {
        table.add(std::to_string(handle), handle);
        if (handle % 3 == 0)
            EXPECT_EQ(table.take(std::to_string(handle)), handle);
        else if (isEven(handle))
            kept.push_back(handle);
    }

    for (const int handle : kept)
        EXPECT_EQ(table.find(std::to_string(handle)), handle);
    EXPECT_FALSE(table.find("1"));
    EXPECT_FALSE(table.take("96"));

    auto all = table.all();
    std::erase_if(all, std::not_fn(isEven));
    EXPECT_EQ(all, kept);
}

TEST(HandleTableTest, NumbersAndNamesStayApartAndANameTakenOutMayComeBack)
{
    // Enough entries that the table grows and sweeps several times, with numbers and names side by side.
    HandleTable<int, isEven> table;
    std::vector<HandleKey> numbers;
    for (int handle = 0; handle < 5000; handle += 2) {
        numbers.push_back(table.add({}, handle));
        table.add(std::to_string(handle), handle + 10'000);
    }

    const auto count = static_cast<int>(numbers.size());
    EXPECT_EQ(numbers.front(), HandleKey(1));
    for (int index = 0; index < count; ++index) {
        EXPECT_EQ(table.find(numbers[index]), 2 * index);
        EXPECT_EQ(table.find(std::to_string(2 * index)), 2 * index + 10'000);
    }
    EXPECT_FALSE(table.find(HandleKey(count + 1)));
    EXPECT_FALSE(table.find("1"));

    EXPECT_EQ(table.take("40"), 10'040);
    EXPECT_FALSE(table.take("40"));
    table.add("40", 20'040);
    EXPECT_EQ(table.find("40"), 20'040);
    EXPECT_EQ(table.all().back(), 20'040);
    EXPECT_EQ(table.add({}, 2), HandleKey(count + 1));
}

} // namespace
} // namespace rk
