// The library with the product database beside it, which opens at its first use.
#pragma once

#include "rkgamekit/services/economy/EconomyTest.hpp"
#include "rkgamekit/services/economy/RKProductsDB.hpp"

#include <optional>

namespace rk {

struct ProductsDBTest : EconomyTest {
    RKProductsDB& db()
    {
        if (!db_) {
            rkdb_.emplace(engine().files, engine().console);
            db_.emplace(
                RKProductsDBServices{engine().runtime, engine().console, lib().credits, lib().purchases, *rkdb_});
        }
        return *db_;
    }

    /// Its connection closes; the next use opens another.
    void closeDB()
    {
        db_.reset();
        rkdb_.reset();
    }

    void shutDown() override
    {
        closeDB();
        EconomyTest::shutDown();
    }

private:
    std::optional<RKDB> rkdb_;
    std::optional<RKProductsDB> db_;
};

} // namespace rk
