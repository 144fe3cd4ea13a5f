/*
 * Makes a purchase survive a crash between the writes of its stores. commit puts the final
 * contents of the stores into a journal file before they are touched, and complete writes them out
 * and then removes the journal. A journal still present at construction belongs to a purchase that
 * was cut short, and it is finished there. The product row in the database is written here only in
 * that recovery; complete handles just the credits and the statistics.
 */
#include "rkgamekit/services/economy/PurchaseJournal.hpp"

#include "engine/db/Database.hpp"
#include "rkgamekit/core/stores/RKDB.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"
#include "rkgamekit/services/economy/RKCredits.hpp"
#include "rkgamekit/services/economy/RKProducts.hpp"
#include "rkgamekit/services/economy/RKProductsDB.hpp"

#include <fmt/format.h>

#include <string_view>

namespace rk {
namespace {

using engine::Directory;
using engine::Json;

constexpr const char* kRowKey = "product";
constexpr const char* kIdKey = "id";
constexpr const char* kCountKey = "purchaseCount";
/// What the files held when the purchase was made, by file name.
constexpr const char* kBeforeKey = "before";
// The UPDATE in writeRow spells the table name out, so a changed name stops the build here.
static_assert(std::string_view(RKProductsDB::kTableName) == kRowKey);

// The credits are always written, while the statistics and the row appear only when the purchase
// has them. decodeRecord relies on this: missing credits mean a broken journal, a missing other
// part does not.
Json encodeRecord(const PurchaseRecord& purchase)
{
    Json journal{{RKCredits::kFileName, purchase.credits}};
    if (purchase.statistics)
        journal[RKProducts::kFileName] = *purchase.statistics;
    if (purchase.row)
        journal[kRowKey] = {{kIdKey, purchase.row->id}, {kCountKey, purchase.row->purchaseCount}};
    return journal;
}

// A fraction or a number stored as text gives nothing.
std::optional<std::int64_t> wholeNumberAt(const Json& object, const char* key)
{
    const Json& value = engine::json::field(object, key);
    return value.is_number_integer() ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}

/// Nothing unless the text is a whole journal, as `encodeRecord` writes it.
std::optional<PurchaseRecord> decodeRecord(const std::string& text)
{
    const Json journal = engine::json::parse(text);
    const Json& credits = engine::json::field(journal, RKCredits::kFileName);
    if (!credits.is_object())
        return std::nullopt;
    PurchaseRecord purchase{.credits = credits};
    if (journal.contains(RKProducts::kFileName)) {
        const Json& statistics = journal[RKProducts::kFileName];
        // A part that is present but malformed rejects the whole journal, since applying the rest
        // would leave a purchase half done.
        if (!statistics.is_object())
            return std::nullopt;
        purchase.statistics = statistics;
    }
    if (journal.contains(kRowKey)) {
        const auto id = wholeNumberAt(journal[kRowKey], kIdKey);
        const auto count = wholeNumberAt(journal[kRowKey], kCountKey);
        if (!id || !count)
            return std::nullopt;
        purchase.row = ProductCount{*id, *count};
    }
    return purchase;
}

std::string describe(const char* fileName, const engine::FileError& error)
{
    return fmt::format("{} could not be written ({})", fileName, error.code.message());
}

} // namespace

PurchaseJournal::PurchaseJournal(engine::Files& files, const engine::Console& console, RKTableToFile& tableToFile)
    : files_(files), console_(console), tableToFile_(tableToFile)
{
    finishLeftover();
}

// Returns nothing on success and a message on failure. Call it before complete, which overwrites
// the files whose earlier contents are recorded here.
std::optional<std::string> PurchaseJournal::commit(const PurchaseRecord& purchase)
{
    Json journal = encodeRecord(purchase);
    Json& before = journal[kBeforeKey] = Json::object();
    before[RKCredits::kFileName] = tableToFile_.read(RKCredits::kFileName);
    if (purchase.statistics)
        before[RKProducts::kFileName] = tableToFile_.read(RKProducts::kFileName);

    // Not through the JSON store, which may keep a copy of what it writes: an old journal must never come back.
    const std::string draft = std::string(kFileName) + "-new";
    // The draft is synced before it takes the real name, so a crash during the write cannot leave
    // a partial journal under that name. A draft left behind is ignored, because the recovery
    // reads only the final name.
    if (const auto error = files_.write(draft, Directory::documents, engine::json::encode(journal), {.sync = true}))
        return describe(kFileName, *error);
    if (const auto error = files_.rename(draft, kFileName, Directory::documents))
        return describe(kFileName, *error);
    // The rename itself must reach the disk too. If that fails the purchase is reported as failed,
    // so the journal is removed, or the next start would carry the purchase out.
    if (const auto error = files_.syncFolderOf(kFileName, Directory::documents)) {
        drop();
        return describe(kFileName, *error);
    }
    return std::nullopt;
}

void PurchaseJournal::complete(const PurchaseRecord& purchase)
{
    bool written = writeTable(purchase.credits, RKCredits::kFileName);
    // The write stands before the && so that the statistics are attempted even when the credits
    // failed.
    if (purchase.statistics)
        written = writeTable(*purchase.statistics, RKProducts::kFileName) && written;
    // The journal goes only after both tables are in place; until then it is the means of writing
    // them again.
    if (written)
        drop();
    else
        console_.print(
            fmt::format("ERROR : {} : the stores could not all be written; the next start writes them", kFileName));
}

void PurchaseJournal::drop()
{
    files_.remove(kFileName, Directory::documents);
}

void PurchaseJournal::finishLeftover()
{
    const auto text = files_.read(kFileName, Directory::documents);
    if (!text)
        return;
    const auto purchase = decodeRecord(*text);
    // An unreadable journal is removed, so that it is not met again at each start.
    if (!purchase) {
        drop();
        console_.print(fmt::format("{}: removed, since it holds no whole purchase", kFileName));
        return;
    }
    // The row goes first because completing the tables can remove the journal. After a crash in
    // between, the next start repeats it all.
    if (purchase->row)
        writeRow(*purchase->row);
    // The text is parsed again for the earlier contents, which a PurchaseRecord does not carry.
    completeLeftover(*purchase, engine::json::field(engine::json::parse(*text), kBeforeKey));
    console_.print(fmt::format("{}: finished the purchase that the last run had begun", kFileName));
}

void PurchaseJournal::completeLeftover(const PurchaseRecord& purchase, const Json& before)
{
    // A file holds what it held before the purchase, or the purchase itself, unless a later save of its store (which
    // held the purchase in memory) has written it since: that save stays.
    const auto laterSave = [&](const char* fileName) -> std::optional<Json> {
        if (!before.is_object() || !before.contains(fileName))
            return std::nullopt;
        Json current = tableToFile_.read(fileName);
        // Say the credits were 100 before and 70 after the purchase. A file with 100, or one that
        // cannot be read, receives the 70. A file with 90 was saved later and keeps its 90.
        if (!current.is_structured() || current == before[fileName])
            return std::nullopt;
        return current;
    };
    PurchaseRecord left = purchase;
    // The credits are not optional in a record, so a later save is put in their place and written
    // back unchanged. The statistics can simply be left out.
    if (auto credits = laterSave(RKCredits::kFileName))
        left.credits = std::move(*credits);
    if (purchase.statistics && laterSave(RKProducts::kFileName))
        left.statistics.reset();
    complete(left);
}

void PurchaseJournal::writeRow(const ProductCount& row)
{
    // Checked before the database is opened, so that none is opened at a path where no file
    // exists.
    if (!files_.exists(RKDB::kFileName, Directory::documents)) {
        console_.print(
            fmt::format("ERROR : {} : {} is gone, and with it the purchase count", kFileName, RKDB::kFileName));
        return;
    }
    engine::db::Database db(files_.pathForFile(RKDB::kFileName, Directory::documents));
    // Sets the count and does not add to it, so repeating the recovery does no harm: a count of 5
    // written twice is still 5.
    const auto outcome =
        db.run("UPDATE \"product\" SET \"purchaseCount\" = ? WHERE \"id\" = ?", {row.purchaseCount, row.id});
    if (!outcome)
        console_.print(fmt::format("ERROR : {} : the purchase count could not be written to {} ({})", kFileName,
                                   RKDB::kFileName, *outcome.error));
}

// Success is judged by reading the table back and comparing it with what was to be written.
bool PurchaseJournal::writeTable(const engine::Json& table, const char* fileName)
{
    tableToFile_.write(table, fileName);
    return tableToFile_.read(fileName) == table;
}

} // namespace rk
