/*
 * Builds plain, multi-state, image and cycling buttons from style records and checks their size,
 * their errors and how they move between states. Styles mostly come from lookOf(), whose normal
 * frame gives a colour that can be read from the screen to tell which state is on top. States
 * count from 1 and may be chosen by text, boolean or position. The tap tests collect their calls
 * in one local string, so its order shows which state answered.
 */
#include "rkgamekit/display/buttons/CyclingButton.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

using engine::Point;
using engine::TextAlign;
using rk::ButtonStyle;

constexpr Point kPlace{100, 100};

ButtonStyle lookOf(const std::string& frame)
{
    // The pressed frame is white for all of these, so the frame passed in is the look at rest.
    return {.sheet = kSheet, .defaultImage = frame, .overImage = "white"};
}

using RKStyleButtonsTest = SheetTest;

// The "trimmed" frame is 50 x 20 before trimming. Neither the style's width of 999 nor an asked
// height of 60 changes that, so around x 100 it spans 75 to 125.
TEST_F(RKStyleButtonsTest, AButtonHasItsFramesUntrimmedSizeWhateverSizeIsAsked)
{
    ButtonStyle look = lookOf("trimmed");
    look.width = 999;

    const auto button = style().newButton({.style = look, .x = 100, .y = 100});
    EXPECT_THAT(button->contentBounds(), IsBounds(75, 90, 125, 110));
    // An anchor of 1 puts the right edge at x, which moves the button to 50 to 100.
    button->anchorX = 1;
    EXPECT_THAT(button->contentBounds(), IsBounds(50, 90, 100, 110));
    // Without a position the button is centred on the origin.
    EXPECT_THAT(style().newButton({.style = look, .height = 60})->contentBounds(), IsBounds(-25, -10, 25, 10));
}

TEST_F(RKStyleButtonsTest, ANineSliceStyleNeedsAllItsFrames)
{
    ButtonStyle look{.sheet = kSheet, .width = 90, .height = 70};
    look.sliceImages.fill("red");
    look.sliceOverImages.fill("green");
    EXPECT_EQ(style().newButton({.style = look})->size(), (engine::Size{90, 70}));
    // A size in the options replaces the style's for that side only: the width becomes 120 and the
    // height stays 70.
    EXPECT_EQ(style().newButton({.style = look, .width = 120})->size(), (engine::Size{120, 70}));

    // One bad name among the 18 is enough to refuse the style, and the message tells which piece
    // it was. The last place is the bottom right one.
    look.sliceOverImages.back() = "none";
    EXPECT_EQ(errorOf([&] { style().newButton({.style = look}); }),
              "ERROR : RKStyle : Cant find button image frame\n\"none\" for the bottomRightOverImage of a button style "
              "given as a record");
}

TEST_F(RKStyleButtonsTest, AMissingFrameIsToldWithTheStyleThatLacksIt)
{
    // "Play" has no pressed frame at all, so it isn't accepted as a two-frame style and the
    // complaint is about the nine-slice middle. Style 2 names a pressed frame that the sheet
    // lacks, so the message is about that frame.
    const rk::StyleSheet sheet{
        .buttons = rk::StyleSection<ButtonStyle>{{"Play", {.sheet = kSheet, .defaultImage = "red"}},
                                                 {2, {.sheet = kSheet, .defaultImage = "red", .overImage = "pink"}}}};

    EXPECT_EQ(errorOf([&] { style().newButton({.style = "Play", .styleSheet = &sheet}); }),
              "ERROR : RKStyle : Cant find button image frame\n\"\" for the middleImage of button style \"Play\"");
    // A style chosen by number is printed without quotes.
    EXPECT_EQ(errorOf([&] { style().newButton({.style = 2, .styleSheet = &sheet}); }),
              "ERROR : RKStyle : Cant find button image frame\n\"pink\" for the overImage of button style 2");
}

// Positions are 1 for "locked", 2 for false, 3 for true and 4 for the state without a name, which
// can be reached by number only.
TEST_F(RKStyleButtonsTest, AStateIsChosenByTextBooleanOrPosition)
{
    const auto look = lookOf("red");
    const auto button = style().newStateButton({.states = {{.state = "locked", .style = look},
                                                           {.state = false, .style = look},
                                                           {.state = true, .style = look},
                                                           {.style = look}},
                                                .initialState = false});
    EXPECT_EQ(button->currentStateIndex(), 2);

    // The text "true" isn't the boolean and matches nothing, so the state stays at 1. Positions 0
    // and 5 are outside 1 to 4 and leave it at 4.
    const std::pair<rk::StateChoice, int> steps[] = {{true, 3}, {"locked", 1}, {"true", 1}, {4, 4}, {0, 4}, {5, 4}};
    for (const auto& [choice, position] : steps) {
        button->setState(choice);
        EXPECT_EQ(button->currentStateIndex(), position);
    }
    // State 4 has no name to return. Stepping wraps at both ends: next goes from 4 to 1, and
    // previous from 1 back to 4.
    EXPECT_FALSE(button->currentState());
    button->goToNextState();
    EXPECT_TRUE(button->currentState() == "locked");
    button->goToPreviousState();
    EXPECT_EQ(button->currentStateButton(), button->buttons().back());
}

// A text that no state has, a position past the end and position 0 all give a button with no
// current state. Nothing is hidden then, so the last button made, the red one, covers the green.
TEST_F(RKStyleButtonsTest, AnInitialStateThatNamesNoStateLeavesEveryButtonAsItWasMade)
{
    for (const rk::StateChoice& initial : {rk::StateChoice("missing"), rk::StateChoice(3), rk::StateChoice(0)}) {
        auto& button = stage().insert(style().newStateButton(
            {.states = {{.state = "on", .style = lookOf("green")}, {.state = "off", .style = lookOf("red")}},
             .initialState = initial,
             .x = kPlace.x,
             .y = kPlace.y}));
        EXPECT_EQ(button.currentStateIndex(), std::nullopt);
        EXPECT_FALSE(button.currentState());
        EXPECT_EQ(button.currentStateButton(), nullptr);
        EXPECT_TRUE(std::ranges::all_of(button.buttons(), &rk::ButtonWidget::isVisible));
        EXPECT_EQ(colorAt(kPlace), kRed);

        // From no state, next goes to the first one and only then hides the others.
        button.goToNextState();
        EXPECT_TRUE(button.currentState() == "on");
        EXPECT_EQ(colorAt(kPlace), kGreen);
        // Clears the place, so the next round's colour probes see its own button alone.
        button.removeSelf();
    }
}

TEST_F(RKStyleButtonsTest, OnlyTheShownStateAnswersATap)
{
    std::string calls;
    const auto turnOff = [&](const rk::ButtonEvent& event) {
        calls += "on ";
        // Changes the state from inside the release callback of the button that is about to be
        // hidden.
        event.button->stateButton->goToNextState();
    };
    auto& button = stage().insert(
        style().newStateButton({.states = {{.style = lookOf("green"), .onRelease = turnOff},
                                           {.style = lookOf("red"), .onRelease = [&] { calls += "off "; }}},
                                .x = kPlace.x,
                                .y = kPlace.y}));
    EXPECT_EQ(colorAt(kPlace), kGreen);

    // The first tap runs "on" and switches to red, and the next two find red and run "off". After
    // the listeners are removed the fourth adds nothing and the look stays.
    tap(kPlace);
    tap(kPlace);
    tap(kPlace);
    button.removeTouchListeners();
    tap(kPlace);

    EXPECT_EQ(calls, "on off off ");
    EXPECT_EQ(colorAt(kPlace), kRed);
}

// The states both ask for right alignment. It holds for the first, whose style says nothing, and
// loses to the left alignment set in the second style.
TEST_F(RKStyleButtonsTest, AStylesLabelAlignmentWinsOverItsStates)
{
    ButtonStyle leftAligned = lookOf("red");
    leftAligned.labelStyle.labelAlign = TextAlign::left;
    const auto button = style().newStateButton({.states = {{.style = lookOf("red"), .labelAlign = TextAlign::right},
                                                           {.style = leftAligned, .labelAlign = TextAlign::right}}});
    const auto alignOf = [&](int state) {
        return dynamic_cast<engine::Text&>(button->getButtonForState(state)->child(1)).align();
    };

    EXPECT_EQ(alignOf(1), TextAlign::right);
    EXPECT_EQ(alignOf(2), TextAlign::left);
}

// The text "true" and the boolean true are separate states here, showing frames 2 and 3. An
// unknown state throws and leaves the frame and the state as they were.
TEST_F(RKStyleButtonsTest, AStateImageShowsItsStatesFrame)
{
    const auto image = style().newStateImage(
        {.sheet = kSheet, .states = {{"true", "green"}, {true, "blue"}, {"off", "red"}}, .initialState = "true"});
    EXPECT_EQ(image->sheetFrame(), 2);

    image->setImageState(true);
    EXPECT_THROW(image->setImageState("on"), engine::Error);
    EXPECT_EQ(image->sheetFrame(), 3);
    EXPECT_TRUE(image->imageState() == true);
}

TEST_F(RKStyleButtonsTest, ACyclingButtonShowsTheNextLookOnEachRelease)
{
    std::string calls;
    // The lists are matched to the looks by place, and a list may be shorter or hold empty
    // functions: those places simply call nothing.
    rk::CyclingButtonOptions options{.onPressArray = {[&] { calls += "press1 "; }},
                                     .onReleaseArray = {{}, {}, [&] { calls += "release3 "; }},
                                     .defaultVisible = 3};
    for (const char* frame : {"red", "green", "blue"})
        options.buttons.emplace_back(style().newImage(kSheet.frame(frame)));
    // The options are moved from, so they must not be used after this line.
    stage().add<rk::CyclingButton>(lib().ui, std::move(options)).setPosition(kPlace);

    // Starting at the third look, the taps show blue, red and green in turn. The tap on blue runs
    // release3 before the look changes, the tap on red runs press1, and green has no callback.
    for (const engine::Color& look : {kBlue, kRed, kGreen}) {
        EXPECT_EQ(colorAt(kPlace), look);
        tap(kPlace);
    }
    EXPECT_EQ(calls, "release3 press1 ");
    // A cycling button with no looks is refused.
    EXPECT_THROW(rk::CyclingButton(lib().ui, {}), engine::Error);
}

} // namespace
} // namespace test
