// Items that the player improves level by level with credits. An upgradable is one product that can be bought again
// and again, whose purchase count is the item's progress: its level is the count plus one, and each upgrade buys the
// product through the shop at the price of the next level. The item's configuration gives each level its price, per
// price option, and its info.
#pragma once

#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/services/economy/RKProducts.hpp"
#include "rkgamekit/services/economy/RKShop.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

class RKUpgradable;

/// From credit name to quantity.
using UpgradePrice = std::map<std::string, double>;
/// From price option to price, or a function of the upgradable and the option.
using UpgradePrices = std::variant<std::map<std::string, UpgradePrice>,
                                   std::function<UpgradePrice(const RKUpgradable&, const std::string&)>>;
/// A record of the game's, or a function of the upgradable that gives it.
using UpgradeInfo = std::variant<engine::Json, std::function<engine::Json(const RKUpgradable&)>>;

struct UpgradableLevel {
    std::optional<UpgradeInfo> info;
    std::optional<UpgradePrices> chargeCredits;
};

struct UpgradableConfiguration {
    /// Level 1 first.
    std::vector<UpgradableLevel> levels;
    /// The number of levels, unless given.
    std::optional<int> maxLevel;
    /// For every level, in the place of each level's own.
    std::optional<UpgradeInfo> info;
    std::optional<UpgradePrices> chargeCredits;
};

/// Posted with the upgradable after each upgrade that the shop sold.
inline constexpr Notification<void(RKUpgradable&)> didUpgradeNotification{"kRKUpgradableDidUpgradeNotification"};

struct UpgradableServices {
    RKProducts& products;
    RKShop& shop;
    RKNotification& notifications;
};

class RKUpgradable : public engine::Tracked {
public:
    /// Two upgradables of one name share their product's count.
    RKUpgradable(UpgradableServices services, std::string name, UpgradableConfiguration configuration);

    const std::string& name() const { return product_.name; }
    const UpgradableConfiguration& configuration() const { return configuration_; }
    /// Its `chargeCredits` is the price of the next level last asked for.
    const RKProduct& product() const { return product_; }

    int getLevel() const { return services_.products.getPurchaseCount(product_) + 1; }
    int getMaxLevel() const { return maxLevel_; }
    void resetLevel() { services_.products.resetPurchaseCount(product_); }

    /// Nothing above the top level; an empty record for a level without info.
    std::optional<engine::Json> getInfoForLevel(int level) const;
    std::optional<engine::Json> getLevelInfo() const { return getInfoForLevel(getLevel()); }
    std::optional<engine::Json> getNextLevelInfo() const { return getInfoForLevel(getLevel() + 1); }
    /// Empty above the top level. A price that has no entry for the option is a programming error.
    UpgradePrice getPriceForLevel(int level, const std::string& option) const;
    UpgradePrice getNextLevelPrice(const std::string& option) const { return getPriceForLevel(getLevel() + 1, option); }

    /// False at the top level; otherwise whether the player holds the next level's price.
    bool canUpgradeWithCurrency(const std::string& option);
    /// False at the top level. Otherwise the shop buys the next level, or tells the player that the credits do not
    /// suffice; either way the answer is true.
    bool upgrade(const std::string& option);

private:
    bool priceNextLevel(const std::string& option);

    UpgradableServices services_;
    UpgradableConfiguration configuration_;
    int maxLevel_;
    RKProduct product_;
    engine::Connection shopDidBuyNotificationListener_;
};

/// An item whose levels are products of their own; its level is the highest one that was bought.
struct UpgradableItem {
    /// Level 1 first: each names its product under "product", beside the game's own fields.
    std::vector<engine::Json> levels;
};

struct UpgradableItemLevel {
    /// The item itself.
    const UpgradableItem* name = nullptr;
    /// A copy of the level's record.
    engine::Json record;
    int currentLevel = 0;
    int maxLevel = 0;
};

/// The current level and the number of levels; nothing for no item.
std::optional<std::pair<int, int>> getCurrentLevelForItem(const RKProducts& products, const UpgradableItem* item);
std::optional<UpgradableItemLevel> getItemLevel(const UpgradableItem* item, int level);
std::optional<UpgradableItemLevel> getItem(const RKProducts& products, const UpgradableItem* item);

} // namespace rk
