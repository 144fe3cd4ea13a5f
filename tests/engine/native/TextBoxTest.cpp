/*
 * Drives text boxes by typed text, keys and touches, and checks their text, caret and events and
 * what is left for the game. Input goes to the one box that was given the keyboard, through
 * setKeyboardFocus or a tap. All boxes report their edits to one list, in the order in which they
 * happen. Positions count UTF-8 bytes and not characters, so é takes 2 and € takes 3, yet the
 * caret only stops between whole characters.
 */
#include "engine/display/Rect.hpp"
#include "engine/native/TextBoxes.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With the default size left aside, tests that touch a box give its size themselves and measure
// from this point.
constexpr Point kBoxCenter{160, 100};

class TextBoxTest : public test::EngineTest {
protected:
    TextBoxTest()
    {
        auto& game = stage().add<Rect>(Size{320, 480}, Point{160, 240});
        const auto hear = [this](std::string what) {
            gameHeard.push_back(std::move(what));
            return true;
        };
        game.touch.connect(game, [hear](const TouchEvent& event) { return hear(event.isOver() ? "up" : "down"); });
        engine().runtime.key.connect(game, [hear](const KeyEvent& event) { return hear(event.keyName); });
    }

    TextBoxes& boxes() { return engine().textBoxes; }

    TextBox& open(TextBoxOptions options = {})
    {
        // A centre at the origin counts as not given, so a test cannot open a box there by this
        // method.
        if (options.center == Point{})
            options.center = kBoxCenter;
        auto& box = boxes().newTextBox(std::move(options));
        box.userInput.connect(box, [this](const TextInputEvent& event) { events.push_back(event); });
        return box;
    }

    /// Each key down and up.
    void press(const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys)
            host().pressKey(key);
    }

    std::vector<std::string> gameHeard;
    std::vector<TextInputEvent> events;
};

TEST_F(TextBoxTest, WhatIsTypedGoesToTheBoxThatHasTheKeyboardOnly)
{
    TextBox& first = open();
    TextBox& second = open({.center = {160, 300}, .text = "kept"});
    EXPECT_FALSE(boxes().isKeyboardShown());
    // Two boxes are open, but neither has the keyboard, so this text reaches no box.
    host().typeText("lost");

    boxes().setKeyboardFocus(&first);
    host().typeText("hé");

    EXPECT_EQ(first.text(), "hé");
    EXPECT_EQ(second.text(), "kept");
    // Each typed character makes an event of its own: h at position 0, then é at 1.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].newCharacters, "é");
    EXPECT_EQ(events[1].startPosition, 1U);
    EXPECT_EQ(events[1].text, "hé");

    boxes().setKeyboardFocus(nullptr);
    EXPECT_FALSE(boxes().isKeyboardShown());
    EXPECT_FALSE(first.hasKeyboard());
    // False tells the caller that no box took the text.
    EXPECT_FALSE(boxes().type("x"));
    EXPECT_EQ(first.text(), "hé");

    // A box that takes no typing gets no keyboard, and one that is gone gives it back.
    boxes().setKeyboardFocus(&open({.isEditable = false}));
    EXPECT_FALSE(boxes().isKeyboardShown());
    boxes().setKeyboardFocus(&second);
    second.removeSelf();
    EXPECT_FALSE(boxes().isKeyboardShown());
}

TEST_F(TextBoxTest, KeysEditAndMoveByWholeCharacters)
{
    struct Case {
        std::vector<std::string> keys;
        std::string text;
        std::size_t caret;
    };
    // The caret starts at the end of "aé€b", at 7, with stops at 0, 1, 3, 6 and 7. In the second
    // case it moves left to 6, and deleting the 3 bytes of € leaves it at 3. At either end, moving
    // on or deleting outwards does nothing: the third case moves left five times over four
    // characters.
    const std::vector<Case> cases{
        {{kDeleteBackKey}, "aé€", 6},
        {{kLeftKey, kDeleteBackKey}, "aéb", 3},
        {{kLeftKey, kLeftKey, kLeftKey, kLeftKey, kLeftKey, kDeleteBackKey}, "aé€b", 0},
        {{kHomeKey, kDeleteForwardKey, kRightKey, kRightKey}, "é€b", 5},
        {{kEndKey, kDeleteForwardKey, kLeftKey, kLeftKey}, "aé€b", 3},
        {{kLeftKey, kEnterKey}, "aé€\nb", 7},
    };
    for (const Case& each : cases) {
        TextBox& box = open({.text = "aé€b"});
        boxes().setKeyboardFocus(&box);
        press(each.keys);
        EXPECT_EQ(box.text(), each.text) << each.keys.size();
        EXPECT_EQ(box.caret(), each.caret) << each.keys.size();
        box.removeSelf();
    }
}

TEST_F(TextBoxTest, EachEditTellsWhatChangedAndDoneSubmits)
{
    TextBox& box = open({.text = "ab"});
    boxes().setKeyboardFocus(&box);
    // Gives "abc", "ab", "a" and "a\n" in turn, one event each. The line break is an ordinary
    // edit; it takes the submit key to send the submitted phase.
    host().typeText("c\b\b\n");
    host().pressKey(kSubmitKey);

    ASSERT_EQ(events.size(), 5U);
    EXPECT_EQ(events[2].text, "a");
    EXPECT_EQ(events[2].startPosition, 1U);
    EXPECT_EQ(events[2].numDeleted, 1U);
    EXPECT_EQ(events[3].text, "a\n");
    EXPECT_EQ(events[3].phase, TextInputPhase::editing);
    EXPECT_EQ(events[4].phase, TextInputPhase::submitted);
    EXPECT_EQ(events[4].text, "a\n");
}

TEST_F(TextBoxTest, UpAndDownKeepTheColumnAndTheCaretsLineIsAlwaysInView)
{
    TextBox& box = open({.size = {200, 40}, .text = "abc\nabcdef\nab"});
    boxes().setKeyboardFocus(&box);
    // The caret's place is measured from the middle of the box, which is 40 high, so in view means
    // less than 20 up or down.
    const auto caretInView = [&] { return std::abs(box.caretPosition().y) < 20; };
    EXPECT_THAT(box.lines(), ElementsAre("abc", "abcdef", "ab"));
    EXPECT_TRUE(caretInView());

    // The lines start at 0, 4 and 11. From the end at 13, column 2, the caret goes up to 4 + 2 =
    // 6.
    press({kUpKey});
    EXPECT_EQ(box.caret(), 6U);
    EXPECT_TRUE(caretInView());
    // End moves to 10, column 6; the line above has only 3 characters, so the caret stops at its
    // end.
    press({kEndKey, kUpKey});
    EXPECT_EQ(box.caret(), 3U);
    EXPECT_TRUE(caretInView());
    // On the first line there is nothing above, so up goes to the start of the text; likewise the
    // last of the three downs below goes to its end.
    press({kUpKey});
    EXPECT_EQ(box.caret(), 0U);
    press({kDownKey, kDownKey, kDownKey});
    EXPECT_EQ(box.caret(), box.text().size());
    EXPECT_TRUE(caretInView());
}

TEST_F(TextBoxTest, TheKeysThatEditReachTheGameOnlyWhileNoBoxHasTheKeyboard)
{
    TextBox& box = open();
    press({kLeftKey, kBackKey});
    boxes().setKeyboardFocus(&box);
    press({kLeftKey, kDeleteBackKey, kBackKey});

    // Each key is heard twice, down and up. With the keyboard on a box, the left and delete keys
    // stay with the box, but the back key still gets through as it edits nothing.
    EXPECT_THAT(gameHeard, ElementsAre(kLeftKey, kLeftKey, kBackKey, kBackKey, kBackKey, kBackKey));
}

TEST_F(TextBoxTest, ATouchOnABoxIsItsOwnAndPlacesTheCaret)
{
    TextBox& box = open({.size = {280, 40}, .text = "left right"});

    // The box reaches from 20 to 300 across, so this tap at 290 lies right of the text and puts
    // the caret at its end.
    tap({kBoxCenter.x + 130, kBoxCenter.y});
    EXPECT_TRUE(box.hasKeyboard());
    EXPECT_EQ(box.caret(), box.text().size());
    touch(TouchPhase::began, {kBoxCenter.x - 139, kBoxCenter.y + 10});
    // Far outside the box, but the finger came down on it, so the box keeps the touch until it
    // ends and the game hears none of it.
    touch(TouchPhase::moved, {kBoxCenter.x - 200, kBoxCenter.y + 100});
    EXPECT_EQ(box.caret(), 0U);
    touch(TouchPhase::ended, {kBoxCenter.x - 200, kBoxCenter.y + 100});
    EXPECT_THAT(gameHeard, IsEmpty());

    // Beside the box the game has the touch, and under an alert the alert has it.
    tap({kBoxCenter.x, kBoxCenter.y + 30});
    // The tap at y = 130 was below the box, whose lower edge is at 120.
    EXPECT_THAT(gameHeard, ElementsAre("down", "up"));
    engine().alerts.showAlert("Title", "Message");
    // Taken away first, because a tap that did reach the box would give the keyboard back.
    boxes().setKeyboardFocus(nullptr);
    tap(kBoxCenter);
    EXPECT_FALSE(box.hasKeyboard());
}

TEST_F(TextBoxTest, WhatTheInputMethodComposesShowsButIsNoTextUntilItIsTyped)
{
    TextBox& box = open({.text = "a"});
    boxes().setKeyboardFocus(&box);
    // Puts the caret before the "a", so what is composed has to show in front of it.
    host().pressKey(kLeftKey);

    engine().sendComposition("ni");
    EXPECT_THAT(box.lines(), ElementsAre("nia"));
    host().pressKey(kDeleteBackKey);
    EXPECT_EQ(box.text(), "a");
    EXPECT_THAT(events, IsEmpty());

    // The finished text replaces the composition instead of joining it, and moves the caret by the
    // 3 bytes of the character.
    engine().sendText("你");
    EXPECT_EQ(box.text(), "你a");
    EXPECT_EQ(box.composition(), "");
    EXPECT_EQ(box.caret(), 3U);
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(TextBoxTest, TheCaretBlinksAndShowsAgainWithEachChange)
{
    TextBox& box = open();
    EXPECT_FALSE(box.isCaretShown());
    boxes().setKeyboardFocus(&box);
    EXPECT_TRUE(box.isCaretShown());
    // Long enough for the caret to have gone dark; typing then shows it at once, without waiting
    // for its next blink.
    wait(600);
    EXPECT_FALSE(box.isCaretShown());
    host().typeText("a");
    EXPECT_TRUE(box.isCaretShown());
}

} // namespace
} // namespace engine
