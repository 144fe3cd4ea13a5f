/*
 * Checks how a style is found for a new object: by an id in a sheet given by pointer or by module
 * path, from a record, or from a builder function. The tests fill libraryConfig or the loader
 * first, then build an object through style() and read the font size or colour that came out, or
 * the text of the error.
 */
#include "support/SheetTest.hpp"

namespace test {
namespace {

using rk::StyleSection;
using rk::StyleSheet;
using rk::TextStyle;

class StyleResolverTest : public SheetTest {
protected:
    // The size tells both the sheet and the id: with 20, id 1 gives 20 and "Title" gives 21. The
    // tests keep their sizes 10 apart so that no two sheets can be confused.
    static StyleSheet sheetWithSize(double size)
    {
        return {.text = StyleSection<TextStyle>{{1, {.size = size}}, {"Title", {.size = size + 1}}}};
    }

    // Without a style in the options, id 1 is looked up. The text is dropped again when this
    // returns.
    double sizeOf(const rk::TextParams& options) { return style().newText(options)->main().fontSize(); }
};

TEST_F(StyleResolverTest, LooksAnIdUpInTheNamedSheetOrElseInTheDefaultOne)
{
    libraryConfig.configRKStyle = sheetWithSize(10);
    const StyleSheet atHand = sheetWithSize(20);
    lib().loader.defineValue("Screens.Styles", sheetWithSize(30));

    EXPECT_EQ(sizeOf({}), 10);
    EXPECT_EQ(sizeOf({.style = "Title", .styleSheet = &atHand}), 21);
    EXPECT_EQ(sizeOf({.style = "Title", .styleSheet = "Screens.Styles"}), 31);

    style().configureDefaultStyleSheet(atHand);
    EXPECT_EQ(sizeOf({}), 20);
    style().configureDefaultStyleSheet("Screens.Styles");
    EXPECT_EQ(errorOf([&] { style().configureDefaultStyleSheet("None"); }),
              "ERROR : RKStyle : configureDefaultStyleSheet - module path \"None\" returned nil instead of a table");
    // The failed call before this changed nothing: the default sheet is still the one set by
    // "Screens.Styles".
    EXPECT_EQ(sizeOf({}), 30);
}

TEST_F(StyleResolverTest, CallsABuilderOnceForEachConstruction)
{
    // The builder returns a larger size at every call, so 11 and then 12 shows that it is called
    // once for a text, and that its result is not kept for the next.
    double size = 10;
    const rk::TextParams options{.style = [&] { return TextStyle{.size = ++size}; }};

    EXPECT_EQ(sizeOf(options), 11);
    EXPECT_EQ(sizeOf(options), 12);
}

TEST_F(StyleResolverTest, SaysWhatCouldNotBeResolved)
{
    lib().loader.defineValue("Texts", sheetWithSize(10));
    const StyleSheet empty;
    const auto boxError = [&](const rk::BoxParams& options) { return errorOf([&] { style().newBox(options); }); };

    // A numeric id stands bare in the message and a string id in quotes.
    EXPECT_EQ(boxError({}), "ERROR : RKStyle : newBox - Style ID 1 gave rise to non-table style nil");
    EXPECT_EQ(boxError({.style = "A"}), "ERROR : RKStyle : newBox - Style ID \"A\" gave rise to non-table style nil");
    EXPECT_EQ(boxError({.styleSheet = "None"}),
              "ERROR : RKStyle : getStyleSheet - module path \"None\" returned nil instead of a table");
    // Even a record needs the section of a sheet that is named.
    EXPECT_EQ(boxError({.style = rk::BoxStyle{}, .styleSheet = "Texts"}),
              "ERROR : RKStyle : getStyleSheet - style sheet loaded from module \"Texts\" has no field box");
    // Only the end is compared, since this sheet has no module path that the message could name. A
    // record alone would be enough to build the box, but the sheet that was given is checked all
    // the same.
    EXPECT_THAT(boxError({.style = rk::BoxStyle{}, .styleSheet = &empty}), testing::EndsWith(" has no field box"));
}

TEST_F(StyleResolverTest, AnIdInsideARecordIsLookedUpInTheDefaultSheet)
{
    // "Fill" is in both sheets, red here and green in the default one. The box's own style is
    // found here, but the id inside it is not: the background turns out green.
    const StyleSheet own{.background = StyleSection<rk::BackgroundStyle>{{"Fill", {.color = kRed}}},
                         .box = StyleSection<rk::BoxStyle>{{1, {.color = kBlue, .background = "Fill"}}}};
    libraryConfig.configRKStyle.background = StyleSection<rk::BackgroundStyle>{{"Fill", {.color = kGreen}}};

    const auto box = style().newBox({.styleSheet = &own});

    EXPECT_EQ(dynamic_cast<engine::Rect&>(box->child(0)).fillColor(), kGreen);
}

} // namespace
} // namespace test
