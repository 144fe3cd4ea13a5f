/*
 * Sets the first version of the styles beside the current one and pins down where the two differ.
 * Most tests build a widget from a small style and check its bounds, its text or the error it
 * raises; several give the same style to both versions. Styles come from the default sheet, from a
 * sheet passed by the caller or directly as a value, and the first version insists on the matching
 * section of the default sheet even for a direct value. Changes to the library's configuration are
 * made before the styles that depend on them are first used.
 */
#include "engine/display/Rect.hpp"
#include "rkgamekit/old/ReferencePoints.hpp"
#include "rkgamekit/old/StyleV1Test.hpp"
#include "support/Recording.hpp"

namespace test {
namespace {

using engine::Point;
using rk::ReferencePoint;

/// 40 units wide and 20 high.
const rk::ImageDescriptor kRedGreen = kSheet.frame("redGreen");

using RKStyleV1Test = StyleV1Test;

TEST_F(RKStyleV1Test, ItIsAModuleOfItsOwnThatKeepsItsOwnDefaultSheet)
{
    // The module path constant and the spelled-out name lead to the same instance, which is also
    // the one v1() returns.
    EXPECT_EQ(&v1(), lib().loader.require<rk::RKStyleV1>(rk::RKStyleV1::kModulePath).get());
    EXPECT_EQ(&v1(), lib().loader.require<rk::RKStyleV1>("rkgamekit.RKStyle-v1").get());

    rk::StyleSheet sheet = libraryConfig.configRKStyle;
    sheet.text = rk::StyleSection<rk::TextStyle>{{"Title", {.size = 30}}};
    // Only the first version receives this sheet. The same "Title" stays unknown to the current
    // styles, which proves that the two defaults are separate.
    v1().configureDefaultStyleSheet(sheet);

    EXPECT_EQ(v1().newText({.style = "Title", .label = "A"})->main().fontSize(), 30);
    EXPECT_EQ(errorOf([&] { lib().style.newText({.style = "Title"}); }),
              "ERROR : RKStyle : newText - Style ID \"Title\" gave rise to non-table style nil");
}

TEST_F(RKStyleV1Test, ADefaultSheetWithoutTheSectionIsRefusedWhereTheCurrentStylesLetItThrough)
{
    const std::string refusal = "has the value nil in the field gradient, expected a table instead";
    const rk::GradientStyle look{.initialColor = kRed, .finalColor = kBlue};

    // The style is given directly and the sheet is not needed to find it, yet the first version
    // still refuses when the default sheet has no gradient section.
    EXPECT_TRUE(lib().style.newGradient({.style = look}));
    EXPECT_THAT(errorOf([&] { v1().newGradient({.style = look}); }), testing::HasSubstr(refusal));
    EXPECT_THAT(errorOf([&] { v1().newGradient({.style = look}); }),
                testing::StartsWith("ERROR : RKStyle : getStyleSheet - default style sheet table: "));

    // A sheet of the caller's own is checked as before.
    const rk::StyleSheet own{.gradient = rk::StyleSection<rk::GradientStyle>{{1, look}}};
    // No style is named, so the entry under key 1 is used. The caller's sheet replaces the default
    // one, whose missing section then does not matter.
    const auto rect = v1().newGradient({.styleSheet = &own, .width = 10, .height = 10});
    EXPECT_EQ(rect->gradient()->color2, kBlue);
    // For a section missing from the caller's own sheet, both versions raise the same message.
    EXPECT_EQ(errorOf([&] { v1().newParallax({.styleSheet = &own}); }),
              errorOf([&] { lib().style.newParallax({.styleSheet = &own}); }));
}

TEST_F(RKStyleV1Test, AReferencePointLeavesAnObjectWhereItIsAndNamesThatPointFromThenOn)
{
    engine::Group group;
    // The rectangle covers 10 to 50 by 0 to 20 inside the group. With the group at (100, 100) that
    // is 110 to 150 by 100 to 120 on the screen, from which the three expected points are read.
    group.add<engine::Rect>(engine::Size{40, 20}).setPosition({30, 10});
    group.setPosition({100, 100});
    const engine::Bounds before = group.contentBounds();

    const std::pair<ReferencePoint, Point> points[] = {{ReferencePoint::topLeft, {110, 100}},
                                                       {ReferencePoint::bottomRight, {150, 120}},
                                                       {ReferencePoint::center, {130, 110}}};
    for (const auto& [point, where] : points) {
        // The points are set one after another on the same group, so each change starts from the
        // previous reference point. The position must move to the new point while the contents
        // shift back by the same amount, or the bounds would drift.
        rk::setReferencePoint(group, point);
        EXPECT_EQ(group.contentBounds(), before);
        EXPECT_EQ(group.position(), where);
    }
}

TEST_F(RKStyleV1Test, TextsStandOnTheirReferencePoint)
{
    const auto topLeft = v1().newText({.label = "Gloop", .x = 10, .y = 20, .referencePoint = ReferencePoint::topLeft});
    EXPECT_NEAR(topLeft->contentBounds().xMin, 10, 1e-6);
    EXPECT_NEAR(topLeft->contentBounds().yMin, 20, 1e-6);

    // The number grows from one digit to five after it is placed. Its right edge has to stay at
    // 300, so the reference point must hold for later values too.
    const auto number =
        v1().newUpdatableText({.value = 7, .x = 300, .y = 50, .referencePoint = ReferencePoint::centerRight});
    number->setValue(12345);
    EXPECT_EQ(number->text(), "12345");
    EXPECT_NEAR(number->contentBounds().xMax, 300, 1e-6);
}

TEST_F(RKStyleV1Test, AShadowTextAndAMultilineTextAreMadeWithoutAnAlignment)
{
    const rk::TextStyle shadow{.color = kBlue};
    // The plain text is the control: it honours the alignment that the other two, made with the
    // same arguments, drop in favour of left.
    const auto aligned = v1().newText({.label = "a\nlonger line", .width = 200, .align = engine::TextAlign::right});
    const auto shadowed = v1().newText(
        {.label = "a\nlonger line", .width = 200, .shadowStyle = shadow, .align = engine::TextAlign::right});
    const auto multiline =
        v1().newMultilineText({.label = "a\nlonger line", .width = 200, .align = engine::TextAlign::right});

    EXPECT_EQ(aligned->main().align(), engine::TextAlign::right);
    EXPECT_EQ(shadowed->main().align(), engine::TextAlign::left);
    EXPECT_EQ(multiline->main().align(), engine::TextAlign::left);
    ASSERT_NE(shadowed->shadow(), nullptr);
    EXPECT_EQ(shadowed->shadow()->fillColor(), kBlue);
}

TEST_F(RKStyleV1Test, AShadowStyleThatIsNotThereOnlyWarns)
{
    // The sheet has an entry under key 1, so the text itself finds its style and only the shadow's
    // name leads nowhere. The text is still made, without a shadow.
    const rk::StyleSheet own{.text = rk::StyleSection<rk::TextStyle>{{1, {}}}};
    const auto text = v1().newText({.styleSheet = &own, .label = "x", .shadowStyle = "missing"});
    EXPECT_EQ(text->shadow(), nullptr);
    EXPECT_THAT(console, testing::Contains("WARNING : RKStyle : newText (shadow) - Style Id \"missing\" gave "
                                           "rise to non-table style nil"));
}

TEST_F(RKStyleV1Test, ImagesAreNotTurnedAndADescriptorOfNothingIsNoImage)
{
    rk::ImageDescriptor turned = kRedGreen;
    turned.rotation = 90;
    EXPECT_EQ(v1().newImage(turned)->rotation, 0);
    EXPECT_EQ(lib().style.newImage(turned)->rotation, 90);

    // A bare name with neither size nor colour quietly yields no image. Adding a colour to the
    // same descriptor turns it into an error.
    EXPECT_EQ(v1().newImage({.name = "red.png"}), nullptr);
    EXPECT_NE(errorOf([&] { v1().newImage({.name = "red.png", .color = kRed}); }), "");
    // Checked after the calls above, so it covers both of them: neither may leave this message on
    // the console.
    EXPECT_THAT(console, testing::Not(testing::Contains(testing::HasSubstr("could not create image"))));
    // A frame missing from its sheet is an error and not an empty result, so a caller gets null
    // only for the bare descriptor.
    EXPECT_EQ(errorOf([&] { v1().newImage(kSheet.frame("none")); }),
              "ERROR : RKStyle : newImage - cant find image none");
}

TEST_F(RKStyleV1Test, ABorderPieceKeepsItsScaleAndTheBorderStandsOnItsCentre)
{
    const rk::BorderStyle frame{.topLeftCorner = rk::BorderPiece{.image = kSheet.frame("red"), .xScale = 3}};
    // A single corner piece is enough for the border to take its full size: 100 by 60 around (100,
    // 80), not the extent of the piece.
    const auto older = v1().newBorder({.style = frame, .x = 100, .y = 80, .width = 100, .height = 60});
    const auto current = lib().style.newBorder({.style = frame, .x = 100, .y = 80, .width = 100, .height = 60});

    EXPECT_EQ(older->contentBounds(), engine::Bounds::around({100, 80}, {100, 60}));
    // The frame is 20 units wide. The first version leaves it so, while the current one applies
    // the scale of 3 and gets 60.
    EXPECT_EQ(older->child(1).contentWidth(), 20);
    EXPECT_EQ(current->child(1).contentWidth(), 60);
}

TEST_F(RKStyleV1Test, APanelsTextNeedsTheTextSectionOfTheDefaultSheet)
{
    // The text section is removed before either version is used. The style brings its own text
    // style, but the first version still asks for the section.
    libraryConfig.configRKStyle.text.reset();
    const rk::HolderStyle look{.image = kRedGreen, .text = rk::TextStyle{}};
    EXPECT_TRUE(lib().style.newHolder({.style = look}));
    EXPECT_THAT(errorOf([&] { v1().newHolder({.style = look}); }),
                testing::HasSubstr("has the value nil in the field text, expected a table instead"));
}

TEST_F(RKStyleV1Test, ABoxNeedsABackgroundOrAColourAndShowsNoBorderOfItsOwn)
{
    const rk::BorderStyle frame{.topLeftCorner = rk::BorderPiece{.image = kSheet.frame("blue")}};
    const auto box = v1().newBox({.style = rk::BoxStyle{.color = kGreen, .border = frame}, .width = 100, .height = 60});
    // The border in the style is passed over without an error, provided there is a colour to draw.
    // With only a border, the box is refused.
    EXPECT_FALSE(box->border);
    EXPECT_EQ(box->numChildren(), 2u);
    EXPECT_EQ(box->position(), lib().screen.center());

    EXPECT_EQ(errorOf([&] { v1().newBox({.style = rk::BoxStyle{.border = frame}}); }),
              "ERROR : RKStyle : newBox - the box style holds neither a background nor a color");
}

TEST_F(RKStyleV1Test, AHoldersOriginIsItsPictureAndItsLabelKeepsItsReferencePoint)
{
    // The text width, the alignment and the anchor are set to values that would show if they were
    // read. Only the picture, the reference point and the offset have an effect.
    const rk::HolderStyle look{.image = kRedGreen,
                               .textWidth = 999,
                               .align = engine::TextAlign::right,
                               .referencePoint = ReferencePoint::centerLeft,
                               .anchorX = 1,
                               .xOffset = -15};
    auto& holder = stage().insert(v1().newHolder({.style = look, .label = "1", .x = 100, .y = 100}));
    EXPECT_EQ(holder.background.contentBounds(), engine::Bounds::around({100, 100}, {40, 20}));
    const double left = holder.label.contentBounds().xMin;
    // The left edge stands at 100 - 15 = 85. Had anchorX = 1 been followed, the right edge would
    // be there.
    EXPECT_NEAR(left, 85, 1e-6);

    // A longer label grows to the right only, and the picture stays centred on the holder's
    // position.
    holder.setValue("12345");
    EXPECT_NEAR(holder.label.contentBounds().xMin, left, 1e-6);
    EXPECT_EQ(holder.background.contentBounds(), engine::Bounds::around({100, 100}, {40, 20}));
    EXPECT_EQ(holder.label.main().align(), engine::TextAlign::left);
}

TEST_F(RKStyleV1Test, AHeaderReadsNeitherATextBoxNorAnAlignment)
{
    const rk::HeaderStyle look{
        .image = kRedGreen, .textWidth = 300, .textAlign = engine::TextAlign::right, .xOffset = 4, .yOffset = 2};
    auto header = v1().newHeader({.style = look, .label = "Pack 1"});
    EXPECT_EQ(header->label.main().align(), engine::TextAlign::left);
    // A text box of 300 would make the label exactly that wide, so a smaller width shows that
    // textWidth was not read.
    EXPECT_LT(header->label.width(), 300);
    // The offsets move the label within the header, while the header itself goes to the middle of
    // the screen's top edge.
    EXPECT_EQ(header->label.position(), (Point{4, 2}));
    EXPECT_EQ(header->position(), (Point{lib().screen.centerX, lib().screen.screenTop}));
    header->setText("Pack 2");
    EXPECT_EQ(header->label.text(), "Pack 2");
}

TEST_F(RKStyleV1Test, ATableViewTakesItsBordersFromItsStyleAndItsFocusOnlyFromTheCaller)
{
    const auto page = [](int, int) {
        auto item = std::make_unique<rk::ScrollListItem>();
        item->add<engine::Rect>(engine::Size{200, 200});
        return item;
    };
    const rk::TableViewStyle tall{.orientation = rk::ListOrientation::vertical, .yOffset = 10, .topBorder = 40};
    rk::TableViewStyle unfocused = tall;
    // Disabling the focus in the style must have no effect, so this list is expected to have a
    // focused item exactly when the current one, made without the flag, has one.
    unfocused.disableFocus = true;

    auto& older = stage().insert(
        v1().newTableView({.style = unfocused, .numItems = 5, .itemCallback = page, .x = 100, .disableLazy = true}));
    // The current version gets the top border as an argument, the first one reads it from the
    // style. The two lists should then be laid out alike.
    auto& current = stage().insert(lib().style.newTableView(
        {.style = tall, .numItems = 5, .itemCallback = page, .x = 100, .disableLazy = true, .topBorder = 40}));
    EXPECT_EQ(older.getFocusedItem() != nullptr, current.getFocusedItem() != nullptr);

    // The push of 5000 is far longer than the five items of 200 units together, and both lists
    // have to end up with the same item in the same place.
    older.moveGroup(0, 5000);
    current.moveGroup(0, 5000);
    EXPECT_EQ(older.getItems()[1]->contentBounds(), current.getItems()[1]->contentBounds());
}

TEST_F(RKStyleV1Test, AScrollViewTakesOnlyTheStylesBackgroundAndMask)
{
    // Top, width and friction carry values unlike the defaults. The view ends up with the screen's
    // top, the caller's width of 200 and a friction of 0.95, so none of the three comes from the
    // style.
    const rk::ScrollViewStyle look{
        .top = 77, .width = 5, .friction = 0.1, .backgroundColor = kRed, .hideBackground = true, .maskFile = "m.png"};
    const auto view = v1().newScrollView({.style = look, .width = 200, .height = 100});
    const rk::ScrollViewStyle& made = view->options();
    EXPECT_EQ(view->contentBounds(), (engine::Bounds{0, 0, 200, 100}));
    EXPECT_EQ(made.top, lib().screen.screenTop);
    EXPECT_EQ(made.width, 200);
    EXPECT_EQ(made.friction, 0.95);
    EXPECT_EQ(made.backgroundColor, kRed);
    EXPECT_TRUE(made.hideBackground);
    EXPECT_EQ(made.maskFile, "m.png");
}

TEST_F(RKStyleV1Test, APageMarkerStandsAtTheBottomOfTheScreen)
{
    const rk::PageMarkerStyle dots{.defaultImage = kSheet.frame("white"), .overImage = kSheet.frame("blue")};
    auto& marker = stage().insert(v1().newPageMarker({.style = dots, .pageNumber = 3, .xOffset = 30}));
    EXPECT_EQ(marker.position(), (Point{lib().screen.centerX, lib().screen.screenBottom}));
    // Pages count from 1 to 3, so 0 and 4 are both out of range and ignored, and the current
    // marker stays on the first dot. Index 3 is valid and moves it to the last.
    marker.setIndex(0);
    marker.setIndex(4);
    EXPECT_EQ(marker.currentMarker().position(), marker.markers().front()->position());
    marker.setIndex(3);
    EXPECT_EQ(marker.currentMarker().position(), marker.markers().back()->position());
}

} // namespace
} // namespace test
