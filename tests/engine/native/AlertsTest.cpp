/*
 * Shows alerts and answers them by finger, by key or by a direct press, while a rectangle over the
 * whole screen records what gets through to the game. That rectangle consumes all it hears, so an
 * empty gameHeard means that the alert kept the input to itself. The alert's buttons are looked up
 * in the stage's overlay, where alerts are drawn, and their answers arrive as indexes that start
 * at 1.
 */
#include "engine/display/Rect.hpp"
#include "engine/native/AlertButton.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AlertsTest : public test::EngineTest {
protected:
    AlertsTest()
    {
        auto& game = stage().add<Rect>(Size{320, 480}, Point{160, 240});
        // Every listener takes a copy of this function, since the local one is gone when the
        // constructor returns. True consumes the event.
        const auto hear = [this](std::string what) {
            gameHeard.push_back(std::move(what));
            return true;
        };
        game.touch.connect(game, [hear](const TouchEvent& event) { return hear(event.isOver() ? "up" : "down"); });
        game.tap.connect(game, [hear](const TapEvent&) { return hear("tap"); });
        game.pinch.connect(game, [hear](const PinchEvent&) { return hear("pinch"); });
        engine().runtime.key.connect(game, [hear](const KeyEvent&) { return hear("key"); });
    }

    void ask(std::string title, std::vector<std::string> buttons, std::string message = "Sure?")
    {
        engine().alerts.showAlert(std::move(title), std::move(message), std::move(buttons),
                                  [this](int index) { answers.push_back(index); });
    }

    /// The boxes of the buttons, in their order.
    static std::vector<Bounds> buttonsIn(const Group& group)
    {
        // Groups are searched depth first. A button is recognised before it could be taken for a
        // group, so nothing inside a button is looked at.
        std::vector<Bounds> boxes;
        for (const auto& child : group.children())
            if (dynamic_cast<const AlertButton*>(child.get()))
                boxes.push_back(child->contentBounds());
            else if (const auto* inner = dynamic_cast<const Group*>(child.get()))
                std::ranges::copy(buttonsIn(*inner), std::back_inserter(boxes));
        return boxes;
    }

    // Counts from 1 as the answers do. An index without a button makes at() throw instead of
    // reading past the end.
    Point button(int index) { return buttonsIn(engine().stage.overlay).at(index - 1).center(); }

    std::vector<int> answers;
    std::vector<std::string> gameHeard;
};

TEST_F(AlertsTest, OnlyAFingerThatLiftsOnItsButtonAnswersAndTheGameHearsNothing)
{
    ask("Quit", {"No", "Yes"});
    tap({5, 5});
    engine().sendPinch({5, 5}, 1.15);
    // Pressed on one button and lifted on another, the finger answers for neither.
    drag(button(2), button(1), 100);
    EXPECT_THAT(answers, IsEmpty());

    tap(button(2));
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_THAT(gameHeard, IsEmpty());

    // The same kind of input reaches the game as soon as the alert has been answered.
    tap({160, 240});
    engine().sendPinch({160, 240}, 1.15);
    EXPECT_THAT(gameHeard, ElementsAre("down", "up", "tap", "pinch"));
    EXPECT_EQ(engine().stage.overlay.numChildren(), 0);
}

TEST_F(AlertsTest, GameGetsTheEndOfATouchThatItHadBeforeAndTheFirstTouchAfter)
{
    touch(TouchPhase::began, {5, 5});
    ask("Quit", {});
    // The game heard this finger go down before the alert came, so it must also hear it lift, or
    // it would take it for still held.
    touch(TouchPhase::ended, {5, 5});
    engine().alerts.press(1);
    touch(TouchPhase::began, {160, 240});

    EXPECT_THAT(gameHeard, ElementsAre("down", "up", "down"));
}

TEST_F(AlertsTest, AlertsWaitTheirTurnAndTheBackKeyCancelsOne)
{
    ask("First", {"No", "Yes"});
    ask("Second", {});
    EXPECT_EQ(engine().alerts.current()->title, "First");

    // The back key answers the first alert with 1, and the second takes its place at once.
    host().pressKey(kBackKey);
    // An alert that was given no buttons gets a single "OK", so pressing a second one is refused
    // and the alert stays.
    EXPECT_THAT(engine().alerts.current()->buttons, ElementsAre("OK"));
    EXPECT_FALSE(engine().alerts.press(2));
    tap(button(1));

    EXPECT_THAT(answers, ElementsAre(1, 1));
    EXPECT_EQ(engine().alerts.current(), nullptr);
    EXPECT_THAT(gameHeard, IsEmpty());
}

TEST_F(AlertsTest, BackKeyDoesNotCancelTheAlertThatItOpened)
{
    engine().sendKey({kBackKey, KeyPhase::down});
    ask("Quit", {"No", "Yes"});
    // This release belongs to a press from before the alert, so it goes to the game and leaves the
    // alert open.
    engine().sendKey({kBackKey, KeyPhase::up});

    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(gameHeard, ElementsAre("key", "key"));
}

TEST_F(AlertsTest, ButtonsStayOnTheScreenHoweverLongTheText)
{
    ask("News", {"Never", "Remind me of this some other day, when I have more time", "Now"}, std::string(1500, 'm'));
    wait(500);

    const Bounds screen = engine().viewport.visible;
    // Joining a box to the screen leaves the screen unchanged only if the box lies wholly within
    // it.
    for (const Bounds& box : buttonsIn(engine().stage.overlay))
        EXPECT_EQ(screen.united(box), screen);
    // Also shows that the buttons were found at all, as the loop above would pass with none.
    tap(button(3));
    EXPECT_THAT(answers, ElementsAre(3));
}

} // namespace
} // namespace engine
