/*
 * Checks the buttons, labels, paragraphs and full-screen pictures that RKUI builds, by reading
 * their children, positions and colours and the callbacks they make. The fixture's showButton()
 * puts a button at kOn whose callbacks add to the shared calls list through note(), so a test
 * sends touches and then compares the list, order included. Child order matters to the helpers: a
 * button's normal image comes first and its over image second, and a paragraph has one child for
 * each line.
 */
#include "rkgamekit/display/older/RKUI.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"
#include "support/PictureResourcesTest.hpp"

#include <fmt/format.h>

namespace {

using engine::Color;
using engine::Point;
using engine::Text;
using engine::TextAlign;
using engine::TouchPhase;
using testing::ElementsAre;

constexpr Point kOn{100, 100};
constexpr Point kOff{200, 100};

class RKUITest : public test::PictureResourcesTest {
protected:
    rk::RKUI& ui() { return lib().ui; }

    /// 44 units square, around kOn.
    rk::UIButton& showButton(rk::UIButtonOptions options, bool hasOver = true)
    {
        addPicture("close.png", 8);
        options.defaultSrc = "close.png";
        options.defaultX = options.defaultY = 44;
        if (hasOver)
            options.overSrc = std::make_unique<engine::Rect>(engine::Size{44, 44});
        options.x = kOn.x;
        options.y = kOn.y;
        options.onPress = [this](const engine::TouchEvent&) { return note("press"); };
        options.onRelease = [this](const engine::TouchEvent&) { return note("release"); };
        return stage().insert(ui().newButton(std::move(options)));
    }

    // Returns true so that a touch callback can hand the result straight on as its own.
    bool note(std::string call)
    {
        calls.push_back(std::move(call));
        return true;
    }

    // Valid only for a button with both images; it also checks that exactly one of them is
    // visible.
    static bool showsOver(const rk::UIButton& button)
    {
        EXPECT_NE(button.child(0).isVisible, button.child(1).isVisible);
        return button.child(1).isVisible;
    }

    static const Text& textOf(const engine::Group& group, std::size_t place)
    {
        return dynamic_cast<const Text&>(group.child(place));
    }

    /// Each line's text and height, as "text@y".
    static std::vector<std::string> linesOf(const engine::Group& paragraph)
    {
        std::vector<std::string> lines;
        for (std::size_t place = 0; place < paragraph.numChildren(); ++place)
            lines.push_back(fmt::format("{}@{}", textOf(paragraph, place).text(), paragraph.child(place).y));
        return lines;
    }

    std::vector<std::string> calls;
};

TEST_F(RKUITest, AButtonIsReleasedOnlyByAFingerThatLiftsOnIt)
{
    // Without a text, emboss adds nothing: there are just the two images.
    auto& button = showButton({.emboss = true});
    EXPECT_EQ(button.numChildren(), 2u);

    touch(TouchPhase::began, kOn);
    EXPECT_TRUE(showsOver(button));
    touch(TouchPhase::moved, kOff);
    EXPECT_FALSE(showsOver(button));
    // Three touches that must not release: one lifted off the button, one cancelled on it, and one
    // that began outside and so does not even press.
    touch(TouchPhase::ended, kOff);
    touch(TouchPhase::began, kOn);
    touch(TouchPhase::cancelled, kOn);
    drag(kOff, kOn, 50);
    EXPECT_THAT(calls, ElementsAre("press", "press"));

    calls.clear();
    tap(kOn);
    button.isActive = false;
    tap(kOn);
    EXPECT_THAT(calls, ElementsAre("press", "release"));
}

TEST_F(RKUITest, OnEventReplacesTheOtherCallbacksAndMeasuresFromTheCorner)
{
    showButton({.onEvent =
                    [this](const rk::UIButtonEvent& event) {
                        const bool isPress = event.phase == rk::UIButtonEvent::Phase::press;
                        return note(fmt::format("{} {} {},{}", event.id, isPress ? "down" : "up", event.x, event.y));
                    },
                .id = "close"});
    // The button's top left corner is at 100 - 22 = 78, so a touch at (80, 81) is reported as 2,3
    // and one at (122, 122) as 44,44. No "press" or "release" from the fixture's own callbacks may
    // appear beside them.
    drag({80, 81}, {122, 122}, 50);
    EXPECT_THAT(calls, ElementsAre("close down 2,3", "close up 44,44"));
}

TEST_F(RKUITest, SelectionSwapsTheImagesAndALoneImageAlwaysShows)
{
    auto& button = showButton({});
    button.setSelected(true);
    EXPECT_TRUE(showsOver(button));
    // Pressing a selected button shows its normal image, the reverse of an unselected one.
    touch(TouchPhase::began, kOn);
    EXPECT_FALSE(showsOver(button));

    auto& lone = showButton({}, false);
    lone.setPressed(true);
    EXPECT_TRUE(lone.child(0).isVisible);
    // A button needs at least a default image.
    EXPECT_THROW(ui().newButton({}), engine::Error);
}

TEST_F(RKUITest, AnEmbossedTextStandsOutAgainstItsOwnBrightness)
{
    auto& white = showButton({.text = "Old", .offsetX = 2, .emboss = true});
    white.setText("New");
    // Two images, then highlight, shadow and text. The last three must change together, or the old
    // word would show behind the new one.
    EXPECT_EQ(white.numChildren(), 5u);
    EXPECT_EQ(white.shadow()->text(), "New");
    // The shadow sits one unit left of and above the text: the offset of 2 gives 2 - 1 = 1, and 0
    // - 1 = -1.
    EXPECT_EQ(white.shadow()->position(), (Point{1, -1}));
    // The font size and the scale may each differ from 20; only their product is the size seen.
    EXPECT_EQ(white.text()->fontSize() * white.text()->xScale, 20);
    EXPECT_EQ(white.highlight()->fillColor().a, 20.0 / 255);
    EXPECT_EQ(white.shadow()->fillColor().a, 128.0 / 255);

    auto& dark = showButton({.text = "Dark", .textColor = {255, 51, 0}, .emboss = true});
    EXPECT_EQ(dark.text()->fillColor(), (Color{1, 0.2, 0}));
    // For a dark text the weights turn round: a strong highlight of 140 and a faint shadow of 20,
    // against 20 and 128 for the white one.
    EXPECT_EQ(dark.highlight()->fillColor().a, 140.0 / 255);
    EXPECT_EQ(dark.shadow()->fillColor().a, 20.0 / 255);
}

TEST_F(RKUITest, ABitmapTextComesFromTheAppsLibraryWithTheSpacingForTheScreen)
{
    // Keeps what the button passes on, so that the test can read it back.
    struct RecordedText : rk::BitmapText {
        void setText(const std::string& newText) override { text = newText; }
        void setTextScale(double scale) override { textScale = scale; }
        std::string text;
        double textScale = 1;
    };
    libraryConfig.configBitmapFonts["Arcade"] = {.charSpacing = 1, .charSpacing2x = 2};
    // The library draws no bitmap text by itself, so without a bitmapFonts function the call
    // throws.
    EXPECT_THROW(ui().createBitmapText({.fontName = "Arcade"}), engine::Error);
    ui().bitmapFonts = [this](const rk::BitmapTextOptions& options, const rk::BitmapSpacing& spacing) {
        note(fmt::format("{} {}", options.text, spacing.charSpacing.value_or(0)));
        return std::make_unique<RecordedText>();
    };

    auto& button = showButton({.text = "Go", .font = "Arcade", .isBitmapFont = true, .fontScale = 3});
    button.setText("Stop");

    const auto& text = dynamic_cast<RecordedText&>(*button.getBitmapText());
    // One entry only: the function is called once, with the 2x spacing, and the later setText()
    // changes the object it returned.
    EXPECT_THAT(calls, ElementsAre("Go 2"));
    EXPECT_EQ(text.text, "Stop");
    EXPECT_EQ(text.textScale, 3);
    EXPECT_EQ(text.xScale, 0.5);
}

TEST_F(RKUITest, ALabelAndItsShadowStayAlignedWhenTheTextChanges)
{
    const auto label = ui().newLabel(
        {.bounds = {{10, 50, 200, 30}}, .text = "A", .align = TextAlign::right, .shadow = true, .shadowOffSetY = -1});
    label->setText("A longer text");
    label->setFillColor(0, 51);

    for (const std::size_t place : {0, 1}) {
        EXPECT_EQ(textOf(*label, place).text(), "A longer text");
        // Right alignment pins the right edge at 10 + 200 = 210, so a longer text has to grow to
        // the left.
        EXPECT_NEAR(textOf(*label, place).contentBounds().xMax, 210, 1e-9);
    }
    EXPECT_EQ(label->child(0).y, 49);
    // Child 0 is the shadow, drawn beneath the text. A new fill colour reaches the text alone, and
    // the shadow stays half-transparent black.
    EXPECT_EQ(textOf(*label, 0).fillColor(), Color::fromBytes(0, 0, 0, 128));
    EXPECT_EQ(textOf(*label, 1).fillColor(), (Color{0, 0.2, 1}));
    // Missing bounds are no error; the label is simply empty.
    EXPECT_EQ(ui().newLabel({.text = "No bounds"})->numChildren(), 0u);
}

TEST_F(RKUITest, AParagraphWrapsByCountingCharacters)
{
    const auto paragraph = ui().newParagraph("one two three \n four", 8, 20);

    // The space before each @ belongs to the line: words keep their trailing space, and "one two "
    // fills the limit of 8 exactly. The first line stands one line height down, and the break in
    // the text starts a new line early.
    EXPECT_THAT(linesOf(*paragraph), ElementsAre("one two @20", "three @40", "four @60"));
    EXPECT_EQ(paragraph->text(), "one two three four ");
    EXPECT_EQ(paragraph->contentBounds().xMin, 0);
}

TEST_F(RKUITest, AWordLongerThanTheLineStartsNoEmptyLine)
{
    // "seahorses" and "octopuses" have 9 letters for a limit of 8. Such a word gets a line of its
    // own unbroken, and no blank line before it, whether it comes first, after a short word, after
    // a break or after another long one.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"seahorses swim", {"seahorses @20", "swim @40"}},
        {"a seahorses", {"a @20", "seahorses @40"}},
        {"a \n seahorses swim", {"a @20", "seahorses @40", "swim @60"}},
        {"octopuses seahorses", {"octopuses @20", "seahorses @40"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(*ui().newParagraph(text, 8, 20)), lines) << text;
}

TEST_F(RKUITest, AFullScreenPictureTakesTheDevicesSuffixBeforeItsExtension)
{
    // The dots in the folder and in "sea.day" would mislead a search for the first dot; the suffix
    // belongs before the last one. The different sizes show by the drawn width which picture was
    // taken: 27 * 320 / 540 = 16 and 64 * 480 / 1024 = 30.
    addPicture("v1.2/sea.day.png", 1);
    addPicture("v1.2/sea.day_960x540.png", 27);
    addPicture("v1.2/sea.day_1024x768.png", 64);
    const engine::Device iPad{.platformName = "iPhone OS", .model = "iPad"};

    for (const auto& [device, width] :
         {std::pair(engine::Device(), 320), {engine::Device::android(), 16}, {iPad, 30}}) {
        // The last round's library has to go before the device changes, so that the next use of
        // ui() starts with the new one.
        shutDown();
        config.device = device;
        const engine::Image& image = ui().newImageAllRect(stage(), "v1.2/sea.day.png", 320, 480);
        EXPECT_NEAR(image.contentWidth(), width, 1e-9);
        EXPECT_EQ(image.position(), lib().screen.center());
    }
}

} // namespace
