// Makes a purchase, a sale or a refund one step, though it changes up to three stores: the credits file, the products
// file, and the count in a product's row of the library's database. The new contents of all of them are first written
// to a journal file of their own, which a rename puts in place whole: that rename is the moment of the purchase. Only
// then are the stores written, and the journal removed. A kill before the rename leaves every store as it was; a kill
// after it leaves the journal, which the next start finishes before any store reads its file. The journal also keeps
// what each file held before the purchase: a file that has moved on since (a save after a write of the purchase that
// failed) already holds the purchase, and the start leaves it as it is.
#pragma once

#include "engine/base/Console.hpp"
#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"
#include "rkgamekit/fwd.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace rk {

/// A purchase count in a row of the products' table.
struct ProductCount {
    std::int64_t id = 0;
    std::int64_t purchaseCount = 0;
};

/// What the stores hold once the purchase is made: each one's whole new contents.
struct PurchaseRecord {
    engine::Json credits;
    /// The products file, where a store counts there.
    std::optional<engine::Json> statistics;
    /// The count in its row, where a store counts in the database.
    std::optional<ProductCount> row;
};

class PurchaseJournal {
public:
    static constexpr const char* kFileName = "RKPurchaseJournal.json";

    /// Finishes the purchase that a killed run left, if there is one.
    PurchaseJournal(engine::Files& files, const engine::Console& console, RKTableToFile& tableToFile);

    /// Writes the journal. Once it answers nothing, the purchase is made, whatever happens next; otherwise no store
    /// has changed, and the answer says why.
    [[nodiscard]] std::optional<std::string> commit(const PurchaseRecord& purchase);
    /// Writes the files of a committed purchase, and removes the journal once they hold it. Its row is the caller's
    /// to write, before the commit.
    void complete(const PurchaseRecord& purchase);
    /// Forgets a committed purchase that the database refused after all.
    void drop();

private:
    void finishLeftover();
    void writeRow(const ProductCount& row);
    bool writeTable(const engine::Json& table, const char* fileName);
    /// Writes the files of a journal that a run left, but none that has moved on from what it held before.
    void completeLeftover(const PurchaseRecord& purchase, const engine::Json& before);

    engine::Files& files_;
    const engine::Console& console_;
    RKTableToFile& tableToFile_;
};

} // namespace rk
