/*
 * Keeps products as rows of a database table and sells them for credits held elsewhere. A lookup
 * tries the products added in this run, then the table, and gives a copy bound to the balances;
 * the calls that take an RKProduct go through productFor, which falls back on the product it was
 * given. A purchase changes the balances in memory, writes the row and the journal inside one
 * transaction, and then completes the files. When a step up to the transaction's end fails, the
 * balances are put back. The rules decide which columns exist and whether purchases are counted.
 */
#include "rkgamekit/services/economy/RKProductsDB.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {

// A list of credits is kept as JSON: [{"name": "coins", "quantity": 10}, ...]. A list with an entry that lacks a name
// or a quantity that is a number is no list at all: a price with a part missing must not make a product cheaper.
void to_json(nlohmann::json& json, const CreditEntry& entry)
{
    // Both inner pairs begin with a text, so the library builds an object from them and not an
    // array of arrays.
    json = {{"name", entry.name}, {"quantity", entry.quantity}};
}

// Both conversions stand in the namespace of CreditEntry, where the JSON library finds them by
// argument-dependent lookup.
void from_json(const nlohmann::json& json, CreditList& list)
{
    list.clear();
    if (!json.is_array())
        throw nlohmann::json::type_error::create(302, "a list of credits is an array", &json);
    for (const nlohmann::json& entry : json) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        const auto quantity = entry.is_object() ? entry.find("quantity") : entry.end();
        // The comparison with end() comes before each dereference, so a missing member is refused
        // without being read. An entry that is not an object has end() for both.
        if (name == entry.end() || !name->is_string() || quantity == entry.end() || !quantity->is_number())
            throw nlohmann::json::type_error::create(302, "a credit has a name and a quantity", &entry);
        list.push_back({name->get<std::string>(), quantity->get<double>()});
    }
}

namespace {

using engine::db::PersistentClass;

/// No price is kept as NULL; a price that cannot be read counts as none, so that the product is not for sale.
template <class T>
struct OptionalList {
    static constexpr engine::db::Sql type = "TEXT";
    static engine::db::Value store(const std::optional<CreditList>& list)
    {
        // NULL and an empty list stay apart: NULL means not for sale, an empty list means free.
        return list ? Serializable<CreditList>::store(*list) : engine::db::Value();
    }
    static std::optional<CreditList> load(const engine::db::Value& value)
    {
        const auto* text = std::get_if<std::string>(&value);
        // With exceptions turned off, broken text parses to a discarded value, which is not an
        // array and so ends as no price.
        const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        // Text can be valid JSON and still no price: [{"name": "coins"}] is an array, but its
        // entry lacks a quantity, so the conversion throws and the product has no price.
        try {
            return json.is_array() ? std::optional(json.get<CreditList>()) : std::nullopt;
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
};

std::vector<PersistentClass<RKProductRow>::Attribute> productAttributes(const ProductsDBRules& rules)
{
    using Table = PersistentClass<RKProductRow>;
    std::vector<Table::Attribute> attributes{
        Table::attribute<Serializable>("purchaseCredits", &RKProductRow::purchaseCredits),
        Table::attribute<Serializable>("extraCredits", &RKProductRow::extraCredits),
        Table::attribute<OptionalList>("chargeCredits", &RKProductRow::chargeCredits),
        Table::attribute("consumable", &RKProductRow::consumable),
        Table::attribute("name", &RKProductRow::name),
        Table::attribute("purchaseCount", &RKProductRow::purchaseCount)};
    // Without these columns the two fields of a loaded row keep their defaults, and buyProduct
    // leaves the count alone.
    if (!rules.hasBonusAndCount)
        std::erase_if(attributes, [](const Table::Attribute& attribute) {
            return attribute.column == engine::db::Identifier("extraCredits") ||
                   attribute.column == engine::db::Identifier("purchaseCount");
        });
    // The rules' type replaces the one an attribute came with, the TEXT of OptionalList included;
    // the count keeps its own.
    for (Table::Attribute& attribute : attributes)
        if (attribute.column != engine::db::Identifier("purchaseCount"))
            attribute.type = rules.columnType;
    return attributes;
}

} // namespace

// The product points at the balances and does not own them, so they must outlive it. No id means
// that it has no row in the table.
RKProductsDB::Product::Product(const RKCredits& credits, RKProductRow row, std::optional<std::int64_t> id,
                               const ProductsDBRules& rules)
    : credits_(&credits), row_(std::move(row)), id_(id), consumablesAreNeverBought_(rules.consumablesAreNeverBought)
{}

bool RKProductsDB::Product::alreadyBoughtProduct() const
{
    // Under this rule a consumable can be offered again even while the player still holds what it
    // granted.
    if (consumablesAreNeverBought_ && row_.consumable)
        return false;
    return std::ranges::all_of(row_.purchaseCredits,
                               [this](const CreditEntry& entry) { return credits_->getCredits(entry.name) != 0; });
}

double RKProductsDB::Product::purchasedCreditsOfType(std::string_view credit) const
{
    // The bonus is only a fallback: with 10 coins granted and 5 as bonus the answer is 10, though
    // a purchase adds 15.
    return quantityOf(row_.purchaseCredits, credit).value_or(quantityOf(row_.extraCredits, credit).value_or(0));
}

double RKProductsDB::Product::chargedCreditsOfType(std::string_view credit) const
{
    return quantityChargeCredit(credit).value_or(0);
}

bool RKProductsDB::Product::hasEnoughChargedCredits() const
{
    // A missing price fails here, while an empty one passes.
    return row_.chargeCredits && std::ranges::all_of(*row_.chargeCredits, [this](const CreditEntry& entry) {
               return credits_->getCredits(entry.name) >= entry.quantity;
           });
}

bool RKProductsDB::Product::canBuyProductWithCredits() const
{
    return (row_.consumable || !alreadyBoughtProduct()) && hasEnoughChargedCredits();
}

std::optional<double> RKProductsDB::Product::quantityChargeCredit(std::string_view credit) const
{
    return row_.chargeCredits ? quantityOf(*row_.chargeCredits, credit) : std::nullopt;
}

// The table works through db_, which therefore has to be opened first.
RKProductsDB::RKProductsDB(RKProductsDBServices services, ProductsDBRules rules)
    : services_(services), rules_(rules), db_(services.rkdb.path()), table_(db_, kTableName, productAttributes(rules))
{
    // Without its table the store knows no product; the shop goes on with what it is given.
    if (!db_.isOpen())
        services_.console.print(unusableDatabaseText("RKProductsDB", "opened", db_));
    else if (!table_.createTable())
        services_.console.print(unusableDatabaseText("RKProductsDB", "read", db_));
    exitListener_ = closeOnExit(services_.runtime, db_);
}

std::optional<RKProductsDB::Product> RKProductsDB::getProduct(std::string_view name) const
{
    if (name.empty())
        return std::nullopt;
    // A product added in this run hides a stored row of the same name.
    if (const auto added = addedProducts_.find(name); added != addedProducts_.end())
        return added->second;
    const auto stored = table_.findBy("name", std::string(name));
    if (!stored)
        return std::nullopt;
    // The caller gets a copy of the row as it is now; a purchase made through another copy does
    // not show in it.
    return Product(services_.credits, stored->record, stored->id, rules_);
}

const RKProductsDB::Product& RKProductsDB::addNewProduct(const RKProductRow& record)
{
    // A second product of the same name replaces the first, and its count with it.
    return addedProducts_.insert_or_assign(record.name, addProductFunctions(record)).first->second;
}

void RKProductsDB::createDB(const std::map<std::string, RKProductRow, std::less<>>& catalogue)
{
    // The key becomes the row's name, and counting starts at 0 whatever the entry says.
    for (const auto& [name, entry] : catalogue) {
        RKProductRow row = entry;
        row.name = name;
        row.purchaseCount = 0;
        table_.create(row);
    }
}

bool RKProductsDB::buyProduct(Product& product)
{
    // The count goes up in this copy only. The caller's product takes it over once the purchase
    // stands, so a refusal leaves that product unchanged.
    RKProductRow row = product.row_;
    if (rules_.hasBonusAndCount)
        ++row.purchaseCount;
    // A product without an id may be one added in this run, whose count lives in the map instead
    // of a row.
    const auto added = product.id_ ? addedProducts_.end() : addedProducts_.find(row.name);
    // Where purchases are counted, a product with neither a row nor an entry in the map is refused
    // before any balance changes. Where they are not, it can be bought without a count.
    if (rules_.hasBonusAndCount && !product.id_ && added == addedProducts_.end())
        return refuse(product, db_.isOpen() ? "it has no row to count it in" : "the database is closed");

    // The copy is taken before charging, and the record after granting. With 50 coins and a price
    // of 30, before holds 50 and the record 20.
    engine::Json before = services_.credits.balances();
    charge(product);
    grant(product);
    PurchaseRecord purchase{.credits = services_.credits.balances()};
    // The journal carries the new count as well as the id, so finishing a purchase twice would set
    // the same count and not add to it.
    if (product.id_ && rules_.hasBonusAndCount)
        purchase.row = ProductCount{*product.id_, row.purchaseCount};

    // The row is written first, in a transaction that the journal's commit closes: the database refuses before
    // anything is charged, and the journal holds the count from then on.
    std::optional<std::string> failure;
    // Remembers that the journal was written, as the transaction can still fail after the lambda
    // has answered true.
    bool journaled = false;
    const auto commit = [&] {
        // A failed save skips the journal, so nothing is left behind for the next start to finish.
        if (product.id_ && !table_.save({*product.id_, row}))
            failure = "its row could not be written";
        else
            failure = services_.purchases.commit(purchase);
        journaled = !failure;
        return journaled;
    };
    // Without a row there is nothing to write in the database, and the journal's commit alone
    // decides.
    if (product.id_ ? !db_.transaction(commit) : !commit()) {
        services_.credits.restoreBalances(std::move(before));
        // The journal must go when the database refused after it was written; otherwise the next
        // start would finish a purchase that the player was told had failed.
        if (journaled)
            services_.purchases.drop();
        // When the lambda noted no failure, the refusal came from the transaction itself, and the
        // database's own text explains it.
        return refuse(product, failure.value_or(db_.errorText()));
    }
    // The product at hand is a copy of the map's entry, so the entry needs the new count too, or
    // the next lookup would give the old one.
    if (added != addedProducts_.end())
        added->second.row_.purchaseCount = row.purchaseCount;
    product.row_ = std::move(row);
    services_.purchases.complete(purchase);
    return true;
}

void RKProductsDB::purchaseCreditsForProduct(const Product& product)
{
    // Nothing is charged or counted here, and with only the credits file to write no journal is
    // needed.
    grant(product);
    services_.credits.saveCredits();
}

void RKProductsDB::chargeCreditsForProduct(const Product& product)
{
    charge(product);
    services_.credits.saveCredits();
}

void RKProductsDB::charge(const Product& product)
{
    // A product without a price costs nothing here. The balances change in memory only, so that
    // buyProduct can still restore them.
    for (const auto& [name, quantity] : product.row().chargeCredits.value_or(CreditList()))
        services_.credits.removeCredits(name, quantity, SaveMode::noSave);
}

void RKProductsDB::grant(const Product& product)
{
    // A credit named in both lists is added twice: 10 coins and a bonus of 5 raise the balance by
    // 15.
    for (const CreditList* list : {&product.row().purchaseCredits, &product.row().extraCredits})
        for (const auto& [name, quantity] : *list)
            services_.credits.addCredits(name, quantity, SaveMode::noSave);
}

// Answers false so that buyProduct can print the reason and return in one step.
bool RKProductsDB::refuse(const Product& product, std::string_view reason) const
{
    services_.console.print(
        fmt::format("ERROR : RKProductsDB : buyProduct - \"{}\" was not bought: {}", product.row().name, reason));
    return false;
}

RKProductsDB::Product RKProductsDB::productFor(const RKProduct& product) const
{
    // What the store knows under that name wins over the lists passed in: if the caller's product
    // costs 5 coins and the row says 8, the purchase charges 8.
    if (auto known = getProduct(product.name))
        return std::move(*known);
    return Product(services_.credits,
                   {.purchaseCredits = product.purchaseCredits,
                    .extraCredits = product.extraCredits,
                    .chargeCredits = product.chargeCredits,
                    .consumable = product.consumable,
                    .name = product.name},
                   std::nullopt, rules_);
}

bool RKProductsDB::alreadyBoughtProduct(const RKProduct& product) const
{
    return productFor(product).alreadyBoughtProduct();
}

bool RKProductsDB::hasEnoughChargedCredits(const RKProduct& product) const
{
    return productFor(product).hasEnoughChargedCredits();
}

bool RKProductsDB::buyProduct(const RKProduct& product)
{
    // The purchase updates this local copy, which is then dropped; a new count lasts in the row or
    // in the map's entry.
    Product known = productFor(product);
    return buyProduct(known);
}

void RKProductsDB::purchaseCreditsForProduct(const RKProduct& product)
{
    purchaseCreditsForProduct(productFor(product));
}

} // namespace rk
