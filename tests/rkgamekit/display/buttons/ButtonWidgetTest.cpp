/*
 * Sends simulated touches to button widgets and compares what is drawn on screen, where parts lie
 * and which callbacks ran. A stage listener records "below" when a touch gets past the buttons, so
 * an empty call list means that a button swallowed it. That listener and the callbacks from note()
 * append to one shared list, whose order therefore is the order of the calls. Tests compare that
 * list at the end, or drain it with takeCalls() between steps.
 */
#include "rkgamekit/display/buttons/DepressButton.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

using engine::Point;
using rk::ButtonState;
using rk::ButtonWidget;
using rk::ButtonWidgetOptions;
using testing::ElementsAre;
using testing::IsEmpty;
using enum engine::TouchPhase;

// A plain button is 20 x 20 and centred here, so it covers 90 to 110 both ways; kOutside is 90
// units past its edge.
constexpr Point kInside{100, 100};
constexpr Point kOutside{200, 200};
constexpr int kRedFrame = 1;
constexpr int kGreenFrame = 2;
constexpr int kBlueFrame = 3;
constexpr int kRedGreenFrame = 5;
constexpr int kFlatFrame = 6;

class ButtonWidgetTest : public SheetTest {
protected:
    ButtonWidgetTest()
    {
        // The stage lies beneath its children, so this listener hears a touch only when no button
        // has taken it.
        engine().stage.touch.connect(stage(), [this](const engine::TouchEvent&) {
            calls.emplace_back("below");
            return true;
        });
    }

    auto sheet() { return lib().sheets.newImageSheet(kSheet.imageSheet, kSheet.sheetInfo).imageSheet; }
    ButtonWidget& add(ButtonWidgetOptions options) { return stage().insert(lib().widget.newButton(options)); }

    /// Red, green while pressed, and 20 x 20 around `kInside`.
    ButtonWidget& addPlain(ButtonWidgetOptions options)
    {
        // These fields are overwritten whatever the caller set; label, callbacks and enabled state
        // pass through untouched.
        options.x = options.y = 100;
        options.sheet = sheet();
        options.defaultFrame = kRedFrame;
        options.overFrame = kGreenFrame;
        return add(options);
    }

    /// Red with flat white corners below and a blue middle; all green while pressed.
    ButtonWidgetOptions nineSlices(double width, double height)
    {
        // Placed by its left and top edges, so a size of 100 x 80 has its centre at 50 + 50 and 60
        // + 40, which is kInside.
        ButtonWidgetOptions options{.left = 50, .top = 60, .width = width, .height = height, .sheet = sheet()};
        // The nine pieces go row by row from the top left, which puts the middle at the fifth
        // place and the bottom right corner last.
        options.sliceFrames = {kRedFrame, kRedFrame,  kRedFrame,  kRedFrame, kBlueFrame,
                               kRedFrame, kFlatFrame, kFlatFrame, kFlatFrame};
        options.sliceOverFrames.fill(kGreenFrame);
        return options;
    }

    // Child 0 is the button's face and child 1 its label. The cast to a reference throws when
    // child 1 is no text, so a changed child order fails loudly.
    static engine::Text& labelOf(ButtonWidget& button) { return dynamic_cast<engine::Text&>(button.child(1)); }

    rk::ButtonCallback note(std::string name)
    {
        // The name is captured by value because the parameter is gone by the time the button calls
        // back.
        return [this, name] { calls.push_back(name); };
    }

    // Leaves the list empty, so the next step of a test sees just its own calls.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

// The finger stays down through all four steps. Moving out to kOutside turns the look back to red
// and reports "out", moving in again makes it green and reports "in", and the end restores red.
// The drag is reported even off the button because the press began on it.
TEST_F(ButtonWidgetTest, LooksPressedWhileTheFingerIsOnItAndReportsTheDrag)
{
    const auto onDrag = [&](const rk::ButtonEvent& event) { calls.emplace_back(event.withinBounds ? "in" : "out"); };
    addPlain({.onPress = note("press"), .onRelease = note("release"), .onDrag = onDrag});

    std::vector<engine::Color> looks;
    for (const auto& [phase, place] :
         {std::pair{began, kInside}, {moved, kOutside}, {moved, kInside}, {ended, kInside}}) {
        touch(phase, place);
        looks.push_back(colorAt({105, 105}));
    }

    EXPECT_THAT(looks, ElementsAre(kGreen, kRed, kGreen, kRed));
    EXPECT_THAT(calls, ElementsAre("press", "out", "in", "release"));
}

// One drag leaves the button before it ends and the other starts outside, so neither may release
// it. The first assertion drains the list as well, so a "below" recorded by those drags can't
// disturb the last comparison.
TEST_F(ButtonWidgetTest, OnlyATouchThatBeginsAndEndsOnItReleasesIt)
{
    addPlain({.onRelease = note("release")});

    drag(kInside, kOutside, 50);
    drag(kOutside, kInside, 50);
    EXPECT_THAT(takeCalls(), testing::Not(testing::Contains("release")));

    touch(began, kInside);
    // A touch that is cancelled over the button counts as an end there, so onRelease still runs.
    touch(cancelled, kInside);
    EXPECT_THAT(calls, ElementsAre("release"));
}

// With onEvent and no onRelease the handler gets the raw phases and onDrag stays silent. An end
// outside a held button arrives as cancelled. The touch that begins outside gives the single
// "below", yet its end over the button still reaches onEvent as ended.
TEST_F(ButtonWidgetTest, OnEventAloneHearsEveryPhaseAndWithOnReleaseNothingIsCalled)
{
    std::vector<engine::TouchPhase> phases;
    const auto onEvent = [&](const engine::TouchEvent& event) { phases.push_back(event.phase); };
    addPlain({.onDrag = note("drag"), .onEvent = onEvent});

    touch(began, kInside);
    touch(moved, kOutside);
    touch(ended, kOutside);
    touch(began, kOutside);
    touch(ended, kInside);
    // This second button covers the first. It has both handlers, and the tap adds neither a phase
    // nor a call: it is swallowed without reaching the button or the stage underneath.
    addPlain({.onRelease = note("release"), .onEvent = onEvent});
    tap(kInside);

    EXPECT_THAT(phases, ElementsAre(began, moved, cancelled, ended));
    EXPECT_THAT(calls, ElementsAre("below"));
}

// Three ways of dropping a press from code must leave the button normal and onRelease uncalled.
// Buttons pile up at the same place over the loop, and the newest is the one that gets the touch.
TEST_F(ButtonWidgetTest, LetsGoOfAHeldTouchWhenToldToOrDisabled)
{
    const std::function<void(ButtonWidget&)> ways[] = {
        [](ButtonWidget& button) { button.loseFocus(); }, [](ButtonWidget& button) { button.setEnabled(false); },
        [&](ButtonWidget& button) { rk::depressButton(engine().console, lib().screen, button, cancelled); }};
    for (const auto& letGo : ways) {
        ButtonWidget& button = addPlain({.onRelease = note("release")});
        touch(began, kInside);

        letGo(button);
        EXPECT_EQ(button.pressedState(), ButtonState::normal);
        // The button no longer holds the touch, so a move at kOutside falls through and gives the
        // one "below". The end at kInside lands on the button again, which swallows it but has no
        // press to release.
        touch(moved, kOutside);
        touch(ended, kInside);

        EXPECT_THAT(takeCalls(), ElementsAre("below"));
    }
}

// Being disabled mutes the callbacks but doesn't let touches through: the first tap leaves not
// even "below". Enabling the same button later brings onPress back.
TEST_F(ButtonWidgetTest, ADisabledButtonSwallowsTouches)
{
    ButtonWidget& button = addPlain({.isEnabled = false, .onPress = note("press")});
    tap(kInside);
    EXPECT_THAT(calls, IsEmpty());

    button.setEnabled(true);
    tap(kInside);
    EXPECT_THAT(calls, ElementsAre("press"));
}

// The second button lies on top and removes itself on press, so its onRelease must not run
// afterwards. The end of that first tap then meets the lower button, which was never pressed and
// so stays, leaving one child. The second tap presses and releases the lower one, which removes
// itself.
TEST_F(ButtonWidgetTest, AListenerMayRemoveItsButton)
{
    const auto remove = [](const rk::ButtonEvent& event) { event.button->removeSelf(); };
    addPlain({.onRelease = remove});
    addPlain({.onPress = remove, .onRelease = note("release")});

    tap(kInside);
    EXPECT_EQ(stage().numChildren(), 1U);
    tap(kInside);
    EXPECT_EQ(stage().numChildren(), 0U);
    EXPECT_THAT(calls, IsEmpty());
}

// Right alignment pins the label's right edge to the button's centre plus the offset, 100 + 3 =
// 103, and a longer text grows to the left. Its vertical centre is 100 + 4 = 104.
TEST_F(ButtonWidgetTest, TheLabelKeepsToItsSideAndTakesEachStatesLook)
{
    ButtonWidget& button = addPlain({.label = "a",
                                     .labelStyle = {.labelColor = rk::LabelColor{kBlue},
                                                    .labelXOffset = 3,
                                                    .labelYOffset = 4,
                                                    .labelScale = {.over = rk::Scale{9, 2}},
                                                    .labelAlign = engine::TextAlign::right}});
    button.setLabel("longer");
    // Kept across the press on purpose: the label must be restyled in place, not replaced, for
    // this reference to show the new scale.
    const engine::Text& label = labelOf(button);
    EXPECT_NEAR(label.contentBounds().xMax, 103, 1e-6);
    EXPECT_NEAR(label.contentBounds().center().y, 104, 1e-6);

    touch(began, kInside);
    // The scale is given for the pressed state alone, while the single label colour serves both
    // states. The face keeps its 20 x 20 bounds because the scale applies to the label only.
    EXPECT_EQ(label.xScale, 9);
    EXPECT_EQ(label.fillColor(), kBlue);
    EXPECT_THAT(button.child(0).contentBounds(), IsBounds(90, 90, 110, 110));
}

// Width 100 and height 40 are ignored for a button made of two frames. The red frame is 20 x 20
// and the pressed one 40 x 20.
TEST_F(ButtonWidgetTest, TwoFramesKeepTheirOwnSizeWhateverSizeIsAsked)
{
    ButtonWidget& button = add({.label = "a",
                                .x = 100,
                                .y = 100,
                                .width = 100,
                                .height = 40,
                                .sheet = sheet(),
                                .defaultFrame = kRedFrame,
                                .overFrame = kRedGreenFrame});
    EXPECT_THAT(button.child(0).contentBounds(), IsBounds(90, 90, 110, 110));
    EXPECT_EQ(labelOf(button).contentBounds().center(), kInside);

    touch(began, kInside);
    // The pressed frame keeps the left and top edges at 90 and grows to the right, to 130, instead
    // of spreading around the centre. Its right half is green, which the probe at 125 confirms.
    EXPECT_THAT(button.child(0).contentBounds(), IsBounds(90, 90, 130, 110));
    EXPECT_EQ(colorAt({125, 100}), kGreen);
    touch(ended, kInside);
    EXPECT_THAT(button.child(0).contentBounds(), IsBounds(90, 90, 110, 110));
}

// With content for both states the press swaps them: blue at the left gives way to white at the
// right. With content for the normal state alone, blue stays while the face under it turns green.
TEST_F(ButtonWidgetTest, ExtraContentSwapsOnlyWhenThereIsSomeForThePress)
{
    // The layer holds a builder, not a picture, so the image is made when the button asks for it.
    // The number is the shift from the button's centre, so -8 puts it at 92 and 8 at 108.
    const auto layer = [&](const char* frame, double x) {
        return rk::ExtraLayer{[this, frame] { return style().newImage(kSheet.frame(frame)); }, x};
    };
    addPlain({.extraContent = rk::ExtraContent{layer("blue", -8), layer("white", 8)}});
    const auto sides = [&] { return std::pair(colorAt({92, 100}), colorAt({108, 100})); };

    EXPECT_EQ(sides(), std::pair(kBlue, kRed));
    touch(began, kInside);
    EXPECT_EQ(sides(), std::pair(kGreen, engine::kWhite));

    addPlain({.extraContent = rk::ExtraContent{layer("blue", -8)}});
    // Finger 2 is used because the first one is still down on the earlier button.
    touch(began, kInside, 2);
    EXPECT_EQ(sides(), std::pair(kBlue, kGreen));
}

TEST_F(ButtonWidgetTest, ShowsTwoFilesOrOnlyItsText)
{
    // Each letter becomes a square of 20 units, so both pictures are 40 x 20 and the button spans
    // 80 to 120 by 90 to 110.
    writePicture("up.png", {"bb"}, 20);
    writePicture("down.png", {"ww"}, 20);
    ButtonWidget& files = add({.left = 80, .top = 90, .defaultFile = "up.png", .overFile = "down.png"});
    EXPECT_THAT(files.contentBounds(), IsBounds(80, 90, 120, 110));
    EXPECT_EQ(colorAt(kInside), kBlue);
    // The tint must also reach the picture that isn't showing yet: the pressed one is white and
    // appears green only if it was tinted too.
    files.setFillColor(kGreen);
    touch(began, kInside);
    EXPECT_EQ(colorAt(kInside), kGreen);

    add({.label = "Skip", .x = kOutside.x, .y = kOutside.y, .textOnly = true, .onRelease = note("text")});
    // This button lies over the text button but has neither a look nor textOnly, so it takes no
    // touch and the tap reaches the one below it.
    add({.label = "No look", .x = kOutside.x, .y = kOutside.y, .onRelease = note("empty")});
    tap(kOutside);
    EXPECT_THAT(calls, ElementsAre("text"));
}

TEST_F(ButtonWidgetTest, NineSlicesFillTheSizeInBothStates)
{
    ButtonWidget& button = add(nineSlices(100, 80));
    // The top row is 20 high and the flat bottom row 10, so for edges at 60 and 140 the middle
    // runs from 80 to 130. The probe at 127 is therefore still blue, and 135 is in the white row.
    const auto column = [&] { return std::vector{colorAt({100, 75}), colorAt({100, 127}), colorAt({100, 135})}; };

    EXPECT_THAT(button.contentBounds(), IsBounds(50, 60, 150, 140));
    EXPECT_EQ(labelOf(button).contentBounds().center(), kInside);
    EXPECT_THAT(column(), ElementsAre(kRed, kBlue, engine::kWhite));
    touch(began, kInside);
    EXPECT_THAT(button.contentBounds(), IsBounds(50, 60, 150, 140));
    EXPECT_THAT(column(), testing::Each(kGreen));

    // Corners don't shrink. A requested 10 x 10 grows to the space they need: 20 + 20 = 40 wide
    // and 20 + 10 = 30 high.
    EXPECT_THAT(add(nineSlices(10, 10)).child(0).contentBounds(), IsBounds(50, 60, 90, 90));
}

// The button names no sheet, frames or width, so the theme supplies them. Its own height of 60
// beats the theme's 50, which gives 100 x 60 around (100, 100).
TEST_F(ButtonWidgetTest, TakesWhatItsOptionsLackFromTheTheme)
{
    rk::WidgetTheme& theme = lib().widget.theme;
    theme = {.button = {.width = 100, .height = 50, .labelColor = rk::LabelColor{kRed}}, .isIos7 = true};
    theme.button.sheet = "Test-sheet.png";
    theme.button.data = "Test-sheet";
    // The theme gives its slices by frame name, where nineSlices() gives numbers.
    theme.button.sliceFrames.fill("blue");
    theme.button.sliceOverFrames.fill("white");

    ButtonWidget& button = add({.x = 100, .y = 100, .height = 60});
    EXPECT_THAT(button.contentBounds(), IsBounds(50, 70, 150, 130));
    // Neither the options nor the theme states a font size here, so 17 is the built-in default
    // under isIos7.
    EXPECT_EQ(labelOf(button).fontSize(), 17);
    EXPECT_EQ(labelOf(button).fillColor(), kRed);

    touch(began, kInside);
    // The look is read 100 ms after each change, so a transition has to be over by then.
    wait(100);
    EXPECT_EQ(colorAt(kInside), engine::kWhite);
    EXPECT_EQ(labelOf(button).alpha, 0.5);
    touch(ended, kInside);
    wait(100);
    EXPECT_EQ(labelOf(button).alpha, 1);
}

TEST_F(ButtonWidgetTest, RefusesALookThatIsGivenInPart)
{
    const auto without = [&](auto member) {
        // Starting from a complete set and clearing one field makes sure that the error can only
        // be about that field. The member pointer is generic because the fields differ in type.
        ButtonWidgetOptions options = nineSlices(100, 100);
        (options.*member).reset();
        return options;
    };
    const std::pair<ButtonWidgetOptions, std::string> cases[] = {
        {without(&ButtonWidgetOptions::width), "width"},
        {without(&ButtonWidgetOptions::height), "height"},
        {without(&ButtonWidgetOptions::sheet), "9 piece frame or default/over frame definition"},
        {{.defaultFrame = 1}, "sheet definition"},
        {{.overFrame = 1}, "defaultFrame definition"},
        {{.overFile = "down.png"}, "defaultFile definition"}};

    for (const auto& entry : cases)
        EXPECT_EQ(errorOf([&] { add(entry.first); }),
                  "ERROR: widget.newButton: " + entry.second + " expected, got nil");
}

} // namespace
} // namespace test
