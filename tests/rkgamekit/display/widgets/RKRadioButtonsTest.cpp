/*
 * Taps and drives a row of radio buttons, then compares the order of their callbacks and the
 * colours on the screen. The group's select and deselect callbacks and each button's own release
 * callback append to the one string calls, which shows how they interleave. looks() reads the
 * selection from a screenshot, independently of selectedButtonsCount(). Indices given to the group
 * start at 1, those of radio.buttons at 0.
 */
#include "rkgamekit/display/widgets/RKRadioButtons.hpp"

#include "support/SheetTest.hpp"

#include <fmt/format.h>

namespace test {
namespace {

using engine::Point;

constexpr Point kFirstButton{60, 100};
constexpr double kButtonStep = 50;

class RKRadioButtonsTest : public SheetTest {
protected:
    /// Green while selected, red while not, 50 units apart.
    rk::RKRadioButtons& show(int count, int initialIndex)
    {
        rk::RadioButtonsOptions options{
            .buttonOffset = {kButtonStep, 0},
            .onSelectButton = [this](rk::RKStateButton&, int index) { calls += fmt::format("select {} ", index); },
            .onDeselectButton = [this](rk::RKStateButton&, int index) { calls += fmt::format("deselect {} ", index); },
            .initialIndex = initialIndex};
        for (int i = 1; i <= count; ++i) {
            // The returned closure copies i and state, since it is called long after this loop has
            // ended.
            const auto release = [this, i](const std::string& state) {
                return [this, i, state] { calls += fmt::format("{} {} ", state, i); };
            };
            // The first state is the selected one and the second the unselected one, so
            // setState(1) selects a button.
            options.buttonsParams.push_back(
                {rk::ButtonStateParams{
                     .style = rk::ButtonStyle{.sheet = kSheet, .defaultImage = "green", .overImage = "white"},
                     .onRelease = release("on")},
                 rk::ButtonStateParams{
                     .style = rk::ButtonStyle{.sheet = kSheet, .defaultImage = "red", .overImage = "white"},
                     .onRelease = release("off")}});
        }
        auto& radio = stage().add<rk::RKRadioButtons>(style(), std::move(options));
        radio.setPosition(kFirstButton);
        return radio;
    }

    static Point buttonAt(int index) { return kFirstButton + Point{(index - 1) * kButtonStep, 0}; }

    /// One letter a button: + selected, - not, by the colour on the screen.
    std::string looks(int count)
    {
        const Screenshot shot(host());
        std::string letters;
        // Whatever is not green counts as unselected, including the white image of a button still
        // held down.
        for (int i = 1; i <= count; ++i)
            letters += shot.at(buttonAt(i)) == kGreen ? '+' : '-';
        return letters;
    }

    std::string calls;
};

TEST_F(RKRadioButtonsTest, TappingTheSelectedButtonChangesNothingAndAnotherTakesTheSelection)
{
    auto& radio = show(3, 2);
    EXPECT_EQ(looks(3), "-+-");
    EXPECT_EQ(radio.selectedButtonsCount(), 1);

    tap(buttonAt(2));
    EXPECT_EQ(calls, "on 2 ");
    EXPECT_EQ(looks(3), "-+-");

    calls.clear();
    tap(buttonAt(3));
    // The group moves the selection before the button's own release runs, and that release belongs
    // to the state the button had when tapped, hence "off 3" after "select 3".
    EXPECT_EQ(calls, "deselect 2 select 3 off 3 ");
    EXPECT_EQ(looks(3), "--+");
    EXPECT_EQ(radio.selectedButtonsCount(), 1);
}

TEST_F(RKRadioButtonsTest, AGroupWithoutAnInitialSelectionIsSelectedByTheFirstTap)
{
    auto& radio = show(3, 0);
    EXPECT_EQ(looks(3), "---");
    EXPECT_EQ(radio.selectedButtonsCount(), 0);
    tap(buttonAt(1));
    EXPECT_EQ(calls, "select 1 off 1 ");
    EXPECT_EQ(looks(3), "+--");
}

TEST_F(RKRadioButtonsTest, SelectingAndDeselectingByHand)
{
    auto& radio = show(3, 1);
    radio.selectButton(1);
    // Unlike a tap, selecting the selected button by hand deselects it and selects it again, with
    // both callbacks.
    EXPECT_EQ(calls, "deselect 1 select 1 ");

    calls.clear();
    // The last selected button is not given up without the second argument, and the third was not
    // selected, so neither call does anything.
    radio.deselectButton(1);
    radio.deselectButton(*radio.buttons[2]);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(radio.selectedButtonsCount(), 1);

    radio.deselectButton(1, true);
    EXPECT_EQ(calls, "deselect 1 ");
    EXPECT_EQ(radio.selectedButtonsCount(), 0);

    // Setting the states directly goes round the group and leaves two buttons selected.
    // Deselecting the second is then allowed without force, because the first remains.
    radio.buttons[0]->setState(1);
    radio.buttons[1]->setState(1);
    calls.clear();
    radio.deselectButton(2);
    EXPECT_EQ(calls, "deselect 2 ");
    radio.selectButton(*radio.buttons[2]);
    // Needs no force to clear the last selection: "deselect 3" comes from here, and "deselect 1"
    // from selecting the third.
    radio.deselectAllButtons();
    EXPECT_EQ(calls, "deselect 2 deselect 1 select 3 deselect 3 ");
    EXPECT_EQ(looks(3), "---");
    EXPECT_EQ(errorOf([&] { radio.selectButton(4); }), "ERROR : RKRadioButtons : there is no button 4");
}

} // namespace
} // namespace test
