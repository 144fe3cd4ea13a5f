/*
 * Checks how text is broken into lines, measured and drawn. The expected sizes are measured from
 * other texts instead of being written as numbers, so they don't depend on the exact metrics of
 * the fonts. The letter ö takes two bytes in UTF-8, which would expose a break counted in bytes.
 */
#include "engine/display/Text.hpp"

#include "support/EngineTest.hpp"

namespace engine {
namespace {

class TextTest : public test::EngineTest {
protected:
    Text& addText(TextOptions options) { return stage().add<Text>(engine().fonts, std::move(options)); }
};

TEST_F(TextTest, WrapsAtSpacesAndCutsOnlyWordsThatFitNoLine)
{
    // The measured width of "öö öö" is the box for the cases below. Four letters of a long word
    // fit in it, so six are cut into four and two, and the rest shares its line with the next
    // word.
    const double width = addText({.text = "öö öö"}).width();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"öö öö öö", {"öö öö", "öö"}},
        {"öö     ööö  ", {"öö", "ööö"}},
        {"ö\r\n\nö\n", {"ö", "", "ö", ""}},
        {"ö öööööö ö", {"ö", "öööö", "öö ö"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(addText({.text = text, .width = width}).lines(), lines) << text;

    // Even a box narrower than a letter takes one letter in each line.
    EXPECT_THAT(addText({.text = "öö", .width = 1}).lines(), testing::ElementsAre("ö", "ö"));
}

TEST_F(TextTest, SizeFollowsTheLinesUnlessABoxIsGiven)
{
    const Size one = addText({.text = "Gloop", .fontSize = 10}).size();
    EXPECT_EQ(addText({.text = "Gloop\nGo", .fontSize = 10}).size(), (Size{one.width, 2 * one.height}));
    EXPECT_EQ(addText({.text = "Gloop", .fontSize = 20}).size(), (Size{2 * one.width, 2 * one.height}));
    EXPECT_EQ(addText({.text = "Gloop", .width = 90, .height = 5}).size(), (Size{90, 5}));
}

TEST_F(TextTest, ChangeKeepsTheAnchorInPlace)
{
    auto& text = addText({.text = "9", .x = 50});
    // Anchored at its left edge, the text may grow only to the right, so xMin has to stay at 50.
    text.anchorX = 0;
    const double narrow = text.width();

    text.setText("9999");

    EXPECT_NEAR(text.contentBounds().xMin, 50, 1e-9);
    EXPECT_NEAR(text.width(), 4 * narrow, 0.2);
}

TEST_F(TextTest, UnknownFontIsTheSystemFont)
{
    const auto widthIn = [&](const char* font) { return addText({.text = "Gloop Groove", .font = font}).width(); };
    EXPECT_EQ(widthIn("no such font"), widthIn(kSystemFont));
    EXPECT_GT(widthIn(kSystemFontBold), widthIn(kSystemFont));
    EXPECT_NE(widthIn(kGameFont), widthIn(kSystemFont));
}

TEST_F(TextTest, BytesThatAreNoUtf8DoNoHarm)
{
    using namespace std::string_literals;
    // Stray continuation bytes, a cut sequence, a zero byte and a lead byte at the end. The s
    // suffix keeps what follows the zero. White pixels show that something was still drawn.
    addText({.text = "\x80\x80 \xFF\xF0\x9F a\0b \xC3"s, .x = 160, .y = 240, .width = 20});
    EXPECT_THAT(host().render().pixels, testing::Contains(Pixel{255, 255, 255, 255}));
}

} // namespace
} // namespace engine
