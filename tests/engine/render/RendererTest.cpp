/*
 * Draws small scenes into a bitmap and checks single colours, the extent of what is lit, or the
 * draw list itself. The stage measures 320 x 480 units and is drawn at two pixels per unit unless
 * a test asks for another size. Screenshot is asked in stage units, whereas inkOf works in pixels,
 * so its boxes are twice as large as the units in the scene. Pictures are written as letters, one
 * per cell of colour. Objects stay on the stage between renders, so one test can change them and
 * draw again.
 */
#include "engine/display/Circle.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Line.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/RoundedRect.hpp"
#include "engine/display/Text.hpp"
#include "engine/render/Painter.hpp"
#include "support/PictureTest.hpp"
#include "support/Screenshot.hpp"

namespace engine {
namespace {

using test::IsColor;
using test::Screenshot;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.5, 0.5, 0.5};

class RendererTest : public test::PictureTest {
protected:
    // The box gives edges, not a corner and a size: {0, 300, 50, 350} is a square of 50 centred at
    // 25, 325.
    Rect& addRect(Group& parent, Bounds box, Color color)
    {
        auto& rect = parent.add<Rect>(Size{box.width(), box.height()}, box.center());
        rect.setFillColor(color);
        return rect;
    }

    Rect& fillScreen(Color color) { return addRect(stage(), {0, 0, 320, 480}, color); }

    /// The pixels that are not black: where they lie, and how many are only partly lit.
    struct Ink {
        // Starts inside out, so the first lit pixel sets all four edges. It stays that way when
        // nothing is lit.
        Bounds box{1e9, 1e9, -1e9, -1e9};
        double solid = 0;
        double partial = 0;
    };

    // Only the green channel is read, so white, green and grey count as ink while pure red and
    // blue do not. Values up to 16 pass for black, 17 to 239 for partly lit, and higher ones for
    // solid.
    static Ink inkOf(const Bitmap& frame)
    {
        Ink ink;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (const int light = frame.at(x, y).g; light > 16) {
                    // Each pixel counts as a square from x to x + 1, so the width of the box is
                    // the number of columns it spans.
                    ink.box = ink.box.united({1.0 * x, 1.0 * y, x + 1.0, y + 1.0});
                    ++(light > 239 ? ink.solid : ink.partial);
                }
        return ink;
    }
};

TEST_F(RendererTest, TintAndAlphaMultiplyDownTheTree)
{
    // Two cells of 40, white and half grey, centred at 100: the samples at 80 and 120 hit the
    // middle of each.
    writePicture("a.png", {"wh"}, 40);
    auto& group = stage().add<Group>();
    auto& image = group.add<Image>(engine().textures, "a.png");
    image.setPosition({100, 100});
    image.setFillColor({1, 0.5, 0});
    EXPECT_THAT(Screenshot(host()).at({80, 100}), IsColor({1, 0.5, 0}));
    EXPECT_THAT(Screenshot(host()).at({120, 100}), IsColor({0.5, 0.25, 0}));

    group.alpha = 0.5;
    // The overshoot must be clamped to 1 before it is multiplied with the group's alpha: 0.5, not
    // 0.65.
    image.alpha = 1.3; // As an easing overshoots.
    EXPECT_THAT(Screenshot(host()).at({80, 100}), IsColor({0.5, 0.25, 0}));
    image.alpha = -0.1;
    EXPECT_THAT(Screenshot(host()).at({80, 100}), IsColor(kBlack));
}

TEST_F(RendererTest, BlendModes)
{
    fillScreen({0.5, 0.5, 0.5});
    // Half transparent over a grey of 0.5. For red, normal gives 0.8 x 0.5 + 0.5 x 0.5 = 0.65, add
    // 0.5 + 0.4 = 0.9, multiply 0.5 x (0.4 + 0.5) = 0.45, and screen 1 - 0.5 x 0.6 = 0.7.
    auto& top = addRect(stage(), {0, 0, 50, 50}, {0.8, 0.4, 0, 0.5});

    for (const auto& [mode, expected] : {std::pair{BlendMode::normal, Color{0.65, 0.45, 0.25}},
                                         {BlendMode::add, {0.9, 0.7, 0.5}},
                                         {BlendMode::multiply, {0.45, 0.35, 0.25}},
                                         {BlendMode::screen, {0.7, 0.6, 0.5}}}) {
        top.blendMode = mode;
        EXPECT_THAT(Screenshot(host()).at({25, 25}), IsColor(expected));
    }
}

TEST_F(RendererTest, GradientsRunInTheirDirection)
{
    auto& rect = stage().add<RoundedRect>(Size{100, 100}, 10, Point{50, 50});
    using enum Gradient::Direction;
    // Each point lies a quarter of the way from where its gradient starts, so all four show three
    // parts red and one part blue. For up, that is y = 75, counted from the lower edge.
    for (const auto& [direction, nearStart] :
         {std::pair{down, Point{50, 25}}, {up, {50, 75}}, {right, {25, 50}}, {left, {75, 50}}}) {
        rect.setGradient({kRed, kBlue, direction});
        EXPECT_THAT(Screenshot(host()).at(nearStart), IsColor({0.75, 0, 0.25}));
    }
}

TEST_F(RendererTest, TrimmedFrameStandsAtItsOffsetInTheUntrimmedBox)
{
    writePicture("sheet.png", {"rg"}, 20);
    // The green cell, 20 x 20 at x = 20 of the sheet, stands at 60, 10 in a box of 100 x 100. With
    // the box at 100, 100 the ink covers 160 to 180 by 110 to 130 units, which in pixels is 320 to
    // 360 by 220 to 260.
    const auto sheet = sheetOf("sheet.png", {.frames = {{20, 0, 20, 20, 60, 10, 100, 100}}});
    auto& image = stage().add<Image>(sheet, 1);
    image.setAnchor({0, 0});
    image.setPosition({100, 100});

    EXPECT_EQ(image.contentBounds(), (Bounds{100, 100, 200, 200}));
    EXPECT_NEAR(image.trimWidth(), 20, 1e-9);
    EXPECT_EQ(inkOf(host().render()).box, (Bounds{320, 220, 360, 260}));

    // Packed drops the untrimmed box: the image is now as large as the cell and its ink starts at
    // the image's own position.
    image.showFrame(sheet, 1, FrameBox::packed);
    EXPECT_EQ(image.size(), (Size{20, 20}));
    EXPECT_EQ(inkOf(host().render()).box, (Bounds{200, 200, 240, 240}));
}

TEST_F(RendererTest, StretchedFramesShowNeitherNeighboursNorSeamsNorDarkFringes)
{
    writePicture("sheet.png", {"rrrrrr", "rwwr..", "rwwr.w", "rrrr.."});
    // The first frame is a white block ringed by red, so filtering across its border would show
    // red. The second is one white pixel among transparent ones, which would show a dark fringe if
    // the colour of the transparent pixels were mixed in.
    const auto sheet = sheetOf("sheet.png", {.frames = {{1, 1, 2, 2}, {4, 1, 2, 3}}});
    fillScreen(kBlack);
    addRect(stage(), {0, 240, 320, 480}, kWhite);
    // The first two images meet at 160.15, between pixel borders, and together cover the black
    // upper half, so a seam would let black through. The third lies on the white lower half, where
    // a dark fringe would show.
    for (const auto& [frame, x, y] : {std::tuple{1, 80.0, 120.0}, {1, 240.3, 120.0}, {2, 160.0, 360.0}}) {
        auto& image = stage().add<Image>(sheet, frame);
        image.setPosition({x, y});
        image.setWidth(160.3);
        image.setHeight(240);
    }

    EXPECT_THAT(host().render().pixels, testing::Each(Pixel{255, 255, 255, 255}));
}

TEST_F(RendererTest, APictureThatSharesItsTextureShowsNothingOfItsNeighboursAtItsEdges)
{
    // Small pictures lie side by side on the card, and the last one is stretched far enough to filter at its edges.
    writePicture("red.png", {"r"});
    writePicture("green.png", {"g"});
    writePicture("white.png", {"w"});
    auto& red = stage().add<Image>(engine().textures, "red.png");
    auto& green = stage().add<Image>(engine().textures, "green.png");
    // Drawn once before the white picture exists, so that red and green are already in place when
    // it joins them. Both are then hidden, and any colour in the last frame can only come from
    // filtering.
    host().render();

    red.isVisible = false;
    green.isVisible = false;
    auto& white = stage().add<Image>(engine().textures, "white.png");
    white.setPosition({160, 240});
    white.setWidth(320);
    white.setHeight(480);
    EXPECT_THAT(host().render().pixels, testing::Each(Pixel{255, 255, 255, 255}));
}

TEST_F(RendererTest, FillRepeatsWithoutGapsAndMovesWithItsOffset)
{
    writePicture("tile.png", {"rg", "bb"}, 16);
    auto& rect = addRect(stage(), {0, 0, 300, 100}, kWhite);
    // A tile is 40 units wide, red and green above, blue below. x = 250 is 10 units into the
    // seventh tile and so red, 270 is 30 units in and green, and 305 lies outside the rectangle.
    rect.fill = {.texture = engine().textures.load("tile.png"), .tileSize = {40, 40}};
    const Screenshot still(host());
    EXPECT_THAT(still.at({250, 90}), IsColor(kRed));
    EXPECT_THAT(still.at({270, 90}), IsColor(kGreen));
    EXPECT_THAT(still.at({305, 90}), IsColor(kBlack));

    // The offset counts in tiles: 2.57 of them are 102.8 units, which brings green to x = 250. A
    // shift of 2.57 units would have left it red.
    rect.fill->offset = {-2.57, 0};
    const Screenshot moved(host());
    EXPECT_THAT(moved.at({250, 90}), IsColor(kGreen));
    // y = 30 runs through the middle of the blue half of a tile. Steps of half a unit visit every
    // pixel column, so a gap between tiles cannot slip through.
    for (double x = 0; x < 300; x += 0.5)
        ASSERT_THAT(moved.at({x, 30}), IsColor(kBlue)) << x;
}

TEST_F(RendererTest, MaskShowsByItsBrightnessAndHidesAllAround)
{
    writePicture("mask.png", {"whk"}, 40);
    fillScreen(kBlue);
    auto& group = stage().add<Group>();
    addRect(group, {0, 0, 320, 480}, kRed);
    group.mask = engine().textures.newMask("mask.png");
    // Centred here, the mask covers x from 40 to 160 and y from -10 to 30. Its white, half and
    // black cells lie around 60, 100 and 140, and y = 35 is already outside, where the group is
    // hidden.
    group.mask->x = 100;
    group.mask->y = 10; // Partly off the screen.

    const Screenshot shot(host());
    EXPECT_THAT(shot.at({60, 10}), IsColor(kRed));
    EXPECT_THAT(shot.at({100, 10}), IsColor({0.5, 0, 0.5}));
    EXPECT_THAT(shot.at({140, 10}), IsColor(kBlue));
    EXPECT_THAT(shot.at({60, 35}), IsColor(kBlue));
}

TEST_F(RendererTest, MasksNestAndTurn)
{
    auto& outer = stage().add<Group>();
    outer.setPosition({100, 100});
    // Turned by 45 degrees, the square reaches 70.7 units to each side but only 50 along the
    // diagonals. So 40, 100 shows, which an upright square would hide, and 145, 145 is hidden,
    // which it would show.
    outer.mask = Mask{.size = {100, 100}, .rotation = 45};
    addRect(outer, {-200, -200, 200, 200}, kRed);
    // The inner mask leaves only the right half of the green, and the outer one still cuts that.
    addRect(outer, {-200, -200, 200, 200}, kGreen).mask = Mask{.size = {200, 400}, .x = 100};
    // Drawn after the masked group and outside its mask: it shows only if the masks end with their
    // group.
    addRect(stage(), {0, 300, 50, 350}, kGrey);

    const Screenshot shot(host());
    EXPECT_THAT(shot.at({40, 100}), IsColor(kRed));
    EXPECT_THAT(shot.at({160, 100}), IsColor(kGreen));
    EXPECT_THAT(shot.at({145, 145}), IsColor(kBlack));
    EXPECT_THAT(shot.at({25, 325}), IsColor(kGrey));
}

TEST_F(RendererTest, RoundShapesHaveTheirAreaAndSmoothEdges)
{
    auto& circle = stage().add<Circle>(50, Point{100, 100});
    // Mirroring reverses the order of the outline's points, which must change neither the area nor
    // the smooth edge.
    for (const double mirror : {1, -1}) {
        circle.xScale = mirror;
        const Ink ink = inkOf(host().render());
        // A radius of 50 units is 100 pixels: pi x 100 x 100 = 31416. Edge pixels count half on
        // average, and there should be about as many as the circumference is long, 628.
        EXPECT_NEAR(ink.solid + ink.partial / 2, 31416, 100);
        EXPECT_THAT(ink.partial, testing::AllOf(testing::Gt(400), testing::Lt(800)));
    }

    circle.strokeWidth = 4;
    circle.strokeColor = kRed;
    auto& line = stage().add<Line>(Point{200, 200}, Point{300, 200});
    line.append({300, 300});
    line.strokeWidth = 6;
    const Screenshot shot(host());
    // The stroke must reach beyond the radius, as this point is 51 units from the centre. The
    // line's samples lie 2 units off its middle, within half its width of 3, and the last sample
    // shows that the corner is not filled.
    EXPECT_THAT(shot.at({151, 100}), IsColor(kRed));
    EXPECT_THAT(shot.at({250, 202}), IsColor(kWhite));
    EXPECT_THAT(shot.at({298, 250}), IsColor(kWhite));
    EXPECT_THAT(shot.at({250, 250}), IsColor(kBlack));
}

TEST_F(RendererTest, TextIsAlignedInItsBoxAndCutOffBelowIt)
{
    for (const auto& [align, middle] :
         {std::pair{TextAlign::left, 74.5}, {TextAlign::center, 160.0}, {TextAlign::right, 245.5}}) {
        stage().removeChildren();
        // The box reaches from 60 to 260 across and from 65 to 135 down. Three lines of size 40 do
        // not fit into 70 units, so the ink has to stop at 135.
        stage().add<Text>(engine().fonts, TextOptions{"H\nH\nH", 160, 100, 200, 70, kSystemFont, 40, align});
        const Ink ink = inkOf(host().render());
        EXPECT_NEAR(ink.box.center().x / 2, middle, 1);
        EXPECT_NEAR(ink.box.yMin / 2, 74, 1.5);
        EXPECT_NEAR(ink.box.yMax / 2, 135, 1);
    }
}

TEST_F(RendererTest, TextStaysSharpWhenTheWindowOrTheTextGrows)
{
    auto& text = stage().add<Text>(engine().fonts, TextOptions{.text = "Größe", .x = 160, .y = 240, .font = kGameFont});
    const Ink small = inkOf(host().render());
    // Three times the usual 640 x 960 pixels.
    const Ink resized = inkOf(host().render(Size{1920, 2880}));
    text.setScale(3);
    const Ink scaled = inkOf(host().render());

    // Three times the size has nine times the ink; stretching a picture would give it nine times the blur too.
    for (const Ink& large : {resized, scaled}) {
        EXPECT_NEAR(large.box.width(), 3 * small.box.width(), 6);
        // Text drawn at its new size has edges three times as long, hence about three times the
        // partly lit pixels. A stretched picture would have about nine times as many, and five
        // lies between.
        EXPECT_LT(large.partial, 5 * small.partial);
    }
}

TEST_F(RendererTest, ChangedTextIsDrawnAnewAndEmbossedTextHasALightEdge)
{
    auto& text = stage().add<Text>(engine().fonts, TextOptions{.text = "1", .x = 160, .y = 240, .emboss = true});
    const double narrow = inkOf(host().render()).box.width();
    text.setText("1000");
    EXPECT_GT(inkOf(host().render()).box.width(), 3 * narrow);

    // Black on black shows nothing by itself, so the ink that remains is the embossed edge.
    text.setFillColor(kBlack);
    EXPECT_GT(inkOf(host().render()).partial, 50);
}

TEST_F(RendererTest, WiderSurfaceGetsBars)
{
    addRect(stage(), {-500, -500, 900, 900}, kGreen);
    // At a height of 480 pixels the scale is 1 and the stage 320 wide, which leaves (800 - 320) /
    // 2 = 240 on each side. The rectangle is larger than the stage and must not spill into the
    // bars.
    EXPECT_EQ(inkOf(host().render(Size{800, 480})).box, (Bounds{240, 0, 560, 480}));
}

TEST_F(RendererTest, ContentFillsTheScreenAcrossItsNarrowSideAndBarsAreEvenWithinAPixel)
{
    // The art covers the visible area. At 1080 x 1920 that is 0.9 units short of the screen's height: 3 pixels of bars.
    for (const Size screen : {Size{1080, 1920}, {1081, 1920}, {640, 960}, {1080, 2400}, {1000, 1000}, {777, 1111}}) {
        config.screenPixels = screen;
        // Shut down after each change of size, so what is visible has to be read afresh from the
        // engine in every round.
        shutDown();
        const Bounds& visible = engine().viewport.visible;
        addRect(stage(), visible, kGreen);
        const Ink ink = inkOf(host().render());

        // The smaller ratio lets the whole visible area fit. What is left over in the other
        // direction becomes the bars.
        const double scale = std::min(screen.width / visible.width(), screen.height / visible.height());
        const Size bars{screen.width - visible.width() * scale, screen.height - visible.height() * scale};
        const Size before{ink.box.xMin, ink.box.yMin};
        const Size after{screen.width - ink.box.xMax, screen.height - ink.box.yMax};
        for (const auto& [side, bar, first, last] : {std::tuple{"across", bars.width, before.width, after.width},
                                                     {"down", bars.height, before.height, after.height}}) {
            EXPECT_LE(std::abs(first - last), 1) << side << " at " << screen.width << " x " << screen.height;
            // The small amount taken off keeps a bar of exactly 3 pixels, computed as
            // 3.0000000001, from being rounded up to 4.
            EXPECT_LE(first + last, std::ceil(bar - 1e-6)) << side << " at " << screen.width << " x " << screen.height;
        }
        // The content must end on whole pixels, without a blended row at its border.
        EXPECT_EQ(ink.partial, 0) << "at " << screen.width << " x " << screen.height;
    }
}

TEST_F(RendererTest, DamagedPictureIsLeftOutWithOneWarning)
{
    writePicture("cut.png", {"w"}, 100);
    // Forty bytes keep the signature and the header chunk of a PNG, 33 bytes together, so the size
    // can still be read, but the picture data is cut off.
    std::filesystem::resize_file(resources.path() / "cut.png", 40);
    stage().add<Image>(engine().textures, "cut.png");

    host().render();
    // This draws a second frame, and the warning must not come again.
    EXPECT_THAT(Screenshot(host()).at({10, 10}), IsColor(kBlack));
    EXPECT_THAT(console, testing::ElementsAre(testing::HasSubstr("damaged")));
}

TEST_F(RendererTest, PicturesWhosePixelsComeOutEmptyAreLeftOutWithAWarningEach)
{
    // A source that promised a size but gave no rows, or no columns, has nothing to lay on a shared texture.
    for (const Bitmap& pixels : {Bitmap(4, 0), Bitmap(0, 4), Bitmap()}) {
        const auto texture = std::make_shared<Texture>(Size{4, 4}, 1, [pixels] { return pixels; });
        stage().add<Image>(texture).setPosition({100, 100});
    }
    fillScreen(kTransparent);

    host().render();
    EXPECT_THAT(Screenshot(host()).at({100, 100}), IsColor(kBlack));
    EXPECT_THAT(console, testing::Each(testing::HasSubstr("damaged")));
    // One warning for each of the three textures, although two frames were drawn.
    EXPECT_EQ(console.size(), 3);
}

TEST_F(RendererTest, RunsOfOneTextureShareADrawCallAndWhatIsOffScreenCostsNothing)
{
    writePicture("a.png", {"w"}, 10);
    // The one at 900 is off the screen and must add no vertices.
    for (const double x : {10, 50, 900, 90})
        stage().add<Image>(engine().textures, "a.png").x = x;
    // Fully transparent, so it must not part the images before it from the one after it. Otherwise
    // there would be more than two batches.
    fillScreen(kTransparent);
    stage().add<Image>(engine().textures, "a.png");
    fillScreen(kRed);

    Painter painter;
    const DrawList& list = painter.paintFrame(engine().stage, {engine().viewport.visible, config.screenPixels});
    ASSERT_EQ(list.batches().size(), 2);
    // Three images from the loop and the later one, four corners each. The red rectangle makes the
    // second batch.
    EXPECT_EQ(list.batches()[0].vertexCount, 4 * 4);
}

} // namespace
} // namespace engine
