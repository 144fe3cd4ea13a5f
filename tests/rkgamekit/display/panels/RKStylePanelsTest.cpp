/*
 * Builds boxes, holders and headers from style structs and checks their bounds, labels and, for
 * the box, the colours on a screenshot. The expected numbers follow from the sizes, insets and
 * offsets given in each test.
 */
#include "support/SheetTest.hpp"

namespace test {
namespace {

using rk::BorderPiece;
using rk::TextStyle;

using RKStylePanelsTest = SheetTest;

TEST_F(RKStylePanelsTest, ABoxDrawsItsFillInsideStretchedAndTiledEdges)
{
    const auto stripes = kSheet.frame("redGreen");
    const rk::BoxStyle look{
        .color = kBlue,
        .inset = {.left = 20, .top = 20, .bottom = 20},
        .border = rk::BorderStyle{.topBorder = BorderPiece{.image = stripes, .scaled = true, .insetLeft = 20},
                                  .bottomBorder = BorderPiece{.image = stripes, .tiled = true, .insetLeft = 20},
                                  .topLeftCorner = BorderPiece{.image = kSheet.frame("white")}}};

    auto& box = stage().insert(style().newBox({.style = look, .width = 100, .height = 80}));

    // The box spans (110, 200) to (210, 280). Insets of 20 on three sides bring the fill to 130,
    // 220 and 260, while the right side, given none, stays at 210.
    EXPECT_THAT(box.child(0).contentBounds(), IsBounds(130, 220, 210, 260));
    EXPECT_THAT(box.border->contentBounds(), IsBounds(110, 200, 210, 280));
    const Screenshot shot(host());
    const auto row = [&](double y) {
        return std::vector{shot.at({120, y}), shot.at({140, y}), shot.at({160, y}), shot.at({180, y}),
                           shot.at({200, y})};
    };
    // Both edges are 80 wide from x 130. Stretched, the stripes change colour once, at 170; tiled,
    // they alternate every 20 units. Black at x 120 in the lower rows is where no left edge or
    // corner was given.
    EXPECT_THAT(row(210), testing::ElementsAre(engine::kWhite, kRed, kRed, kGreen, kGreen));
    EXPECT_THAT(row(240), testing::ElementsAre(engine::kBlack, kBlue, kBlue, kBlue, kBlue));
    EXPECT_THAT(row(270), testing::ElementsAre(engine::kBlack, kRed, kGreen, kRed, kGreen));
}

TEST_F(RKStylePanelsTest, AHoldersLabelKeepsItsAnchoredEdgeAsItGrows)
{
    const rk::HolderStyle look{.image = {.name = "Test-sheet.png", .width = 120, .height = 40},
                               .text = TextStyle{.size = 12},
                               .referencePoint = rk::ReferencePoint::centerLeft,
                               .xOffset = -50};
    const auto holder = style().newHolder({.style = look, .label = "0"});

    holder->setValue(12345);

    EXPECT_EQ(holder->label.text(), "12345");
    EXPECT_THAT(holder->contentBounds(), IsBounds(260, -20, 380, 20));
    // The left edge is the image's middle plus the offset, 320 - 50 = 270, and five digits must
    // not move it.
    EXPECT_NEAR(holder->label.contentBounds().xMin, 270, 1e-6);
}

TEST_F(RKStylePanelsTest, AHeaderTilesItsStripToTheWidthAsked)
{
    const rk::HeaderStyle look{.tiled = rk::TiledImageStyle{.image = kSheet.frame("red"), .width = 60},
                               .text = TextStyle{.size = 10},
                               .shadowText = TextStyle{.color = kBlue},
                               .xOffset = 7};

    const auto header = style().newHeader({.style = look, .label = "Hi", .width = 200});

    // The width in the call wins over the style's 60: 200 units around 160. The label's middle is
    // then 160 + 7 = 167.
    EXPECT_THAT(header->contentBounds(), IsBounds(60, -10, 260, 10));
    EXPECT_NEAR(header->label.contentBounds().center().x, 167, 1e-6);
    EXPECT_EQ(header->label.shadow()->fillColor(), kBlue);
    // A header without a background image throws, and the message names the call.
    EXPECT_THAT(errorOf([&] { style().newHeader({}); }),
                testing::StartsWith("ERROR : RKStyle : newHeader - Cant find header background image\n"));
}

} // namespace
} // namespace test
