// The scenes and parts that the game itself never opens.
#include "game/Screens/BulletsIndicator.hpp"
#include "game/Screens/ContentPreGame/ContentPreGameProductCell.hpp"
#include "game/Screens/ContentTutorial/ScreenTutorial.hpp"
#include "game/Screens/CreditButton.hpp"
#include "game/Screens/ScreenGame/GameBackground.hpp"
#include "game/Screens/ScreenGame/ScreenGame.hpp"
#include "game/Screens/ScreenLevelSelection/ContentLevelSelection.hpp"
#include "support/PlayerTest.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using SpareScreensTest = test::PlayerTest;

TEST_F(SpareScreensTest, TheTitleAndTheSelectionAlsoStandInScenesOfTheirOwn)
{
    startLevel(1, 1);
    lib().notifications.notify(kReplay);
    lib().notifications.notify(kExitGame);
    wait(1000);
    EXPECT_THAT(hits("Game"), ElementsAre("Replay Count <5"));
    EXPECT_THAT(player().texts(), Contains("0/135"));

    engine().scenes.gotoScene(homeScreenModule);
    player().press("btSettings");
    wait(1500);
    EXPECT_THAT(player().texts(), Contains("Music"));
}

TEST_F(SpareScreensTest, AMenuPausesResumesAndStopsOnNamesThatItsCallerGives)
{
    using State = rk::RKGameObject::State;
    constexpr rk::GameObjectNotifications kNames{{{"kMenuPause"}}, {{"kMenuResume"}}, {{"kMenuStop"}}};
    player();
    Background& sea = dynamic_cast<ScreenGame&>(*engine().scenes.currentScene()).background();
    rk::RKContentStack& stack = sea.surfaceContentStack();
    const std::function<void()> pushes[] = {
        [&] { stack.pushContentAndStart(homeContentModule, {.background = sea, .gameObjectNotifications = kNames}); },
        [&] {
            stack.pushContentAndStart(settingsContentModule, {.background = sea, .gameObjectNotifications = kNames});
        },
        [&] {
            stack.pushContentAndStart(levelSelectionContentModule,
                                      {.background = sea, .disableAnimation = true, .gameObjectNotifications = kNames});
        },
    };

    for (const auto& push : pushes) {
        push();
        const rk::RKContent& menu = *stack.contents().back();
        lib().notifications.notify(*kNames.pause);
        EXPECT_EQ(menu.gameObject_state(), State::kStatePaused) << menu.modulePath();
        lib().notifications.notify(*kNames.resume);
        EXPECT_EQ(menu.gameObject_state(), State::kStateAlive) << menu.modulePath();
        lib().notifications.notify(*kNames.stop);
        EXPECT_EQ(menu.gameObject_state(), State::kStateDead) << menu.modulePath();
        stack.popAllContents();
    }
}

TEST_F(SpareScreensTest, TheTutorialOverlayLeafsThroughTheDefaultSheetsPages)
{
    const rk::ImageDescriptor picture = kGeneralSheet.frame("bt_back_pressed");
    lib().style.configureDefaultStyleSheet({.text = {{{3, magical(12)}}},
                                            .background = {{{2, {.color = engine::kWhite}}}},
                                            .header = {{{1, {.image = picture, .text = 3}}}},
                                            .box = {{{1, cardBox()}}},
                                            .tutorial = {picture, picture}});
    engine().scenes.showOverlay(tutorialScreenModule);
    tap({10, 10});
    EXPECT_THAT(player().texts(), testing::IsSupersetOf({"TUTORIAL", "2/2"}));

    tap({10, 10});
    wait(500);
    EXPECT_THAT(player().texts(), ElementsAre());
    EXPECT_EQ(savedSettings()["didShowTutorial"], true);
}

TEST_F(SpareScreensTest, AProductCellBuysAndRefundsAndACreditButtonFollowsPurchases)
{
    rk::LibraryConfig shop = libraryConfig({});
    shop.credits = {{"kCreditSoftCurrency", 50}};
    shop.products = {
        {"hint",
         {.name = "hint", .chargeCredits = {{{"kCreditSoftCurrency", 20}}}, .purchaseCredits = {{"kHint", 1}}}}};
    rk::RKLibrary library(engine(), shop);
    auto& cell = stage().add<ContentPreGameProductCell>(library, ProductCellParams{"hint", "product_hint"});
    auto& balance = stage().add<CreditButton>(
        library, CreditButtonParams{{.style = buttonOn(kGeneralSheet, "bt_back"), .x = 250}, "kCreditSoftCurrency"});
    cell.setPosition({100, 100});
    cell.gameObject_start();
    balance.gameObject_start();

    tap({100, 120});
    EXPECT_EQ(balance.button().getLabel(), "30");
    tap({100, 120});
    cell.setLocked(true);
    tap({100, 120});
    EXPECT_EQ(library.credits.getCredits("kCreditSoftCurrency"), 50);
}

TEST_F(SpareScreensTest, BulletsSpreadOverTheirWidthAndAreOnUpToTheIndex)
{
    const auto sheet = lib().sheets.newImageSheet(kGeneralSheet.imageSheet, kGeneralSheet.sheetInfo).imageSheet;
    const auto bullet = [&](int) { return lib().sheets.newSprite(sheet, {{"on", {1}}, {"off", {2}}}); };
    BulletsIndicator indicator({.bulletsCount = 3, .bulletForIndex = bullet, .bulletOffset = {.x = 1, .width = 100}});
    indicator.setIndex(2);

    std::vector<std::pair<double, std::string>> seen;
    for (const engine::Sprite* each : indicator.bullets())
        seen.emplace_back(drive::centerOf(*each).x, each->sequence());
    EXPECT_THAT(seen, ElementsAre(std::pair(-50, "on"), std::pair(0, "on"), std::pair(50, "off")));
    EXPECT_EQ(GameBackground(lib()).contentBounds(), (engine::Bounds{-32, -44, 352, 524}));
}

} // namespace
} // namespace game
