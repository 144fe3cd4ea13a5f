/*
 * Works out levels, prices and info for two kinds of item. An `RKUpgradable` derives its level
 * from one product's purchase count, and writes the next price into that product before the store
 * or the shop sees it. A completed purchase comes back as the shop's notification, which the
 * upgradable passes on as its own. The free functions serve items with a separate product per
 * level, and find the level by looking at which products are bought.
 */
#include "rkgamekit/services/economy/RKUpgradables.hpp"

#include "engine/base/Error.hpp"
#include "engine/base/Json.hpp"

namespace rk {

// `maxLevel_` is computed from the `configuration_` member, since the parameter has been moved
// from; this relies on `configuration_` being declared first. The product is consumable so that
// the shop will sell it again.
RKUpgradable::RKUpgradable(UpgradableServices services, std::string name, UpgradableConfiguration configuration)
    : services_(services), configuration_(std::move(configuration)),
      maxLevel_(configuration_.maxLevel.value_or(static_cast<int>(configuration_.levels.size()))),
      product_{.name = std::move(name), .consumable = true}
{
    shopDidBuyNotificationListener_ =
        services_.notifications.registerListener(kNotificationDidBuy, *this, [this](const RKProduct& bought) {
            // The shop announces every product it sells, so others are filtered out by name.
            if (bought.name == product_.name)
                services_.notifications.notify(didUpgradeNotification, *this);
        });
}

std::optional<engine::Json> RKUpgradable::getInfoForLevel(int level) const
{
    if (level > maxLevel_)
        return std::nullopt;
    // Level 1 is at index 0. With three levels and a `maxLevel` of 5, levels 4 and 5 have no entry
    // here and depend on the shared info.
    const UpgradableLevel* own = level >= 1 && level <= static_cast<int>(configuration_.levels.size())
                                     ? &configuration_.levels[level - 1]
                                     : nullptr;
    const std::optional<UpgradeInfo>& info = configuration_.info ? configuration_.info : own ? own->info : std::nullopt;
    if (!info)
        return engine::Json::object();
    if (const auto* record = std::get_if<engine::Json>(&*info))
        return *record;
    // The function is given the upgradable but not the level that was asked for.
    return std::get<1>(*info)(*this);
}

UpgradePrice RKUpgradable::getPriceForLevel(int level, const std::string& option) const
{
    if (level > maxLevel_)
        return {};
    const UpgradableLevel* own = level >= 1 && level <= static_cast<int>(configuration_.levels.size())
                                     ? &configuration_.levels[level - 1]
                                     : nullptr;
    const std::optional<UpgradePrices>& prices = configuration_.chargeCredits ? configuration_.chargeCredits
                                                 : own                        ? own->chargeCredits
                                                                              : std::nullopt;
    if (!prices)
        return {};
    if (const auto* function = std::get_if<1>(&*prices))
        return (*function)(*this, option);
    const auto& byOption = std::get<0>(*prices);
    const auto price = byOption.find(option);
    if (price == byOption.end())
        throw engine::Error("ERROR : RKUpgradables : getPriceForLevel - level " + std::to_string(level) + " of " +
                            product_.name + " has no price for \"" + option + "\"");
    return price->second;
}

// Must run before the product is checked or bought, because it replaces the price left by the last
// call, perhaps for another option. With a count of 2 the level is 3 and the next is 4; if the top
// level is 3, it answers false and leaves the old price. A level without prices gives an empty
// list, not an absent one.
bool RKUpgradable::priceNextLevel(const std::string& option)
{
    const int next = getLevel() + 1;
    if (next > maxLevel_)
        return false;
    CreditList price;
    for (const auto& [credit, quantity] : getPriceForLevel(next, option))
        price.push_back({credit, quantity});
    product_.chargeCredits = std::move(price);
    return true;
}

bool RKUpgradable::canUpgradeWithCurrency(const std::string& option)
{
    return priceNextLevel(option) && services_.products.canBuyProductWithCredits(product_);
}

bool RKUpgradable::upgrade(const std::string& option)
{
    if (!priceNextLevel(option))
        return false;
    services_.shop.buy(&product_);
    return true;
}

std::optional<std::pair<int, int>> getCurrentLevelForItem(const RKProducts& products, const UpgradableItem* item)
{
    if (!item)
        return std::nullopt;
    const int count = static_cast<int>(item->levels.size());
    // Searching from the top means gaps do not matter: with levels 1 and 3 of 4 bought, the result
    // is (3, 4). With none bought the level is 1, even for an item that has no levels, which gives
    // (1, 0).
    for (int level = count; level >= 1; --level) {
        const auto name = engine::json::stringAt(item->levels[level - 1], "product");
        const RKProduct* product = name && products.hasCatalogue() ? products.getProduct(*name) : nullptr;
        if (product && products.alreadyBoughtProduct(*product))
            return std::pair(level, count);
    }
    return std::pair(1, count);
}

std::optional<UpgradableItemLevel> getItemLevel(const UpgradableItem* item, int level)
{
    if (!item)
        return std::nullopt;
    const int count = static_cast<int>(item->levels.size());
    const engine::Json record = level >= 1 && level <= count ? item->levels[level - 1] : engine::Json::object();
    // The level is kept as given even when it is out of range; just the record is then empty.
    // `name` points at the caller's item, which must outlive the result.
    return UpgradableItemLevel{.name = item, .record = record, .currentLevel = level, .maxLevel = count};
}

std::optional<UpgradableItemLevel> getItem(const RKProducts& products, const UpgradableItem* item)
{
    const auto current = getCurrentLevelForItem(products, item);
    return current ? getItemLevel(item, current->first) : std::nullopt;
}

} // namespace rk
