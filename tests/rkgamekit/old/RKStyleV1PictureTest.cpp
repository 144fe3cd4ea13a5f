// A screen built only with the first version of the styles: a card over the sky, a level bar and buttons. With
// GLOOP_PICTURES set, the test keeps it as "RKStyleV1Screen.png" there, to be looked at.
#include "engine/graphics/Bitmap.hpp"
#include "rkgamekit/old/StyleV1Test.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace test {
namespace {

using engine::Color;
using engine::Point;

const Color kIndigo = Color::fromBytes(35, 28, 129);
const Color kWater = Color::fromBytes(66, 214, 255);
const Color kSunny = Color::fromBytes(255, 206, 48);
const Color kTrackTop = Color::fromBytes(186, 226, 246);

const rk::SpriteSheet kTiles{"assets/General/Tiles-sheet.png", "assets.General.Tiles-sheet"};
const rk::SpriteSheet kPause{"assets/ContentPause/ContentPause-sheet.png", "assets.ContentPause.ContentPause-sheet"};

// Sizes and places are in screen units. The bar's pictures are drawn at exactly this size, so the
// pixel formulas and the level bar's options must use the same constants.
constexpr double kBarWidth = 160;
constexpr double kBarHeight = 22;
constexpr double kOutline = 2;
constexpr Point kBarPlace{160, 206};
constexpr Point kCardCenter{160, 230};

Color mixed(const Color& from, const Color& to, double share)
{
    // Clamping lets callers pass an unbounded ramp as the share: beyond either end the result is
    // simply one of the two colours.
    share = std::clamp(share, 0.0, 1.0);
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

/// How far a point lies outside a bar with round ends that fills the box; negative inside.
double outsidePill(Point point, engine::Size box)
{
    const double radius = box.height / 2;
    // The nearest point on the bar's middle line is kept one radius away from both ends, which
    // makes the ends round. In a box of 160 by 22 the radius is 11: the point (5, 11) is measured
    // from x = 11 and gives 6 - 11 = -5, while (0, 11) gives 0, right on the edge.
    const double nearestX = std::clamp(point.x, radius, box.width - radius);
    return std::hypot(point.x - nearestX, point.y - radius) - radius;
}

class RKStyleV1PictureTest : public StyleV1Test {
protected:
    RKStyleV1PictureTest()
    {
        // From a scale of 1.5 on, files with the suffix are taken at twice the size, which is why
        // writePill saves each picture in both forms.
        config.content.imageSuffixes = {{.suffix = "-ipad", .fromScale = 1.5, .factor = 2}};
        // The fonts entry in the test's resources has to be a symbolic link, since read_symlink
        // throws otherwise. The folder holding its target also holds the game's assets, and those
        // are linked in beside it.
        const auto shipped = std::filesystem::read_symlink(resources.path() / "fonts").parent_path();
        std::filesystem::create_directory_symlink(shipped / "assets", resources.path() / "assets");
    }

    /// A bar with round ends, at one and at two pixels a unit; `shade` colours a point by its distance to the edge.
    void writePill(const std::string& name, engine::Size box, const std::function<Color(Point, double)>& shade)
    {
        for (const auto& [suffix, factor] : {std::pair{"", 1}, std::pair{"-ipad", 2}}) {
            engine::Bitmap bitmap(static_cast<int>(box.width * factor), static_cast<int>(box.height * factor));
            for (int y = 0; y < bitmap.height; ++y)
                for (int x = 0; x < bitmap.width; ++x) {
                    // Samples are taken at pixel centres and converted to units, so both sizes
                    // describe the same shape. At factor 2 the first pixel is sampled at 0.25.
                    const Point point{(x + 0.5) / factor, (y + 0.5) / factor};
                    const double outside = outsidePill(point, box);
                    Color color = shade(point, outside);
                    // Alpha falls from 1 to 0 across one pixel centred on the edge. At factor 2 a
                    // distance of -0.25 gives 1, 0 gives 0.5 and 0.25 gives 0.
                    color.a *= std::clamp(0.5 - outside * factor, 0.0, 1.0);
                    const auto byte = [](double share) { return static_cast<std::uint8_t>(std::lround(share * 255)); };
                    bitmap.at(x, y) = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
                }
            // A failed save ends only this helper, so the caller goes on to the next picture.
            ASSERT_TRUE(engine::savePng(bitmap, resources.path() / (name + suffix + ".png")));
        }
    }

    /// A pale track in an indigo outline, a sunny fill with a gloss, and the track's inside as the mask.
    rk::LevelBarStyle levelBarLook()
    {
        // The three pictures are written before the style is returned, so the files exist by the
        // time a bar is made from it.
        const engine::Size box{kBarWidth, kBarHeight};
        writePill("bar_track", box, [](Point point, double outside) {
            const Color inside = mixed(kTrackTop, Color::fromBytes(236, 249, 255), point.y / kBarHeight);
            // The outline begins 2 units inside the edge with a soft step half a unit wide: a
            // distance of -2.25 gives share 0, -2 gives 0.5 and -1.75 gives 1.
            return mixed(inside, kIndigo, (outside + kOutline) * 2 + 0.5);
        });
        writePill("bar_fill", box, [](Point point, double outside) {
            const Color warm = mixed(kSunny, Color::fromBytes(255, 140, 26), point.y / kBarHeight);
            // The gloss is a strip between 5 and 9 units from the top that stays more than 4 units
            // away from the edge.
            const bool isGloss = point.y > 5 && point.y < 9 && outside < -4;
            const Color glossed = isGloss ? mixed(warm, engine::kWhite, 0.45) : warm;
            // The extra 1.5 moves the step to 3.5 units inside the edge, so a dark rim of 1.5
            // units remains visible within the track's outline.
            return mixed(glossed, Color::fromBytes(214, 96, 16), (outside + kOutline + 1.5) * 2 + 0.5);
        });
        // White up to 2 units from the edge and black over the outline, with the same ramp as the
        // track, so the two borders coincide.
        writePill("bar_mask", box, [](Point, double outside) {
            return mixed(engine::kWhite, engine::kBlack, (outside + kOutline) * 2 + 0.5);
        });
        return {.text = rk::TextStyle{.font = engine::kGameFont, .size = 17, .color = kIndigo},
                .background = {.name = "bar_track.png", .width = kBarWidth, .height = kBarHeight},
                .fill = {.name = "bar_fill.png", .width = kBarWidth, .height = kBarHeight},
                .mask = "bar_mask.png"};
    }

    /// The card of the game: water blue in a bubbly frame.
    static rk::BoxStyle cardLook()
    {
        // Inset and border share one width. If they differed, the colour would either show past
        // the frame or leave a gap behind it.
        constexpr double kFrameWidth = 42;
        return {.color = kWater,
                .inset = {kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth},
                .border = rk::borderOfSheet(kTiles, "box_", kFrameWidth)};
    }

    static rk::ButtonStyle pauseButton(const std::string& name)
    {
        return {.sheet = kPause, .defaultImage = name + "_notpressed", .overImage = name + "_pressed"};
    }
};

TEST_F(RKStyleV1PictureTest, AScreenOfTheFirstVersionHasTheGamesCardsButtonsAndALevelBar)
{
    // The sky and the card go in before the things that lie on them.
    stage()
        .insert(v1().newBackground({.style = rk::BackgroundStyle{.image = kTiles.frame("bgmenus_sky")}}))
        .setPosition(lib().screen.center());
    stage().insert(
        v1().newBox({.style = cardLook(), .x = kCardCenter.x, .y = kCardCenter.y, .width = 270, .height = 300}));
    stage().insert(v1().newText({.style = rk::TextStyle{.font = engine::kGameFont, .size = 30, .color = kIndigo},
                                 .label = "WELL PLAYED!",
                                 .x = 160,
                                 .y = 110,
                                 .referencePoint = rk::ReferencePoint::topCenter}));
    // The range from -160 to 0 is one full bar width, matching the width of the fill picture.
    auto& bar = stage().insert(v1().newLevelBar({.style = levelBarLook(),
                                                 .initialLevel = 7,
                                                 .initialPercent = 30,
                                                 .x = kBarPlace.x,
                                                 .y = kBarPlace.y,
                                                 .minX = -kBarWidth,
                                                 .maxX = 0}));
    // One frame passes at 30 percent before the level is raised, so the bar has to move to its new
    // value.
    wait(kFrame);
    bar.setPercentComplete(70);

    int continues = 0;
    const rk::ButtonStyle warm{
        .labelStyle = {.font = engine::kGameFont, .fontSize = 22, .labelColor = rk::LabelColor{kIndigo}},
        .width = 170,
        .height = 46,
        .defaultColor = kSunny,
        .overColor = Color::fromBytes(236, 160, 24),
        .strokeColor = kIndigo};
    // No x is given, so the button takes the screen's centre, and the tap at x = 160 relies on
    // that.
    stage().insert(v1().newButton({.style = warm, .label = "CONTINUE", .y = 276, .onRelease = [&] { ++continues; }}));
    for (const auto& [name, x] : {std::pair{"bt_menu", 96.0}, std::pair{"bt_retrysmall", 224.0}})
        stage().insert(v1().newButton({.id = name, .style = pauseButton(name), .x = x, .y = 342}));
    // Gives the bar time to settle before the picture is taken.
    wait(1000);

    const Screenshot shot(host());
    keepPicture(shot, "RKStyleV1Screen");

    const engine::Bounds track = bar.child(1).contentBounds();
    const double inside = track.center().y;
    // At 70 percent the fill ends about 112 units along. This probe at 96 lies inside it, and
    // beyond the 48 units of the initial 30 percent. Halfway down, the fill has shaded from green
    // 206 to about 173, a difference of 0.13, hence the tolerance of 0.25.
    EXPECT_THAT(shot.at({track.xMin + 0.6 * kBarWidth, inside}), IsColor(mixed(kSunny, engine::kWhite, 0), 0.25));
    // At 136 units the bar is empty and the track shows. Four units below the middle its red is
    // about 220 against 236, a difference of 0.06.
    EXPECT_THAT(shot.at({track.xMin + 0.85 * kBarWidth, inside + 4}), IsColor(Color::fromBytes(236, 249, 255), 0.1));
    EXPECT_THAT(shot.at({160, 276 + 18}), IsColor(kSunny, 0.05));
    // Half the card's width less the frame is 135 - 42 = 93, so 90 units to the right is still
    // plain water blue.
    EXPECT_THAT(shot.at({kCardCenter.x + 90, kCardCenter.y + 20}), IsColor(kWater, 0.03));
    // The level is padded to two digits, and changing the percentage leaves it alone.
    EXPECT_EQ(bar.levelTextLabel().text(), "LEVEL 07");

    tap({160, 276});
    EXPECT_EQ(continues, 1);
}

} // namespace
} // namespace test
