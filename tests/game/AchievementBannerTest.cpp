// The achievement banner in the game's own look, over the title screen.
#include "game/GeneralStylesheet.hpp"
#include "rkgamekit/services/achievements/RKAchievementsDisplay.hpp"
#include "support/GameTest.hpp"
#include "support/Screenshot.hpp"

namespace test {
namespace {

using engine::Color;

// The offsets below count from the banner's middle. Its left edge is at -145, so texts at -44
// begin 101 in from it, to the right of the picture centred on -92.
constexpr double kBannerWidth = 290;
constexpr double kBannerHeight = 96;
/// Where the texts begin, beside the picture.
constexpr double kTextsLeft = -44;
/// From the screen's top edge to the middle of a banner that shows.
constexpr double kBannerShownAt = 62;

// Puts up its own achievements manager and a display for it. The two are made apart and meet only
// in the services that both are given, among them lib().achievementsManager.
class AchievementBannerTest : public GameTest {
protected:
    rk::RKAchievementsDisplay& bannerDisplay()
    {
        // Starts the game first, so that the title screen is there for the panel to lie over.
        app();
        // A single achievement, which one "tunes" event with a value of 1 completes.
        manager_.emplace(rk::AchievementsServices{engine().runtime, lib().tableToFile, lib().settings, lib().analytics,
                                                  lib().achievementsManager},
                         rk::AchievementsManagerConfig{
                             .achievements = {{.achievementID = "firstTune",
                                               .conditions = rk::AchievementConditions{{"tunes", {.value = 1}}},
                                               .info = {.titleLabel = "First tune!",
                                                        .descriptionLabel = "Play a tune to the end",
                                                        .image = kWinSheet.frame("star_big_on")}}},
                             .achievementsBufferSize = 1});
        // Coordinates grow downwards. At top - 96 the banner's lower edge is 48 above the screen,
        // so it rests out of sight; at top + 62 its upper edge is 14 below the screen's top.
        const double top = lib().screen.screenTop;
        return engine().stage.panels.add<rk::RKAchievementsDisplay>(
            rk::AchievementsDisplayServices{engine().runtime, lib().style, lib().tweens, lib().screen,
                                            lib().achievementsManager},
            rk::AchievementsDisplayOptions{
                .notificationY = top - kBannerHeight,
                .boxStyle = game::cardBox(),
                .boxWidth = kBannerWidth,
                .boxHeight = kBannerHeight,
                .titleStyle = game::magical(22),
                .titleXOffset = kTextsLeft,
                .titleYOffset = -13,
                .titleAnchorX = 0,
                .descriptionStyle = game::magical(13, Color::fromBytes(255, 255, 255)),
                .descriptionXOffset = kTextsLeft,
                .descriptionYOffset = 15,
                .descriptionAnchorX = 0,
                .imageXOffset = -92,
                .animateIn = {.animationTime = 600, .y = top + kBannerShownAt},
                .animateOut = {.animationTime = 600, .animationDelay = 1800, .y = top - kBannerHeight}});
    }

    void shutDown() override
    {
        // The manager was handed the engine's runtime and the library's services, so it has to go
        // before they do.
        manager_.reset();
        GameTest::shutDown();
    }

    inline static const rk::SpriteSheet kWinSheet = game::sheetIn("ContentGameOverLevelWin", "ContentGameOverLevelWin");
    std::optional<rk::RKAchievementsManager> manager_;
};

TEST_F(AchievementBannerTest, ACompletedAchievementSlidesInAsACardAtTheTopOfTheScreen)
{
    bannerDisplay();
    wait(2000);
    manager_->postEvent("tunes", 1);
    // The point tested is 95 to the right of this and 3 below it, between the title at -13 and the
    // description at 15.
    const engine::Point middle{lib().screen.centerX, lib().screen.screenTop + kBannerShownAt};
    // Between the two lines, where the card's water shows.
    const engine::Point water = middle + engine::Point{95, 3};

    // Long enough for the 600 ms of sliding in, and well within the 1800 ms for which the banner
    // then stays.
    wait(700);
    const Screenshot shown(host());
    EXPECT_THAT(shown.at(water), IsColor(Color::fromBytes(66, 214, 255), 0.03));

    // Now 3200 ms after the event, past the 600 + 1800 + 600 = 3000 ms that the whole show takes.
    wait(2500);
    const Screenshot gone(host());
    // Also proves that the blue seen before was the card's own and not that of the title screen
    // behind it.
    EXPECT_THAT(gone.at(water), testing::Not(IsColor(Color::fromBytes(66, 214, 255), 0.03)));
}

} // namespace
} // namespace test
