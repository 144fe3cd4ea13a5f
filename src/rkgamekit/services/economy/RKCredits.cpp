/*
 * Keeps the balances as one JSON object in memory, which reads and changes go through and which a
 * save writes out whole. The constructor loads it, fills in the configured names and arranges a
 * save for when the app leaves. A change made with noSave stays in memory until a later save.
 */
#include "rkgamekit/services/economy/RKCredits.hpp"

#include "rkgamekit/core/stores/RKTableToFile.hpp"

namespace rk {

namespace json = engine::json;

RKCredits::RKCredits(engine::Runtime& runtime, engine::Console& console, RKTableToFile& tableToFile,
                     std::optional<RKCreditsConfig> config)
    : console_(console), tableToFile_(tableToFile), config_(std::move(config)),
      balances_(json::asObject(tableToFile.read(kFileName))),
      systemListener_(saveOnLeaving(runtime, [this] { saveCredits(); }))
{
    init();
}

void RKCredits::init()
{
    if (!config_) {
        console_.print("WARNING : RKCredits : init - RKCreditsConfig not found!");
        return;
    }
    // A stored 0 counts as present: with coins configured at 100 and saved at 0, the player keeps
    // 0.
    for (const auto& [name, balance] : *config_)
        if (!balanceOf(name))
            setCredits(name, balance, SaveMode::noSave);
    saveCredits();
}

double RKCredits::getCredits(std::string_view name) const
{
    return balanceOf(name).value_or(0);
}

void RKCredits::setCredits(std::string_view name, double value, SaveMode mode)
{
    balances_[std::string(name)] = value;
    if (mode == SaveMode::save)
        saveCredits();
}

double RKCredits::addCredits(std::string_view name, double quantity, SaveMode mode)
{
    const double balance = getCredits(name) + quantity;
    setCredits(name, balance, mode);
    return balance;
}

double RKCredits::removeCredits(std::string_view name, double quantity, SaveMode mode)
{
    return addCredits(name, -quantity, mode);
}

void RKCredits::saveCredits()
{
    tableToFile_.write(balances_, kFileName);
}

std::optional<double> RKCredits::balanceOf(std::string_view name) const
{
    const engine::Json& stored = json::field(balances_, name);
    // A balance may be stored as text that holds a number: "25" reads as 25, and adding 5 then
    // stores the plain number 30.
    if (const auto text = json::asString(stored))
        return json::asNumber(json::parse(*text));
    return json::asNumber(stored);
}

} // namespace rk
