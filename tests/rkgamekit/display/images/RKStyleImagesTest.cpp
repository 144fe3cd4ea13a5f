/*
 * Makes images, tiled images, gradients, backgrounds and borders from style descriptors and
 * compares their bounds, colours and error texts with worked values. Most objects are never put on
 * the stage, so their bounds are around the origin or the position passed in. The tests lean on a
 * few frame sizes: "red" is 20 x 20, "redGreen" 40 x 20, "flat" 20 x 10 and "trimmed" 50 x 20
 * before trimming.
 */
#include "support/SheetTest.hpp"

namespace test {
namespace {

using engine::Size;
using rk::BackgroundStyle;
using rk::BorderPiece;
using rk::BorderStyle;

using RKStyleImagesTest = SheetTest;

TEST_F(RKStyleImagesTest, MakesAnImageOfAFrameAFileOrABuilder)
{
    const auto frame = style().newImage({.name = "trimmed", .sheet = kSheet, .color = kRed, .rotation = 90}, {5, 5});
    // Turned by 90 degrees, 50 x 20 becomes 20 x 50, which around (5, 5) gives -5 to 15 and -20 to
    // 30.
    EXPECT_THAT(frame->contentBounds(), IsBounds(-5, -20, 15, 30));
    EXPECT_EQ(frame->fillColor(), kRed);
    EXPECT_EQ(style().getImageSize(kSheet.frame("trimmed")), (Size{50, 20}));
    // keepEngineSize gives the trimmed width of 20 instead of the 50 reported by getImageSize().
    EXPECT_EQ(style().newImage({.name = "trimmed", .sheet = kSheet, .keepEngineSize = true})->width(), 20);

    EXPECT_EQ(style().newImage({.name = "Test-sheet.png", .width = 7, .height = 9})->size(), (Size{7, 9}));

    const auto turned = [&] { return style().newImage({.name = "red", .sheet = kSheet, .rotation = 45}); };
    // The builder's image is handed back with the rotation it was built with.
    EXPECT_EQ(style().newImage({.builder = turned})->rotation, 45);
}

// A picture that is named in full but can't be found throws. A descriptor with neither a sheet nor
// a size can't be used at all, which gives an empty result and a console warning.
TEST_F(RKStyleImagesTest, AMissingPictureThrowsAndAnIncompleteDescriptorWarns)
{
    EXPECT_EQ(errorOf([&] { style().newImage(kSheet.frame("none")); }),
              "ERROR : RKStyle : newImage - cant find image none");
    EXPECT_EQ(errorOf([&] { style().newImage({.name = "none.png", .width = 1, .height = 1}); }),
              "ERROR : RKStyle : newImage - cant find image none.png");

    EXPECT_FALSE(style().getImageSize({.name = "red"}));
    EXPECT_FALSE(style().newImage({.name = "red"}));
    EXPECT_EQ(console.back(), "WARNING : RKStyle : newImage - could not create image \"red\"");
}

// Tiles are added until the length is covered: 100 needs three of 40, and the row is brought back
// to 100. With constrainScale the tiles stay whole, so the row is 120.
TEST_F(RKStyleImagesTest, TilesCoverTheLengthsAndTheCounts)
{
    const struct {
        rk::TiledImageStyle layout;
        std::size_t tiles;
        Size size;
    } cases[] = {
        {{.width = 100}, 3, {100, 20}},
        {{.width = 100, .constrainScale = true}, 3, {120, 20}},
        {{.width = 100, .tileOffsetX = -10, .constrainScale = true}, 4, {130, 20}},
        {{.width = 100, .horizontalTiles = 5}, 5, {100, 20}},
        {{.horizontalTiles = 3}, 3, {120, 20}},
        {{.height = 50}, 3, {40, 50}},
        {{.tileOffsetY = 5, .verticalTiles = 2}, 2, {40, 45}},
        {{.width = 100, .height = 30}, 6, {100, 30}},
        {{}, 0, {0, 0}},
    };
    // The layout is taken by copy, because the cases are const and the image is filled in here.
    for (auto [layout, tiles, size] : cases) {
        layout.image = kSheet.frame("redGreen");
        const auto tiled = style().newTiledImage(layout);
        EXPECT_EQ(tiled->images().size(), tiles);
        EXPECT_THAT(tiled->contentBounds(),
                    IsBounds(-size.width / 2, -size.height / 2, size.width / 2, size.height / 2));
    }
}

// A 20-unit tile with an offset of -20 advances by 0, so a loop that fills a length would never
// finish. Rows, columns and blocks each report this under their own name.
TEST_F(RKStyleImagesTest, TilingStopsWhereItCouldNeverEnd)
{
    const auto error = [&](const rk::TiledImageStyle& tiles) { return errorOf([&] { style().newTiledImage(tiles); }); };
    const auto red = kSheet.frame("red");

    EXPECT_EQ(error({.image = red, .width = 50, .tileOffsetX = -20}),
              "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative");
    EXPECT_EQ(error({.image = red, .height = 50, .tileOffsetY = -20}),
              "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative");
    EXPECT_EQ(error({.image = red, .width = 50, .height = 50, .tileOffsetY = -20}),
              "ERROR: Style : addNewBlock - tileOffsetY + line height is negative");
    // A missing tile picture is reported twice in one message: by the tiling step first, then by
    // the image lookup that failed.
    EXPECT_EQ(error({.image = kSheet.frame("none"), .height = 50}),
              "ERROR : Style : addNewVerticalLine - invalid tile image\n"
              "ERROR : RKStyle : newImage - cant find image none");
}

TEST_F(RKStyleImagesTest, SpriteTilesPlayAndAreTintedTogether)
{
    const auto sheet = lib().sheets.newImageSheet(kSheet.imageSheet, kSheet.sheetInfo).imageSheet;
    auto& tiles = stage().insert(style().newTiledSprite(
        {.imageSheet = sheet, .sequenceData = {{"a", {1}}, {"b", {2, 3}, 200}}, .sequenceName = "b", .width = 40}));
    // Requires two tiles that show the same frame, since a width of 40 holds two of 20.
    const auto allShow = [](int frame) {
        return testing::AllOf(testing::SizeIs(2), testing::Each(testing::Property(&engine::Image::sheetFrame, frame)));
    };

    EXPECT_THAT(tiles.images(), allShow(2));
    tiles.play();
    // Sequence "b" spreads two frames over 200 ms, so after 150 ms it is in the second one, frame
    // 3. The further 100 ms would run past its end if the pause didn't hold it.
    wait(150);
    tiles.pause();
    wait(100);
    EXPECT_THAT(tiles.images(), allShow(3));
    // A new sequence shows its first frame at once, although the sprites are paused.
    tiles.setSequence("a");
    EXPECT_THAT(tiles.images(), allShow(1));
    tiles.setFillColor(kBlue);
    EXPECT_EQ(tiles.images().back()->fillColor(), kBlue);
}

TEST_F(RKStyleImagesTest, AGradientIsDrawnInItsDirection)
{
    const rk::GradientStyle look{kRed, kBlue, engine::Gradient::Direction::right};
    // Centred on the screen, so with no size given the gradient has to fill the screen to reach
    // the probes near both sides.
    stage().insert(style().newGradient({.style = look})).setPosition({160, 240});

    const Screenshot shot(host());
    // The probes differ in height as well, which shows that the colour depends on x only. Halfway
    // across, red and blue are mixed evenly.
    EXPECT_THAT(shot.at({1, 5}), IsColor(kRed));
    EXPECT_THAT(shot.at({160, 240}), IsColor({0.5, 0, 0.5}));
    EXPECT_THAT(shot.at({319, 475}), IsColor(kBlue));
}

// Tiles win over a picture and a picture over a colour. A width in the options replaces the
// style's, so 80 beats 40 and 7 beats 5.
TEST_F(RKStyleImagesTest, ABackgroundIsTilesOrElseAPictureOrElseAColour)
{
    const auto sizeOf = [&](const BackgroundStyle& look, std::optional<double> width = {}) {
        const auto background = style().newBackground({.style = look, .width = width});
        return background ? std::optional(Size{background->contentWidth(), background->contentHeight()}) : std::nullopt;
    };
    const auto red = kSheet.frame("red");
    const rk::TiledImageStyle tiles{.image = red, .width = 40, .height = 60};

    EXPECT_EQ(sizeOf({.tiled = tiles, .image = red}, 80), (Size{80, 60}));
    // Without a size the 20 x 20 picture is enlarged by 24 on both sides; constrainScale in the
    // next case keeps it at 20.
    EXPECT_EQ(sizeOf({.image = red, .color = kRed}), (Size{480, 480}));
    EXPECT_EQ(sizeOf({.image = red, .constrainScale = true}), (Size{20, 20}));
    EXPECT_EQ(sizeOf({.color = kRed, .width = 5, .height = 6}, 7), (Size{7, 6}));
    // A colour has no size of its own, so a missing height means that no background is made.
    EXPECT_FALSE(sizeOf({.color = kRed}, 7));
}

// The border box is 200 x 100 around (100, 50), so it runs from 0 to 200 and from 0 to 100, which
// makes a piece's inset its distance from that edge.
TEST_F(RKStyleImagesTest, BorderPiecesKeepToTheirSidesAndInsets)
{
    const auto red = kSheet.frame("red");
    const rk::ImageDescriptor turned{.name = "flat", .sheet = kSheet, .rotation = -90};
    const BorderStyle look{
        .topBorder = BorderPiece{.image = red, .scaled = true, .insetLeft = 10, .insetRight = 30, .insetTop = 9},
        .bottomBorder = BorderPiece{.image = red, .tiled = true, .insetRight = 5, .width = 50},
        .leftBorder = BorderPiece{.image = turned, .scaled = true, .insetBottom = 40},
        .rightBorder = BorderPiece{.image = red, .yScale = 2},
        .topRightCorner = BorderPiece{.image = red, .insetRight = 1, .insetTop = 2},
        .bottomLeftCorner = BorderPiece{.image = red, .insetLeft = 3, .insetBottom = 4, .xScale = 0.5}};

    const auto border = style().newBorder({.style = look, .x = 100, .y = 50, .width = 200, .height = 100});

    std::vector<engine::Bounds> boxes;
    for (const auto& piece : border->children())
        boxes.push_back(piece->contentBounds());
    // The first box is the border's own area; the pieces follow as top, bottom, left, right and
    // then the corners.
    EXPECT_THAT(boxes,
                testing::ElementsAre(IsBounds(0, 0, 200, 100), IsBounds(10, 0, 170, 20), IsBounds(145, 80, 195, 100),
                                     IsBounds(0, 0, 10, 60), IsBounds(180, 30, 200, 70), IsBounds(179, 2, 199, 22),
                                     IsBounds(3, 76, 13, 96)));
    EXPECT_THAT(errorOf([&] { style().newBorder({.style = BorderStyle{.topLeftCorner = BorderPiece{}}}); }),
                testing::StartsWith("ERROR : RKStyle : newBorder - cant find border image\n"));
}

} // namespace
} // namespace test
