// The maps as the player sees them: clipped by a rounded window, with sliders in their grooves that fade, and a pinch
// that the sliders follow.
#include "engine/display/Image.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/maps/MapTest.hpp"
#include "rkgamekit/display/maps/RKBigMapScroll.hpp"
#include "rkgamekit/display/maps/RKMapScroll.hpp"
#include "support/Screenshot.hpp"

namespace {

using engine::Color;
using engine::Point;
using engine::Size;

constexpr engine::Bounds kPictureWindow{22, 64, 298, 444};
const Color kSliderOrange = Color::fromBytes(255, 154, 20);
const std::string kMapAssets = "assets/RKAssets/";

class MapPictureTest : public test::MapTest {
protected:
    /// Two seas side by side, from the window's top-left corner.
    engine::Group& makeSeas()
    {
        // Each picture is centred half its size from the corner, 192 across and 284 down, so the
        // two together cover 768 by 568 units.
        auto& seas = stage().add<engine::Group>();
        for (int sea = 0; sea < 2; ++sea)
            seas.add<engine::Image>(engine().textures,
                                    "assets/ScreenGame/Backgrounds/background" + std::to_string(sea + 1) + ".png")
                .setPosition({kPictureWindow.xMin + 384 * (sea + 0.5), kPictureWindow.yMin + 284});
        return seas;
    }

    rk::MapBarOptions chartBars() const
    {
        // The grooves are as long as the window's sides: 298 - 22 = 276 below it and 444 - 64 =
        // 380 beside it.
        return {.width = 8,
                .customSliderRGB = rk::ByteColor{255, 154, 20},
                .fade = true,
                .customArrow = rk::MapArrow{kMapAssets + "RKMapGrip.png", 12, 18},
                .bottomBarBG = rk::MapBarImage{kMapAssets + "RKMapTrackBottom.png", 276, 14, 0, -4},
                .sideBarBG = rk::MapBarImage{kMapAssets + "RKMapTrackSide.png", 14, 380, -4, 0}};
    }

    test::Screenshot shot(const std::string& name)
    {
        // Taken once and both kept under the name and returned, so the checks sample the same
        // picture that is stored.
        test::Screenshot frame(host());
        test::keepPicture(frame, name);
        return frame;
    }

    /// How far along a row of the frame the slider's colour reaches, in units; 0 where it does not show.
    static double sliderSpan(const test::Screenshot& frame, double y)
    {
        // The span runs from the first matching sample to the last, so a grip lying across the
        // slider does not cut it short. The half unit added at the end counts the width of the
        // last sample: matches from 22 to 120.5 give 99.
        std::optional<double> first;
        double last = 0;
        for (double x = 0; x < 320; x += 0.5)
            if (testing::Value(frame.at({x, y}), test::IsColor(kSliderOrange, 0.04))) {
                first = first.value_or(x);
                last = x;
            }
        return first ? last - *first + 0.5 : 0;
    }

    rk::RKMapScroll maps{engine()};
};

TEST_F(MapPictureTest, TheWindowIsRoundedAndTheSlidersRunInTheirGroovesUnderTheirGrips)
{
    // A white ground behind the map makes the corners cut off by the mask show up as white.
    engine().stage.content.add<engine::Rect>(Size{320, 480}, Point{160, 240}).setFillColor(engine::kWhite);
    // The mask is centred on the window: (22 + 298) / 2 = 160 and (64 + 444) / 2 = 254.
    rk::ScrollingMap& chart =
        maps.addMapScrolling(makeSeas(), kPictureWindow, chartBars(),
                             rk::MapMaskOptions{kMapAssets + "RKMapWindowMask.png", 160, 254}, 1.5, true);
    const test::Screenshot frame = shot("map-chart");

    EXPECT_THAT(frame.at({23, 65}), test::IsColor(engine::kWhite)) << "the corner is rounded off";
    EXPECT_THAT(frame.at({30, 300}), testing::Not(test::IsColor(engine::kWhite))) << "the sea shows inside";
    EXPECT_THAT(frame.at({25, 454}), testing::Not(test::IsColor(engine::kWhite))) << "the groove is not clipped";
    // The slider's position is its middle, where the grip lies too; its own colour is therefore
    // sampled 20 units aside.
    const Point bottom = chart.bottomSlider->position();
    EXPECT_THAT(frame.at(bottom + Point{-20, 0}), test::IsColor(kSliderOrange, 0.04));
    EXPECT_THAT(frame.at(bottom + Point{6, 0}), test::IsColor(engine::kWhite, 0.25)) << "the grip lies on the slider";
    EXPECT_THAT(frame.at(bottom + Point{-6, 0}), test::IsColor(engine::kWhite, 0.25));
    // The window shows 380 of 568 units of height, so the slider is about 254 long and ends near y
    // = 318: 430 lies below it and 300 on it.
    EXPECT_THAT(frame.at({308, 430}), testing::Not(test::IsColor(kSliderOrange, 0.2)))
        << "the side slider covers two thirds of its groove, from the top";
    EXPECT_THAT(frame.at({308, 300}), test::IsColor(kSliderOrange, 0.04));
}

TEST_F(MapPictureTest, SlidersFadeWhileTheMapRestsAndShrinkAsTwoFingersZoomIn)
{
    rk::ScrollingMap& chart =
        maps.addMapScrolling(makeSeas(), kPictureWindow, chartBars(), std::nullopt, rk::MapZoomRange{.max = 1.5}, true);
    // Kept as a number, because the pinch rebuilds the slider while all three pictures are
    // measured along the same row.
    const double row = chart.bottomSlider->y;
    const double before = sliderSpan(shot("map-before-pinch"), row);
    EXPECT_NEAR(before, 276.0 * 276 / 768, 1.5) << "the window shows 276 of the seas' 768 units";

    touch(engine::TouchPhase::began, {120, 200}, 1);
    touch(engine::TouchPhase::began, {160, 200}, 2);
    // The fingers start 40 apart and end 200 apart across and 160 down, at (40, 120) and (240,
    // 280), where they are lifted below. A frame runs before each pair of moves.
    for (int step = 1; step <= 8; ++step) {
        frame();
        touch(engine::TouchPhase::moved, {120 - 10.0 * step, 200 - 10.0 * step}, 1);
        touch(engine::TouchPhase::moved, {160 + 10.0 * step, 200 + 10.0 * step}, 2);
    }
    // Without a real zoom the next comparison would hold trivially, since dividing by a scale of 1
    // expects the old length.
    ASSERT_GT(chart.map()->xScale, 1.1);
    const double pinched = sliderSpan(shot("map-after-pinch"), row);
    EXPECT_NEAR(pinched, before / chart.map()->xScale, 1.5) << "the rebuilt slider is drawn shorter";

    touch(engine::TouchPhase::ended, {40, 120}, 1);
    touch(engine::TouchPhase::ended, {240, 280}, 2);
    // The sliders fade only once the map rests, so the fingers must be lifted first and the fade
    // given time to finish.
    wait(1200);
    EXPECT_EQ(sliderSpan(shot("map-at-rest"), row), 0) << "faded away";
}

TEST_F(MapPictureTest, TheBigMapShowsItsRoundedBarsInLightGrey)
{
    const rk::RKScreenDimensions screen(engine().viewport, engine().config.device);
    rk::RKBigMapScroll bigMaps(engine(), screen);
    rk::BigScrollingMap& chart = bigMaps.addMapScrolling(
        makeSeas(), kPictureWindow, {}, rk::MapMaskOptions{kMapAssets + "RKMapWindowMask.png", 160, 254}, 2.0);
    const test::Screenshot frame = shot("big-map");
    // The bar is 10 thick under the window, outside the mask: three quarters of grey over the black stage.
    const Color grey = Color::fromBytes(175 * 0.75, 175 * 0.75, 175 * 0.75);
    // The window ends at 444 and the bar is 10 thick, so 449 is its middle; 280 lies to the right
    // of the slider there.
    EXPECT_THAT(frame.at({280, 449}), test::IsColor(grey, 0.03));
    EXPECT_THAT(frame.at(chart.bottomSlider->position()), test::IsColor(Color::fromBytes(75, 75, 75), 0.03));
}

} // namespace
