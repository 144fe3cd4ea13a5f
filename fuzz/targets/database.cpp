// The rows of the library's database, as the stores read them back: the settings table, and the products table in
// its current form and in its first. The store makes its table on an empty file, the input fills it with rows of any
// type of value, and a second start of the store reads and changes them.
#include "engine/db/Database.hpp"

#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/core/stores/RKDB.hpp"
#include "rkgamekit/core/stores/RKSettingsDB.hpp"
#include "rkgamekit/services/economy/RKProductsDB.hpp"
#include "support/FuzzSession.hpp"

#include <cstring>

namespace {

using engine::db::Value;

// `count` is no table: it is the number of choices that the entry point hands to `choice`, so it
// must stay last. `products` and `firstProducts` name the same "product" table and differ only in
// the rules that the store is given.
enum class Table { settings, products, firstProducts, count };

// Both starts of the settings store are given these entries, so the second meets names it knows in
// rows that the input may have replaced.
const std::vector<rk::RKSettingsDBEntry> kSettings{{"music", "true"}, {"name", "Ann"}};

/// One value of each of the database's kinds, chosen by a byte.
Value valueFrom(fuzz::Input& input)
{
    switch (input.choice(4)) {
    case 0: return std::monostate{};
    case 1: {
        // Eight bytes, lowest first: 1, 2 and six zeros give 513, and a last byte of 128 or more
        // makes the number negative.
        std::int64_t number = 0;
        for (int shift = 0; shift < 64; shift += 8)
            number |= std::int64_t{input.byte()} << shift;
        return number;
    }
    case 2: {
        // The bits are gathered as an integer and then copied, so infinities, NaN and denormals
        // can come out as well as plain numbers. Six zeros followed by the bytes F0 and 3F give
        // 1.0.
        std::uint64_t bits = 0;
        for (int shift = 0; shift < 64; shift += 8)
            bits |= std::uint64_t{input.byte()} << shift;
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        return number;
    }
    default: return input.piece();
    }
}

/// The names of the table's columns, as the file has them.
std::vector<engine::db::Identifier> columnsOf(engine::db::Database& db, Table table)
{
    // The columns come from the file itself, so one `fill` serves both forms of the products table
    // without a list to keep in step. SQLite answers with no rows for a table that does not exist.
    const auto outcome = table == Table::settings ? db.run("SELECT name FROM pragma_table_info('settings')")
                                                  : db.run("SELECT name FROM pragma_table_info('product')");
    std::vector<engine::db::Identifier> columns;
    for (const auto& row : outcome.rows)
        if (const auto name = row.text("name"))
            columns.emplace_back(*name);
    return columns;
}

void fill(const std::filesystem::path& file, Table table, fuzz::Input& input)
{
    engine::db::Database db(file);
    const auto columns = columnsOf(db, table);
    // Without columns the statement below would still carry its first placeholder and would not
    // parse.
    if (columns.empty())
        return;
    const engine::db::Identifier name(table == Table::settings ? "settings" : "product");
    engine::db::ComposedSql insert;
    // The first placeholder is written here and the loop starts at 1, so their number equals that
    // of the columns: three columns end in "(?, ?, ?)". OR REPLACE lets a row with a repeated key
    // take the place of the earlier one instead of failing.
    insert << "INSERT OR REPLACE INTO " << name << " (" << columns << ") VALUES (?";
    for (std::size_t column = 1; column < columns.size(); ++column)
        insert << ", ?";
    insert << ")";
    // Each row costs one byte first, and a zero ends the filling. After the eighth row no further
    // byte is taken, as the count is tested before the input.
    for (int row = 0; row < 8 && input.byte(); ++row) {
        std::vector<Value> values;
        for (std::size_t column = 0; column < columns.size(); ++column)
            values.push_back(valueFrom(input));
        db.run(insert.sql(), values);
    }
}

void readSettings(fuzz::Session& session, const std::filesystem::path& file, fuzz::Input& input)
{
    {
        // The block closes the store and then its database before `fill` opens the same file by a
        // connection of its own.
        engine::db::Database db(file);
        rk::RKSettingsDB settings({session.engine().runtime, session.engine().console, db}, kSettings);
    }
    fill(file, Table::settings, input);
    engine::db::Database db(file);
    rk::RKSettingsDB settings({session.engine().runtime, session.engine().console, db, true}, kSettings);
    settings.load("music");
    settings.load("name");
    settings.save("name", "Bo");
    // This name is in neither `kSettings` nor a save, so the store has a value for it only if the
    // input wrote such a row.
    settings.load("missing");
}

void readProducts(fuzz::Session& session, Table table, fuzz::Input& input)
{
    rk::LibraryConfig config;
    // The credits must know "gems", since the pack made below grants 10 of them and charges 5.
    config.credits = rk::RKCreditsConfig{{"gems", 50}};
    rk::RKLibrary library(session.engine(), std::move(config));
    const rk::RKDB rkdb(session.engine().files, session.engine().console);
    const rk::ProductsDBRules rules =
        table == Table::products
            ? rk::ProductsDBRules{}
            : rk::ProductsDBRules{.hasBonusAndCount = false, .columnType = "CHAR", .consumablesAreNeverBought = true};
    const rk::RKProductsDBServices services{session.engine().runtime, session.engine().console, library.credits,
                                            library.purchases, rkdb};
    {
        // Only the making of the table is wanted from this first store. It is gone before the rows
        // are written, so the one below has to take them from the file.
        rk::RKProductsDB products(services, rules);
        products.createDB(
            {{"pack", {.purchaseCredits = {{"gems", 10}}, .chargeCredits = rk::CreditList{{"gems", 5}}}}});
    }
    fill(rkdb.path(), table, input);
    rk::RKProductsDB products(services, rules);
    // "other" is never created here, so it turns up only when the input makes a row of that name;
    // "pack" may have been replaced by then.
    for (const char* name : {"pack", "other"}) {
        if (auto product = products.getProduct(name)) {
            products.canBuyProductWithCredits(*product);
            products.quantityChargeCredit(*product, "gems");
            products.purchasedCreditsOfType(*product, "gems");
            static_cast<void>(products.buyProduct(*product));
        }
    }
    // The exit is sent while the store and the library are still in scope, so their handling of it
    // runs on live objects.
    session.engine().sendSystemEvent(engine::SystemEvent::exit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto table = static_cast<Table>(input.choice(static_cast<std::size_t>(Table::count)));
    fuzz::Session session;
    if (table == Table::settings)
        readSettings(session, session.documents() / rk::RKDB::kFileName, input);
    else
        readProducts(session, table, input);
    session.frames(2);
    return 0;
}
