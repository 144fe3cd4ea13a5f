/*
 * Checks the kinds of text that the style object makes, their shadows, the counting of an
 * updatable text towards a value, and the number formatting behind its label. Options override the
 * style where both give a value. The counting tests put the text on the stage and move time on
 * with wait().
 */
#include "rkgamekit/display/texts/NumberFormat.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

using engine::Point;
using rk::TextStyle;

const TextStyle kPlain{.font = "magical", .size = 18, .color = kRed};
// The shadow's own style sets nothing but a colour; its font and size are left to the text it
// belongs to. One shadow is made for each offset in the list.
const TextStyle kShadowed{.font = "magical",
                          .size = 18,
                          .color = kRed,
                          .shadowStyle = TextStyle{.color = engine::kBlack},
                          .shadowOffset = {{-1, 1}}};

using RKStyleTextsTest = SheetTest;

TEST_F(RKStyleTextsTest, ATextKeepsItsAnchorWhenItChanges)
{
    // With anchorX 0 the left edge stays at 30 while the text grows to the right. Vertically the
    // default anchor holds the middle at 40.
    const auto text = style().newText({.style = kPlain, .label = "a", .x = 30, .y = 40, .anchorX = 0});
    const double before = text->contentWidth();

    text->setText("a longer text");

    EXPECT_GT(text->contentWidth(), before);
    EXPECT_NEAR(text->contentBounds().xMin, 30, 1e-6);
    EXPECT_NEAR(text->contentBounds().center().y, 40, 1e-6);
    EXPECT_FALSE(text->shadow());
}

TEST_F(RKStyleTextsTest, ShadowsLieUnderTheTextInTheirOwnColourAndFollowIt)
{
    // The two offsets replace the one in the style, so there are two shadows and not three.
    const auto text = style().newText({.style = kShadowed, .label = "a", .shadowOffset = {{1, 1}, {2, 3}}});
    text->setText("-5");
    text->setFillColor(kGreen);

    ASSERT_EQ(text->numChildren(), 3U);
    EXPECT_EQ(&text->child(2), &text->main());
    // The shadow of the last offset, 2, 3, lies at the bottom, and the main text is the last
    // child, on top. New text reaches the shadows, but a new fill colour does not.
    EXPECT_EQ(&text->child(0), text->shadow());
    EXPECT_EQ(text->main().fillColor(), kGreen);
    EXPECT_EQ(text->shadow()->position(), (Point{2, 3}));
    for (const engine::Text* shadow : text->textShadows()) {
        EXPECT_EQ(shadow->text(), "-5");
        EXPECT_EQ(shadow->fillColor(), engine::kBlack);
        EXPECT_EQ(shadow->size(), text->main().size());
    }
}

TEST_F(RKStyleTextsTest, TheShadowComesFromTheOptionsOrElseFromTheStyle)
{
    EXPECT_EQ(style().newMultilineText({.style = kShadowed})->shadow()->position(), (Point{-1, 1}));
    // A shadow style in the options is enough for a shadow; without any offset it lies exactly
    // under the text.
    EXPECT_EQ(style().newText({.style = kPlain, .shadowStyle = kPlain})->shadow()->position(), Point());
    EXPECT_EQ(style().newUpdatableText({.style = kShadowed, .shadowStyle = kPlain})->shadow()->fillColor(), kRed);
    EXPECT_FALSE(style().newAlignedText({.style = kShadowed})->shadow());

    // An id that cannot be found gives a warning and no shadow. The shadow of the style is not
    // used in its place.
    EXPECT_FALSE(style().newText({.style = kShadowed, .shadowStyle = "Dark"})->shadow());
    EXPECT_EQ(console.back(),
              "WARNING : RKStyle : newText (shadow) - Style Id \"Dark\" gave rise to non-table style nil");
}

TEST_F(RKStyleTextsTest, ACountShowsItsFirstStepAtOnceAndEndsOnTheTarget)
{
    auto& text = stage().insert(style().newUpdatableText({.style = kPlain, .stringFormat = "%d pts"}));
    std::vector<std::string> shown{text.text()};
    int completions = 0;

    text.setValue(100, 550, 200, [&] { ++completions; });
    // A label is noted before each wait. With a step every 200 ms of 550 the values are 100 * 200
    // / 550 = 36, then 72, and the third step would pass the end and shows the target itself. The
    // last round checks that nothing follows.
    for (int step = 0; step < 4; ++step) {
        shown.push_back(text.text());
        wait(200 + kFrame);
    }

    EXPECT_THAT(shown, testing::ElementsAre("0 pts", "36 pts", "72 pts", "100 pts", "100 pts"));
    EXPECT_EQ(text.value(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(RKStyleTextsTest, ACountCanBePausedAndIsReplacedByTheNext)
{
    auto& text = stage().insert(style().newUpdatableText({.style = kPlain, .value = 10}));
    std::string completed;

    // From 10 to 50 in four steps of 100 ms is 10 a step, and the first is shown at once: 20. The
    // pause of 1000 ms is longer than the whole count and must not use it up.
    text.setValue(50, 400, 100, [&] { completed += "first"; });
    text.pause();
    wait(1000);
    EXPECT_EQ(text.text(), "20");
    text.resume();
    wait(120);
    EXPECT_EQ(text.text(), "30");

    text.setValue(7, 300, 0.5, [&] { completed += "second"; });
    // This count is over before setValue() returns. "first" was still under way and is replaced,
    // so its callback is never called, not even after the time it had left.
    EXPECT_EQ(completed, "second");
    wait(1000);
    EXPECT_EQ(text.text(), "7");
    EXPECT_EQ(completed, "second");
}

TEST(NumberFormatTest, GivesEachConversionTheKindOfNumberThatItTakes)
{
    // An integer conversion cuts towards zero, so -7.9 becomes -7, and the width of 3 includes the
    // sign. Values beyond 32 bits are kept, and not a number becomes 0. There is one number to
    // give, so a second conversion is an error.
    EXPECT_EQ(rk::formatNumber("%03d", -7.9), "-07");
    EXPECT_EQ(rk::formatNumber("100%% of %.1f", 2.26), "100% of 2.3");
    EXPECT_EQ(rk::formatNumber("x%s", 2.5), "x2.5");
    EXPECT_EQ(rk::formatNumber("%d", 5e9), "5000000000");
    EXPECT_EQ(rk::formatNumber("%d", std::nan("")), "0");
    EXPECT_THROW(rk::formatNumber("%d of %d", 1), engine::Error);
}

} // namespace
} // namespace test
