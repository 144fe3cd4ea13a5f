// A player's level-up in the game's look, over the title screen: a card whose texts follow the "playerLevel" events of
// the player level manager, and whose star pops at each new level.
#include "game/GeneralStylesheet.hpp"
#include "rkgamekit/services/progress/RKPlayerLevelManager.hpp"
#include "support/GameTest.hpp"
#include "support/Screenshot.hpp"

#include <fmt/format.h>

namespace test {
namespace {

using engine::Color;

// Units of the screen, measured from the card's middle with y growing downwards, so the star at
// -58 stands above it and the texts below. The card reaches 110 units each way, which leaves 32
// under the lowest line at 78.
constexpr double kCardWidth = 250;
constexpr double kCardHeight = 220;
constexpr double kStarY = -58;
constexpr double kHeadingY = 6;
constexpr double kLevelY = 40;
constexpr double kExperienceY = 78;
constexpr double kStarPopScale = 1.4;
constexpr double kStarPopTime = 400;

// A test calls showCard() first: until then player_ is empty and the three pointers are null.
class PlayerLevelUpPictureTest : public GameTest {
protected:
    /// The card at the middle of the screen, listening to a new player's level.
    void showCard()
    {
        app();
        wait(2000);
        rk::Box& card = engine().stage.panels.insert(lib().style.newBox({.style = game::cardBox(),
                                                                         .x = lib().screen.centerX,
                                                                         .y = lib().screen.centerY,
                                                                         .width = kCardWidth,
                                                                         .height = kCardHeight}));
        // The card holds the star and the texts. The pointers kept here only borrow them, to
        // change them when an event comes.
        star_ = &card.insert(lib().style.newImage(kWinSheet.frame("star_big_on"), {0, kStarY}));
        card.insert(lib().style.newText(
            {.style = game::magical(18, Color::fromBytes(255, 255, 255)), .label = "LEVEL UP!", .y = kHeadingY}));
        level_ = &card.insert(lib().style.newText({.style = game::magical(34), .label = "Level 1", .y = kLevelY}));
        experience_ = &card.insert(lib().style.newText(
            {.style = game::magical(14, Color::fromBytes(255, 255, 255)), .label = "0 XP", .y = kExperienceY}));

        // Subscribed before the manager below exists, so no event that it sends from its
        // construction on can be missed.
        events_ = engine().runtime.custom<rk::PlayerLevelEvent>().subscribe([this](const rk::PlayerLevelEvent& event) {
            // A level increase changes the level and the star, and any other phase the experience
            // line. A gain that raises the level must therefore send both kinds to bring the whole
            // card up to date.
            if (event.phase == rk::kPlayerLevelPhaseLevelIncrease) {
                level_->setText(fmt::format("Level {}", event.currentLevel));
                // The jump to 1.4 comes at once and the tween leads back to 1, so a further level
                // starts the pop afresh.
                star_->setScale(kStarPopScale);
                lib().tweens.to(
                    *star_,
                    {.time = kStarPopTime, .transition = rk::ImprovedEasingName::outBack, .xScale = 1, .yScale = 1});
            } else {
                // experienceToLevelUp is a total and not a remainder: 6094 - 4000 leaves the 2094
                // that the test expects.
                experience_->setText(fmt::format("{:.0f} XP, {:.0f} to level {}", event.currentExperience,
                                                 event.experienceToLevelUp - event.currentExperience,
                                                 event.currentLevel + 1));
            }
        });
        player_.emplace(engine().runtime, lib().settings);
    }

    // The subscription goes first, as its handler captures this test. The manager was built on the
    // engine's runtime and the game's settings, so it goes before the base class shuts down.
    void shutDown() override
    {
        events_ = {};
        player_.reset();
        GameTest::shutDown();
    }

    inline static const rk::SpriteSheet kWinSheet = game::sheetIn("ContentGameOverLevelWin", "ContentGameOverLevelWin");
    // Optional because it needs a running engine, which is not there yet when the fixture is
    // constructed.
    std::optional<rk::RKPlayerLevelManager> player_;
    engine::Subscription events_;
    engine::DisplayObject* star_ = nullptr;
    rk::StyledText* level_ = nullptr;
    rk::StyledText* experience_ = nullptr;
};

TEST_F(PlayerLevelUpPictureTest, AGainOfTwoLevelsShowsTheNewLevelAndWhatIsLeftToTheNext)
{
    showCard();

    player_->increaseExperience(4000);
    // 100 ms into a pop of 400 ms, the star is still on its way back from 1.4. The next wait ends
    // 500 ms after the gain, when the tween is over and the scale must be exactly 1.
    wait(kStarPopTime / 4);
    EXPECT_GT(star_->xScale, 1.05) << "the star pops at the new level";
    wait(kStarPopTime);

    EXPECT_EQ(level_->text(), "Level 3");
    EXPECT_EQ(experience_->text(), "4000 XP, 2094 to level 4");
    EXPECT_DOUBLE_EQ(star_->xScale, 1);
    const Screenshot shot(host());
    keepPicture(shot, "PlayerLevelUp");
    // Beside the star, where the card's water shows, a little darker than its top.
    const engine::Point water = lib().screen.center() + engine::Point{kCardWidth / 2 - 40, kStarY};
    EXPECT_THAT(shot.at(water), IsColor(Color::fromBytes(66, 214, 255), 0.05));
}

} // namespace
} // namespace test
