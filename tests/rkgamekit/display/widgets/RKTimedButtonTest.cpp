/*
 * Tests a button that, once delayed, shows a disabled look under a moving fill and enables itself
 * again when its cool-down is over. addButton puts a configured button on the stage, the tests
 * drive it with delay, restore, pause, resume and stop, and wait lets the engine's time run
 * between those calls. The checks read the fill's position, colours on the screen and the list of
 * taps that the two release handlers write to. isEnabled ties what the button shows to the state
 * it reports.
 */
#include "rkgamekit/display/widgets/RKTimedButton.hpp"

#include "engine/display/Image.hpp"
#include "rkgamekit/display/buttons/RKStateButton.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

using rk::RKTimedButton;
using testing::ElementsAre;

constexpr engine::Point kButtonPlace{100, 100};
/// The fill is 20 high and starts one height below its end, so it rises a unit every 50 ms of the cool-down.
constexpr double kCoolDown = 1000;

class RKTimedButtonTest : public SheetTest {
protected:
    // The mask has to exist before a button is made, since a button whose mask cannot be found is
    // refused with an error.
    RKTimedButtonTest() { writePicture("mask.png", {"w"}, 20); }

    RKTimedButton& addButton(rk::TimedButtonOptions options = {})
    {
        // The looks, handlers, offsets and time set from here on replace any that the caller
        // passed, so a test can choose only what is left, such as the orientation.
        options.enabledButtonParams = {
            .style = rk::ButtonStyle{.sheet = kSheet, .defaultImage = "green", .overImage = "white"},
            .onRelease = [this] { taps.push_back("enabled"); }};
        options.disabledButtonParams = {
            .style = rk::ButtonStyle{.sheet = kSheet, .defaultImage = "red", .overImage = "white"},
            .onRelease = [this] { taps.push_back("disabled"); }};
        options.fillImage = kSheet.frame("blue");
        // A name given by the test is kept, which lets one of them ask for a mask that does not
        // exist.
        if (options.fillMask.empty())
            options.fillMask = "mask.png";
        options.fillInitialOffsetY = 0;
        options.fillFinalOffsetY = 0;
        options.delayTime = kCoolDown;
        auto& button = stage().insert(std::make_unique<RKTimedButton>(services(), options));
        button.setPosition(kButtonPlace);
        return button;
    }

    rk::TimedButtonServices services() { return {lib().style, lib().tweens, engine().textures}; }

    // Judges by the look alone: the second of two signs is that the fill is hidden. If the
    // reported state disagrees, the test fails here, but the caller still gets the answer of the
    // look.
    static bool isEnabled(const RKTimedButton& button)
    {
        const bool looksEnabled = button.button().currentStateIndex() == 1 && !button.fillGroup().isVisible;
        EXPECT_EQ(looksEnabled, button.state() == RKTimedButton::kStateEnabled);
        return looksEnabled;
    }

    std::vector<std::string> taps;
};

TEST_F(RKTimedButtonTest, ADelayShowsTheDisabledLookUnderARisingFillUntilTheButtonEnablesItself)
{
    RKTimedButton& button = addButton();
    EXPECT_TRUE(isEnabled(button));
    EXPECT_EQ(colorAt(kButtonPlace), kGreen);

    button.delay();
    EXPECT_FALSE(isEnabled(button));
    EXPECT_TRUE(button.fillGroup().isVisible);
    EXPECT_EQ(button.image().y, 20);

    // Half the time brings the fill from 20 to 10. Being 20 high and centred, it then covers 0 to
    // 20 below the button's centre, so 5 below is blue and 5 above is still red.
    wait(kCoolDown / 2);
    EXPECT_NEAR(button.image().y, 10, 0.5);
    const Screenshot half(host());
    EXPECT_THAT(half.at(kButtonPlace + engine::Point{0, 5}), IsColor(kBlue));
    EXPECT_THAT(half.at(kButtonPlace - engine::Point{0, 5}), IsColor(kRed));

    wait(kCoolDown / 2 + kFrame);
    EXPECT_TRUE(isEnabled(button));
    EXPECT_EQ(colorAt(kButtonPlace), kGreen);
}

TEST_F(RKTimedButtonTest, OnlyAnEnabledButtonTakesADelayAndOnlyADelayedOneARestore)
{
    RKTimedButton& button = addButton();
    button.restore();
    EXPECT_TRUE(isEnabled(button));

    button.delay();
    wait(kCoolDown / 2);
    // A second delay must not start over: the fill would jump back to 20 and the button would
    // enable at 1500 ms instead of 1000.
    button.delay();
    EXPECT_NEAR(button.image().y, 10, 0.5);
    wait(kCoolDown / 2 + kFrame);
    EXPECT_TRUE(isEnabled(button));
}

TEST_F(RKTimedButtonTest, AnEarlyRestoreEnablesAtOnceAndTheNextCoolDownRunsItsWholeTime)
{
    RKTimedButton& button = addButton();
    button.delay();
    wait(kCoolDown * 0.6);
    button.restore();
    EXPECT_TRUE(isEnabled(button));
    const double left = button.image().y;
    wait(kCoolDown * 0.2);
    EXPECT_EQ(button.image().y, left);

    button.delay();
    EXPECT_EQ(button.image().y, 20);
    // The first cool-down would have ended 200 ms into this one. Still being disabled at 600 ms
    // shows that nothing left over from it enables the button early.
    wait(kCoolDown * 0.6);
    EXPECT_FALSE(isEnabled(button));
    wait(kCoolDown * 0.4 + kFrame);
    EXPECT_TRUE(isEnabled(button));
}

TEST_F(RKTimedButtonTest, APauseHoldsTheFillAndAStopHoldsTheDelayUntilARestore)
{
    RKTimedButton& button = addButton();
    button.delay();
    wait(kCoolDown * 0.3);
    button.pause();
    const double held = button.image().y;
    wait(kCoolDown * 2);
    EXPECT_EQ(button.image().y, held);
    EXPECT_FALSE(isEnabled(button));

    button.resume();
    // Only the 700 ms that were left at the pause have to pass; the 2000 ms spent paused do not
    // count.
    wait(kCoolDown * 0.7 + kFrame);
    EXPECT_TRUE(isEnabled(button));

    button.delay();
    wait(kCoolDown * 0.3);
    button.stop();
    wait(kCoolDown * 2);
    EXPECT_FALSE(isEnabled(button));
    button.restore();
    EXPECT_TRUE(isEnabled(button));
}

TEST_F(RKTimedButtonTest, TheFillStartsOneImageBackFromTheWayItSweeps)
{
    // Each pair is an orientation and the start it must give. Only the signs matter: 3 and 1 both
    // start 20 back, and a zero part gives no travel on that axis.
    const std::vector<std::pair<engine::Point, engine::Point>> cases{
        {{0, -1}, {0, 20}},   {{0, 3}, {0, -20}},   {{1, 0}, {-20, 0}},
        {{-0.5, 0}, {20, 0}}, {{1, 1}, {-20, -20}}, {{0, 0}, {0, 0}},
    };
    for (const auto& [orientation, start] : cases) {
        RKTimedButton& button = addButton({.orientation = orientation});
        EXPECT_EQ((engine::Point{button.initialX, button.initialY}), start);
        EXPECT_EQ((engine::Point{button.finalX, button.finalY}), (engine::Point{0, 0}));

        // The animation is called directly, without delay, so its callback can be counted. It must
        // come once even for the orientation {0, 0}, where the fill has no way to go.
        int completions = 0;
        button.makeDelayAnimation([&] { ++completions; });
        EXPECT_EQ(button.image().position(), start);
        wait(kCoolDown / 2);
        EXPECT_NEAR(button.image().x, start.x / 2, 0.5);
        EXPECT_NEAR(button.image().y, start.y / 2, 0.5);
        wait(kCoolDown / 2 + kFrame);
        EXPECT_EQ(completions, 1);
        button.removeSelf();
    }
}

TEST_F(RKTimedButtonTest, ATapDoesWhatTheShownStateSays)
{
    RKTimedButton& button = addButton();
    tap(kButtonPlace);
    button.delay();
    tap(kButtonPlace);
    EXPECT_THAT(taps, ElementsAre("enabled", "disabled"));
}

TEST_F(RKTimedButtonTest, AFillWithoutItsMaskIsAnError)
{
    EXPECT_EQ(errorOf([&] { addButton({.fillMask = "none.png"}); }),
              "ERROR : RKTimedButton : new - Cant find fill mask none.png");
}

} // namespace
} // namespace test
