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

} // namespace
} // namespace rk
