/*
 * Checks the buttons of the first style version: where they stand, how a style is turned into
 * button parameters, and which callbacks and colours a touch brings about. Most tests put a button
 * on the stage, send touch phases to it and then read call counters or the colour at chosen
 * points. The helper that adds buttons gives no position, so those tests depend on the default
 * place, the screen's centre.
 */
#include "rkgamekit/old/StyleV1Test.hpp"

namespace test {
namespace {

using engine::Point;
using engine::TouchPhase;
using rk::ButtonStyle;

// Must equal the screen's centre, because addButton passes no x or y and the touches are aimed
// here.
constexpr Point kButtonPlace{160, 240};

// The pressed frame is "white" whichever default frame is asked for.
ButtonStyle framesOf(const std::string& frame)
{
    return {.sheet = kSheet, .defaultImage = frame, .overImage = "white"};
}

/// Drawn, green and blue when pressed, in a red outline; lit from above, so that its lower half shows its colour.
const ButtonStyle kDrawn{.width = 100, .height = 40, .defaultColor = kGreen, .overColor = kBlue, .strokeColor = kRed};

struct Calls {
    int presses = 0;
    int releases = 0;
    int releasesOutside = 0;
};

class RKStyleV1ButtonsTest : public StyleV1Test {
protected:
    // The callbacks hold the counters by reference, so the Calls object has to outlive every touch
    // sent to the button.
    rk::ButtonWidget& addButton(const ButtonStyle& look, Calls& calls)
    {
        return stage().insert(v1().newButton({.style = look,
                                              .label = "Play",
                                              .onPress = [&calls] { ++calls.presses; },
                                              .onRelease = [&calls] { ++calls.releases; },
                                              .onReleaseOutside = [&calls] { ++calls.releasesOutside; }}));
    }
};

TEST_F(RKStyleV1ButtonsTest, AButtonStandsAtTheScreensCentreUnlessItIsPlaced)
{
    EXPECT_EQ(v1().newButton({.style = framesOf("red")})->position(), lib().screen.center());
    // Without a position the current styles leave a button at the origin, whereas the first
    // version centres it.
    EXPECT_EQ(lib().style.newButton({.style = framesOf("red")})->position(), (Point{0, 0}));
    EXPECT_EQ(v1().newButton({.style = framesOf("red"), .x = 10, .y = 20})->position(), (Point{10, 20}));
}

TEST_F(RKStyleV1ButtonsTest, TheParametersOfAStyleNameItsFramesByIndexAndTakeTheUntrimmedSize)
{
    ButtonStyle look = framesOf("trimmed");
    // A width that disagrees with the frame shows which one wins: the parameters carry the frame's
    // untrimmed 50 by 20, not 999.
    look.width = 999;
    look.labelStyle = {.fontSize = 20, .labelXOffset = 3, .labelScale = {.normal = {2, 2}}, .labelWidth = 70};
    const rk::ButtonV1Options params = v1().getButtonParamsForStyle(look);
    EXPECT_EQ(params.defaultIndex, 7);
    EXPECT_EQ(params.overIndex, 4);
    EXPECT_EQ(params.width, 50);
    EXPECT_EQ(params.height, 20);
    EXPECT_EQ(params.fontSize, 20);
    EXPECT_EQ(params.xOffset, 3);
    // The label's box and scale are the caller's business, or no one's.
    EXPECT_EQ(params.labelWidth, std::nullopt);

    // A pressed frame that the sheet does not hold becomes an empty index, not an error.
    look.overImage = "none";
    EXPECT_EQ(v1().getButtonParamsForStyle(look).overIndex, std::nullopt);
    // Without a sheet there is no frame to measure, so the style's own width and colours are
    // passed on.
    const rk::ButtonV1Options drawn = v1().getButtonParamsForStyle(kDrawn);
    EXPECT_EQ(drawn.sheet, nullptr);
    EXPECT_EQ(drawn.width, 100);
    EXPECT_EQ(drawn.strokeColor, kRed);
}

TEST_F(RKStyleV1ButtonsTest, ATouchThatEndsAwayFromTheButtonIsAReleaseOutside)
{
    Calls calls;
    addButton(framesOf("red"), calls);

    tap(kButtonPlace);
    EXPECT_EQ(calls.presses, 1);
    EXPECT_EQ(calls.releases, 1);

    touch(TouchPhase::began, kButtonPlace);
    // The touch starts on the button and leaves it before it ends. The press counts, making 2, but
    // the release goes to the outside counter and the ordinary one stays at 1.
    touch(TouchPhase::moved, {20, 20});
    touch(TouchPhase::ended, {20, 20});
    EXPECT_EQ(calls.presses, 2);
    EXPECT_EQ(calls.releases, 1);
    EXPECT_EQ(calls.releasesOutside, 1);
}

TEST_F(RKStyleV1ButtonsTest, AButtonWithoutFramesIsDrawnAndDarkensWhilePressed)
{
    Calls calls;
    // The button covers 160 ± 50 by 240 ± 20, which is 110 to 210 and 220 to 260. The shadow adds
    // the 3 units down to 263.
    const rk::ButtonWidget& button = addButton(kDrawn, calls);
    // With its shadow beneath.
    EXPECT_EQ(button.contentBounds(), (engine::Bounds{110, 220, 210, 263}));
    // At (200, 256) the probe lies in the lower half, to the right of the label, where the fill
    // shows its plain colour.
    const Point fill = kButtonPlace + Point{40, 16};
    // Half a unit above the bottom edge at 260, on the outline. The wider tolerance there allows
    // for blending with the neighbouring colours.
    const Point edge = kButtonPlace + Point{0, 19.5};

    EXPECT_THAT(colorAt(fill), IsColor(kGreen, 0.05));
    EXPECT_THAT(colorAt(edge), IsColor(kRed, 0.3));
    touch(TouchPhase::began, kButtonPlace);
    EXPECT_THAT(colorAt(fill), IsColor(kBlue, 0.05));
    touch(TouchPhase::ended, kButtonPlace);
    EXPECT_THAT(colorAt(fill), IsColor(kGreen, 0.05));
    EXPECT_EQ(calls.releases, 1);
}

TEST_F(RKStyleV1ButtonsTest, TheLabelStandsOnItsReferencePointAtTheMiddleOfTheButton)
{
    ButtonStyle look = kDrawn;
    look.labelReferencePoint = rk::ReferencePoint::centerLeft;
    look.labelStyle.labelXOffset = 5;
    const auto button = v1().newButton({.style = look, .label = "Longer label"});
    const engine::Text& label = *button->labelText();
    // With the reference point at the left, the text's left edge stands 5 units right of the
    // centre, whatever the label's length.
    EXPECT_NEAR(label.contentBounds().xMin, lib().screen.centerX + 5, 1e-6);
    EXPECT_NEAR(label.contentBounds().center().y, lib().screen.centerY, 1e-6);
}

TEST_F(RKStyleV1ButtonsTest, AStateButtonShowsItsInitialStateAndEachStateAnswersTouches)
{
    std::vector<std::string> tapped;
    ButtonStyle dark = kDrawn;
    dark.defaultColor = kRed;
    // "on" is listed second but named as the initial state, so the green look shows first.
    auto& button = stage().insert(
        v1().newStateButton({.states = {{.state = "off", .style = dark, .onRelease = [&] { tapped.push_back("off"); }},
                                        {.state = "on", .style = kDrawn, .onRelease = [&] { tapped.push_back("on"); }}},
                             .initialState = "on",
                             .x = kButtonPlace.x,
                             .y = kButtonPlace.y}));
    const Point lower = kButtonPlace + Point{0, 16};
    EXPECT_THAT(colorAt(lower), IsColor(kGreen, 0.05));

    tap(kButtonPlace);
    // Changing the state swaps both the look and the callback: the same point turns red, and the
    // second tap is recorded as "off".
    button.setState("off");
    EXPECT_THAT(colorAt(lower), IsColor(kRed, 0.05));
    tap(kButtonPlace);
    EXPECT_EQ(tapped, (std::vector<std::string>{"on", "off"}));
}

} // namespace
} // namespace test
