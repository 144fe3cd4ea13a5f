// A long map of levels in the game's look, which a group manager streams: the shells of the levels stand on a winding
// path over the sea, and only those near the screen have display objects while the map scrolls past.
#include "game/Screens/Background/Background.hpp"
#include "game/Screens/ScreenLevelSelection/ScreenLevelSelectionStylesheet.hpp"
#include "rkgamekit/display/streaming/RKGroupManager.hpp"
#include "support/GameTest.hpp"
#include "support/Screenshot.hpp"

#include <fmt/format.h>

#include <cmath>

namespace test {
namespace {

constexpr int kMapLevels = 40;
// From one shell's left edge to the next; with shells 72 wide this leaves gaps of 14.
constexpr double kShellSpacing = 86;
constexpr double kShellSize = 72;
// How far the path strays above and below its middle line.
constexpr double kPathSwing = 90;
/// Levels before this one are complete, and those after the next are locked.
constexpr int kCurrentLevel = 20;
/// How far the map scrolls in each frame.
constexpr double kScrollStep = 9;

class LevelMapPictureTest : public GameTest {
protected:
    // Describes where a shell stands and how to build it, but builds nothing yet. The map calls
    // create when it needs the shell's button, after this method has returned, so the level is
    // captured by value.
    rk::GroupElement shell(int level)
    {
        const rk::RKScreenDimensions& screen = lib().screen;
        const double middle = screen.centerY - kShellSize;
        // Level 1 starts 20 in from the screen's left edge, and level 20 at 20 + 19 * 86 = 1654.
        return {.x = screen.screenLeft + 20 + (level - 1) * kShellSpacing,
                .y = middle + kPathSwing * std::sin(level * 0.7),
                .width = kShellSize,
                .height = kShellSize,
                .isForeground = true,
                .create = [this, level](const rk::GroupElement&) {
                    // Counts every build, also of shells that are gone again by the end of the
                    // test.
                    ++built;
                    const char* face = level < kCurrentLevel    ? "bt_level3stars_notpressed"
                                       : level == kCurrentLevel ? "bt_level_notpressed"
                                                                : "bt_level_locked";
                    // Levels up to the current one show their number in two digits, such as 05;
                    // locked ones get an empty label.
                    auto button = lib().style.newButton(
                        {.style = rk::ButtonStyle{.sheet = game::kSelectionSheet,
                                                  .defaultImage = face,
                                                  .overImage = "bt_level_pressed",
                                                  .labelStyle = {.font = game::kFont,
                                                                 .fontSize = 23,
                                                                 .labelColor = {{game::kDarkText, game::kDarkText}},
                                                                 .labelYOffset = -11}},
                         .label = level <= kCurrentLevel ? fmt::format("{:02}", level) : std::string()});
                    // Puts the button's origin at its top left corner, which is what the element's
                    // x and y stand for.
                    button->setAnchor({0, 0});
                    return button;
                }};
    }

    // Lays the sea and then the map over the running game. The sea goes in first so that it lies
    // beneath the shells, and it is the map's neighbour in the scene, not its child, so it stays
    // in place while the map scrolls.
    rk::RKGroupManager& levelMap()
    {
        app();
        wait(1000);
        engine::Group& scene = engine().stage.panels.add<engine::Group>();
        engine::DisplayObject& sea = scene.insert(game::newUnderwaterPicture(lib(), 1));
        sea.setPosition(lib().screen.center());
        std::vector<rk::GroupElement> shells;
        for (int level = 1; level <= kMapLevels; ++level)
            shells.push_back(shell(level));
        return scene.insert(std::make_unique<rk::RKGroupManager>(lib().screen, rk::GroupManagerParams{shells}));
    }

    // Counts the shells that have a display object right now; objectOf() gives null for the
    // others.
    int shellsWithObjects(const rk::RKGroupManager& map) const
    {
        int count = 0;
        for (std::size_t element = 0; element < map.elements().size(); ++element)
            count += map.objectOf(element) != nullptr;
        return count;
    }

    int built = 0;
};

TEST_F(LevelMapPictureTest, OnlyTheShellsNearTheScreenAreBuiltAsTheMapScrolls)
{
    rk::RKGroupManager& map = levelMap();
    const int atStart = shellsWithObjects(map);
    EXPECT_LE(atStart, 7);

    // 180 steps of 9 move the map 1620 to the left. Level 20 goes from 1654 to 34 from the
    // screen's left edge, and level 1 ends up far outside at -1600.
    for (int frame = 0; frame < 180; ++frame) {
        map.x -= kScrollStep;
        // The position is set directly, so the map has to be told that it moved before it can
        // build and drop shells.
        map.onMoving();
        wait(kFrame);
    }

    // The twentieth shell scrolled in from far off the screen.
    const engine::DisplayObject* twentieth = map.objectOf(19);
    ASSERT_NE(twentieth, nullptr);
    EXPECT_TRUE(lib().screen.bounds().intersects(twentieth->contentBounds()));
    EXPECT_EQ(map.objectOf(0), nullptr);
    EXPECT_LE(shellsWithObjects(map), 7);
    // More builds than the shells at the start and those at the end together, so others must have
    // come and gone in between.
    EXPECT_GT(built, shellsWithObjects(map) + atStart);
    // 39 * 86 + 72 = 3426: the width covers all the shells, not only the few that have objects.
    EXPECT_NEAR(map.getWidth(), (kMapLevels - 1) * kShellSpacing + kShellSize, 1e-9);

    const Screenshot shot(host());
    keepPicture(shot, "LevelMap");
    // 12 below the middle of the shell, away from its number, which is set 11 above.
    const engine::Point shellMiddle = twentieth->contentBounds().center() + engine::Point{0, 12};
    // The colour is compared with the open sea in the same column, just below the screen's top
    // edge, so the shell must have been drawn and not merely built.
    EXPECT_THAT(shot.at(shellMiddle), testing::Not(IsColor(shot.at({shellMiddle.x, lib().screen.screenTop + 2}))));
}

} // namespace
} // namespace test
