/*
 * Checks a table that stores handles under names or under numbers it gives out itself, with
 * `isEven` telling it which handles are still live. Odd handles stand for those that are over:
 * they are no longer found, and the table may drop them when it makes room. The tests add enough
 * entries to force that, then check that the live ones are still found under their own keys and
 * listed in the order they were added. A spot is a search done once and used for a later take or
 * add.
 */
#include "rkgamekit/core/time/HandleTable.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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
        // An odd handle such as 3 is still handed out by a take that follows at once. Of the
        // others, 2, 4, 8 and 10 are kept, while 1, 5 and 7 stay in the table as dead entries.
        if (handle % 3 == 0)
            EXPECT_EQ(table.take(std::to_string(handle)), handle);
        else if (isEven(handle))
            kept.push_back(handle);
    }

    for (const int handle : kept)
        EXPECT_EQ(table.find(std::to_string(handle)), handle);
    EXPECT_FALSE(table.find("1"));
    // 96 is even, so it is missing because it was taken and not because it was dropped.
    EXPECT_FALSE(table.take("96"));

    auto all = table.all();
    // Dead handles that have not been swept yet may still be listed, so they are removed before
    // the comparison, which also checks the order.
    std::erase_if(all, std::not_fn(isEven));
    EXPECT_EQ(all, kept);
}

TEST(HandleTableTest, NumbersAndNamesStayApartAndANameTakenOutMayComeBack)
{
    // Enough entries that the table grows and sweeps several times, with numbers and names side by side.
    HandleTable<int, isEven> table;
    std::vector<HandleKey> numbers;
    for (int handle = 0; handle < 5000; handle += 2) {
        // An empty key asks the table for the next number, and the key it chose is returned.
        numbers.push_back(table.add({}, handle));
        table.add(std::to_string(handle), handle + 10'000);
    }

    const auto count = static_cast<int>(numbers.size());
    EXPECT_EQ(numbers.front(), HandleKey(1));
    for (int index = 0; index < count; ++index) {
        EXPECT_EQ(table.find(numbers[index]), 2 * index);
        // The number at index 20 leads to 40, while the name "40" leads to 10040.
        EXPECT_EQ(table.find(std::to_string(2 * index)), 2 * index + 10'000);
    }
    EXPECT_FALSE(table.find(HandleKey(count + 1)));
    // The number 1 is in use as a key, but the name "1" is not.
    EXPECT_FALSE(table.find("1"));

    EXPECT_EQ(table.take("40"), 10'040);
    EXPECT_FALSE(table.take("40"));
    table.add("40", 20'040);
    EXPECT_EQ(table.find("40"), 20'040);
    // A name that comes back goes to the end of the order and does not regain its old place.
    EXPECT_EQ(table.all().back(), 20'040);
    // The 2500 numbers given so far are followed by 2501, so adding names has used up none.
    EXPECT_EQ(table.add({}, 2), HandleKey(count + 1));
}

TEST(HandleTableTest, NamesOfEveryLengthAreFoundAndKeptApart)
{
    // Names of up to three rounds of the hash's 16 bytes, which differ in a single byte at each end and in the middle.
    HandleTable<int, isEven> table;
    std::vector<std::string> names;
    for (std::size_t size = 1; size <= 48; ++size)
        for (const std::size_t changed : {std::size_t{0}, size / 2, size - 1})
            for (const char letter : {'a', 'b'}) {
                std::string name(size, 'x');
                name[changed] = letter;
                // In short names the three positions coincide: for size 1 they are all 0, so the
                // same name would come up again and replace its first handle.
                if (std::ranges::find(names, name) == names.end())
                    names.push_back(name);
            }
    for (std::size_t index = 0; index < names.size(); ++index)
        table.add(names[index], 2 * static_cast<int>(index));

    for (std::size_t index = 0; index < names.size(); ++index)
        EXPECT_EQ(table.find(names[index]), 2 * static_cast<int>(index)) << names[index];
    EXPECT_FALSE(table.find(std::string(49, 'x')));
    // This has the length of stored names, 21, and differs from two of them in its last byte
    // alone.
    EXPECT_FALSE(table.find(std::string(20, 'x') + "c"));
}

TEST(HandleTableTest, ASpotFoundBeforeTheTableChangedIsSoughtAgain)
{
    HandleTable<int, isEven> table;
    table.add("replaced", 2);
    table.add("kept", 4);

    // Between the search and the add, enough others are added that the table sweeps and grows.
    const auto spot = table.spot("replaced");
    EXPECT_EQ(table.take(spot), 2);
    for (int handle = 0; handle < 300; handle += 2)
        table.add(std::to_string(handle), handle);
    table.add({}, 10);
    // The entry is gone and others have moved in since the search, so a spot used as it was found
    // could take a stranger's handle.
    EXPECT_FALSE(table.take(spot));
    table.add(spot, 6);

    EXPECT_EQ(table.find("replaced"), 6);
    EXPECT_EQ(table.find("kept"), 4);
    for (int handle = 0; handle < 300; handle += 2)
        EXPECT_EQ(table.find(std::to_string(handle)), handle);
    // The one unnamed entry has the number 1, although 150 names were added before it.
    EXPECT_EQ(table.find(1), 10);
    EXPECT_EQ(table.all().back(), 6);
}

TEST(HandleTableTest, ASpotOfANewNameTakesNothingAndAddsIt)
{
    HandleTable<int, isEven> table;
    // The second round repeats the steps on a table that is no longer empty.
    for (const std::string name : {"first", "second"}) {
        const auto spot = table.spot(name);
        EXPECT_FALSE(table.take(spot));
        table.add(spot, 8);
    }
    EXPECT_EQ(table.find("first"), 8);
    EXPECT_EQ(table.find("second"), 8);
    EXPECT_EQ(table.all().size(), 2u);
}

} // namespace
} // namespace rk
