/*
 * Checks buying the levels of an upgradable through the shop, and reading an item's level from the
 * products bought for it. Most tests build an upgradable from the fixture, spend from a balance
 * that starts at 10 coins, and compare the level, the balance and the levels that the listener
 * collected. The level has to outlive the app, so it is read back after shutDown through a second
 * upgradable of the same name. The last test needs no upgradable and works from the product store
 * alone.
 */
#include "rkgamekit/services/economy/RKUpgradables.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/services/economy/EconomyTest.hpp"

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RKUpgradablesTest : EconomyTest {
    RKUpgradable make(UpgradableConfiguration configuration, std::string name = "engine")
    {
        return RKUpgradable({lib().products, lib().shop, lib().notifications}, std::move(name),
                            std::move(configuration));
    }

    /// Level 2 costs 3 coins, level 3 costs 4, or one gem on the "gems" option.
    UpgradableConfiguration threeLevels()
    {
        using Prices = std::map<std::string, UpgradePrice>;
        // The first level has no price, because an item starts there and only the steps after it
        // are paid for.
        return {.levels = {{.info = engine::Json{{"speed", 1}}},
                           {.info = engine::Json{{"speed", 2}}, .chargeCredits = Prices{{"coins", {{"coin", 3}}}}},
                           {.info = engine::Json{{"speed", 4}},
                            .chargeCredits = Prices{{"coins", {{"coin", 4}}}, {"gems", {{"gem", 1}}}}}}};
    }

    std::vector<int> upgraded;
    // Declared after upgraded, so it is destroyed before the vector that its callback fills. It is
    // registered once, while the fixture is built, and no test registers it again after shutDown.
    engine::Subscription listener = lib().notifications.registerListener(
        didUpgradeNotification, [this](RKUpgradable& item) { upgraded.push_back(item.getLevel()); });
};

TEST_F(RKUpgradablesTest, EachUpgradeBuysTheNextLevelAndTheLevelOutlivesTheApp)
{
    RKUpgradable item = make(threeLevels());
    EXPECT_EQ(item.getLevel(), 1);
    EXPECT_EQ(item.getMaxLevel(), 3);
    EXPECT_EQ(item.getNextLevelInfo(), engine::Json({{"speed", 2}}));

    EXPECT_TRUE(item.upgrade("coins"));
    EXPECT_TRUE(item.upgrade("coins"));

    EXPECT_EQ(item.getLevel(), 3);
    // The two steps cost 3 and 4, so 7 of the 10 coins are gone.
    EXPECT_EQ(balance("coin"), 3);
    EXPECT_THAT(upgraded, ElementsAre(2, 3));
    shutDown();
    EXPECT_EQ(make(threeLevels()).getLevel(), 3);
}

TEST_F(RKUpgradablesTest, AnUpgradeThatCannotBeSavedLeavesTheLevelAndIsNotAnnounced)
{
    RKUpgradable item = make(threeLevels());
    failEveryWrite();

    // True does not mean that the level rose. The result of the purchase could not be kept, so
    // level, coins and listener must all stay as they were.
    EXPECT_TRUE(item.upgrade("coins"));

    EXPECT_EQ(item.getLevel(), 1);
    EXPECT_EQ(balance("coin"), 10);
    EXPECT_THAT(upgraded, IsEmpty());
}

TEST_F(RKUpgradablesTest, AtTheTopNothingIsChargedAndThereIsNoNextLevel)
{
    RKUpgradable item = make(threeLevels());
    item.upgrade("coins");
    item.upgrade("coins");

    EXPECT_FALSE(item.canUpgradeWithCurrency("coins"));
    EXPECT_FALSE(item.upgrade("coins"));
    EXPECT_EQ(balance("coin"), 3);
    EXPECT_EQ(item.getNextLevelInfo(), std::nullopt);
    EXPECT_THAT(item.getNextLevelPrice("coins"), IsEmpty());
    EXPECT_EQ(item.getLevelInfo(), engine::Json({{"speed", 4}}));

    item.resetLevel();
    EXPECT_EQ(item.getLevel(), 1);
}

TEST_F(RKUpgradablesTest, AnUpgradeThatTheCreditsDoNotCoverIsRefusedByTheShop)
{
    RKUpgradable item = make(threeLevels());
    item.upgrade("coins");

    EXPECT_FALSE(item.canUpgradeWithCurrency("gems"));
    // The shop refuses and shows its alert, yet the call returns true, so a caller has to look at
    // the level to learn whether the step was bought.
    EXPECT_TRUE(item.upgrade("gems"));

    EXPECT_EQ(item.getLevel(), 2);
    EXPECT_THAT(upgraded, ElementsAre(2));
    EXPECT_EQ(alert(), "Oops! | Not enough credits to make purchase. [OK]");
    // Level 2 is sold for coins alone, and asking for an option that a level lacks is an error,
    // not an empty price.
    EXPECT_THROW(item.getPriceForLevel(2, "gems"), engine::Error);
}

TEST_F(RKUpgradablesTest, SharedPricesAndInfoComeBeforeEachLevelsOwn)
{
    UpgradableConfiguration configuration = threeLevels();
    // Goes past the three listed levels, so levels 4 and 5 exist only through the shared functions
    // below.
    configuration.maxLevel = 5;
    configuration.chargeCredits = [](const RKUpgradable& item, const std::string& option) {
        return UpgradePrice{{option, item.getLevel()}};
    };
    configuration.info = [](const RKUpgradable& item) { return engine::Json{{"of", item.name()}}; };
    RKUpgradable item = make(configuration);

    // The shared function prices by the item's current level, not by the level asked about: at
    // level 1, even level 3 costs 1.
    EXPECT_EQ(item.getPriceForLevel(3, "coin"), (UpgradePrice{{"coin", 1}}));
    EXPECT_EQ(item.getInfoForLevel(5), engine::Json({{"of", "engine"}}));
    EXPECT_EQ(item.getInfoForLevel(6), std::nullopt);
    item.upgrade("coin");
    EXPECT_EQ(balance("coin"), 9);
    EXPECT_EQ(item.getNextLevelPrice("coin"), (UpgradePrice{{"coin", 2}}));
}

TEST_F(RKUpgradablesTest, AnUpgradableThatNobodyKeepsAnnouncesNothing)
{
    {
        RKUpgradable gone = make(threeLevels(), "wings");
    }
    // Bears the name of the one destroyed above, so an announcement from that one would show up as
    // a second entry in upgraded.
    RKUpgradable item = make(threeLevels(), "wings");
    item.upgrade("coins");

    EXPECT_EQ(item.getLevel(), 2);
    EXPECT_THAT(upgraded, ElementsAre(2));
}

TEST_F(RKUpgradablesTest, AnItemIsAtTheHighestLevelWhoseProductWasBought)
{
    const UpgradableItem item{{{{"product", "hints"}, {"power", 1}}, {{"product", "tip"}}, {{"product", "skin"}}}};
    EXPECT_EQ(getCurrentLevelForItem(lib().products, &item), std::pair(1, 3));
    EXPECT_EQ(getCurrentLevelForItem(lib().products, nullptr), std::nullopt);

    lib().shop.buy(&product("skin"));

    // The highest bought entry decides: skin is the third, so the level is 3 although tip was not
    // bought.
    EXPECT_EQ(getCurrentLevelForItem(lib().products, &item), std::pair(3, 3));
    const auto level = getItem(lib().products, &item);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, &item);
    EXPECT_EQ(level->record, engine::Json({{"product", "skin"}}));
    EXPECT_EQ(level->currentLevel, 3);
    EXPECT_EQ(level->maxLevel, 3);
    EXPECT_EQ(getItemLevel(&item, 1)->record["power"], 1);
}

} // namespace
} // namespace rk
