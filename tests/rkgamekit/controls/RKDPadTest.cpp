/*
 * Plays touches on a directional pad and compares the events it sends, written out as one line of
 * text. The fixture puts the pad on the stage at a fixed place and adds each DPadEvent to `heard`;
 * told() hands that text over and empties it, so every check sees just what happened since the
 * last. Besides plain presses, the tests cover sliding, the repeat while a direction is held,
 * interrupted touches, and how the pad is put together from its records.
 */
#include "rkgamekit/controls/RKDPad.hpp"

#include "DPadSheet.hpp"
#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"

#include <fmt/format.h>

#include <string>

namespace rk {
namespace {

using engine::Point;
using engine::TouchPhase;

// The pad's centre, unless a test anchors it elsewhere. Touches are given as offsets from here.
constexpr Point kPadAt{160, 300};
/// Half the base, where the touch box ends without padding.
constexpr double kPadHalf = 62;

// The stage owns the pad and `pad` only points to it. It stays null when making the pad throws.
class RKDPadTest : public test::LibraryTest {
protected:
    RKDPadTest()
    {
        told_ = engine().runtime.custom<DPadEvent>().subscribe([this](const DPadEvent& event) {
            EXPECT_EQ(event.name, "dPad");
            // Written as phase, then the button's id or "-". Events whose target is not the pad
            // itself get "(button)", which is how the repeats of a held button are told from the
            // pad's own events.
            heard += fmt::format("{} {}{}; ", dPadPhaseName(event.phase), event.button.value_or("-"),
                                 event.target == pad ? "" : " (button)");
        });
    }

    // The position in the options is always overwritten. The standard keys are filled in only when
    // the left key has no complete sheet, so a test with keys of its own must give at least that
    // one a sheet.
    RKDPad& makePad(DPadOptions options = {})
    {
        options.x = kPadAt.x;
        options.y = kPadAt.y;
        if (!options.buttons.left.sheet.isComplete())
            options.buttons = test::dPadKeys();
        pad = &stage().insert(std::make_unique<RKDPad>(services(), std::move(options)));
        return *pad;
    }

    DPadServices services() { return {engine().runtime, lib().screen, lib().timer, lib().sheets, lib().style}; }

    // Also called for its effect alone, to drop events that a test doesn't want to check.
    std::string told() { return std::exchange(heard, {}); }

    RKDPad* pad = nullptr;
    std::string heard;

private:
    engine::Subscription told_;
};

TEST_F(RKDPadTest, EachTriangleOfTheBoxPressesItsDirection)
{
    struct Case {
        Point offset;
        const char* expected;
    };
    // The box is split along its diagonals. On the lines themselves the two upper corners and the
    // centre go to up, the lower right to right and the lower left to down.
    makePad();
    for (const Case& row :
         {Case{{0, 0}, "kDPadUp"}, Case{{-30, -30}, "kDPadUp"}, Case{{30, -30}, "kDPadUp"}, Case{{0, -60}, "kDPadUp"},
          Case{{55, 10}, "kDPadRight"}, Case{{30, 30}, "kDPadRight"}, Case{{-30, 30}, "kDPadDown"},
          Case{{5, 61}, "kDPadDown"}, Case{{-61, 0}, "kDPadLeft"}, Case{{-61, 2}, "kDPadLeft"}}) {
        tap(kPadAt + row.offset);
        EXPECT_EQ(told(), fmt::format("pressed {0}; released {0}; ", row.expected))
            << row.offset.x << ", " << row.offset.y;
    }
    // The base reaches 62 from the centre, so 63 lies outside and gives null.
    EXPECT_EQ(pad->buttonAt(kPadAt.x + kPadHalf + 1, kPadAt.y), nullptr);
}

TEST_F(RKDPadTest, SlidingReleasesOneDirectionAndPressesTheNext)
{
    makePad();
    touch(TouchPhase::began, kPadAt + Point{-40, 0});
    // Still within the left triangle, so this is told as a move. Crossing into another triangle
    // gives a release and a press instead, in that order, and no move.
    touch(TouchPhase::moved, kPadAt + Point{-45, 2});
    touch(TouchPhase::moved, kPadAt + Point{0, -40});
    EXPECT_EQ(told(), "pressed kDPadLeft; moved kDPadLeft; released kDPadLeft; pressed kDPadUp; ");
    EXPECT_TRUE(pad->buttons.at(kDPadUp)->pressed);
    EXPECT_FALSE(pad->buttons.at(kDPadLeft)->pressed);

    touch(TouchPhase::moved, kPadAt + Point{0, -100}); // Out of the box: the pad keeps the finger.
    EXPECT_EQ(told(), "released kDPadUp; ");
    EXPECT_EQ(pad->pressedButton, std::nullopt);
    // The finger never lifted, so coming back into the box presses again without a new touch.
    touch(TouchPhase::moved, kPadAt + Point{0, 40});
    EXPECT_EQ(told(), "pressed kDPadDown; ");
    touch(TouchPhase::ended, kPadAt + Point{0, 40});
    EXPECT_EQ(told(), "released kDPadDown; ");

    touch(TouchPhase::began, kPadAt + Point{0, 40});
    touch(TouchPhase::moved, kPadAt + Point{100, 40});
    touch(TouchPhase::ended, kPadAt + Point{100, 40});
    EXPECT_EQ(told(), "pressed kDPadDown; released kDPadDown; "); // Lifted outside: nothing more.
}

TEST_F(RKDPadTest, ShowsThePressedPictureOfThePressedDirection)
{
    makePad();
    // Child 0 is the normal picture and child 1 the pressed one. Both stay in place and only their
    // alpha changes.
    const DPadButton& right = *pad->buttons.at(kDPadRight);
    touch(TouchPhase::began, kPadAt + Point{40, 0});
    EXPECT_EQ(right.child(0).alpha, 0);
    EXPECT_EQ(right.child(1).alpha, 1);
    touch(TouchPhase::ended, kPadAt + Point{40, 0});
    EXPECT_EQ(right.child(0).alpha, 1);
    EXPECT_EQ(right.child(1).alpha, 0);
}

TEST_F(RKDPadTest, APressedKeyIsDrawnDarkerThanTheOthers)
{
    makePad();
    // On the key's face, beside its arrow.
    const Point upFace = kPadAt + Point{-13, -test::kDPadKeyReach + 6};
    const Point downFace = kPadAt + Point{-13, test::kDPadKeyReach + 6};
    const auto brightness = [](const engine::Color& colour) { return colour.r + colour.g + colour.b; };
    // Must be taken before the touch, as the pressed picture is judged against it.
    const test::Screenshot before(host());
    touch(TouchPhase::began, kPadAt + Point{0, -test::kDPadKeyReach});
    const test::Screenshot pressed(host());
    test::keepPicture(pressed, "dpad-up-pressed");

    EXPECT_LT(brightness(pressed.at(upFace)), brightness(before.at(upFace)) - 0.15);
    // The down key serves as the control: if the whole pad grew darker, this would fail.
    EXPECT_THAT(pressed.at(downFace), test::IsColor(before.at(downFace)));
    EXPECT_GT(before.at(upFace).b, before.at(upFace).r + 0.3); // A cool key, not a grey box.
}

TEST_F(RKDPadTest, AHeldDirectionRepeatsAfterTheDelay)
{
    // Repeats come every 75 ms once the delay of 300 is over, so the first falls at 375 ms, after
    // the 360 waited below and before 390.
    makePad({.holdDelayTime = 300});
    touch(TouchPhase::began, kPadAt + Point{40, 0});
    told();
    wait(360);
    EXPECT_EQ(told(), "");
    wait(30); // 375 ms after the press.
    EXPECT_EQ(told(), "pressed kDPadRight (button); ");
    // This runs from 390 to 540 ms and takes in the repeats at 450 and 525.
    wait(150);
    EXPECT_EQ(told(), "pressed kDPadRight (button); pressed kDPadRight (button); ");

    touch(TouchPhase::moved, kPadAt + Point{45, 5}); // Within the direction: the repeat goes on.
    // Now at 615 ms, past the repeat at 600. A move that restarted the delay would have left only
    // "moved" here.
    wait(75);
    EXPECT_EQ(told(), "moved kDPadRight; pressed kDPadRight (button); ");

    touch(TouchPhase::moved, kPadAt + Point{0, 40}); // A new direction waits for its own delay.
    told();
    // Had the old rhythm carried over to the new direction, repeats would already be heard in this
    // time.
    wait(360);
    EXPECT_EQ(told(), "");
    touch(TouchPhase::ended, kPadAt + Point{0, 40});
    // Long enough for a first repeat, so silence after the release shows that lifting the finger
    // ends the repeats.
    wait(500);
    EXPECT_EQ(told(), "released kDPadDown; ");
}

TEST_F(RKDPadTest, WithoutADelayHoldingNeverRepeats)
{
    makePad();
    touch(TouchPhase::began, kPadAt + Point{40, 0});
    // Without `holdDelayTime` in the options even two seconds of holding give just the first
    // press.
    wait(2000);
    EXPECT_EQ(told(), "pressed kDPadRight; ");
}

TEST_F(RKDPadTest, APressOffEveryDirectionIsStillTold)
{
    // The padding widens the touch box from 62 to 82 on each side, so 72 lies inside and 83, tried
    // below, outside.
    makePad({.padding = 20});
    // Only the padding lies here, beyond the corner of the art.
    touch(TouchPhase::began, kPadAt + Point{kPadHalf + 10, kPadHalf + 10});
    EXPECT_EQ(told(), "pressed kDPadRight; "); // The triangles grow with the box.
    touch(TouchPhase::ended, kPadAt + Point{kPadHalf + 10, kPadHalf + 10});
    told();

    EXPECT_EQ(pad->buttonAt(kPadAt.x + kPadHalf + 21, kPadAt.y), nullptr);
    // Null is a valid argument and leaves no direction pressed.
    pad->pressButton(nullptr);
    EXPECT_EQ(pad->pressedButton, std::nullopt);
}

TEST_F(RKDPadTest, TheFingerIsHandedBackAtItsEnd)
{
    makePad();
    int besideHeard = 0;
    // Well away from the pad, whose box starts at x 98 and y 238, so its touches can't be meant
    // for the pad.
    auto& beside = stage().add<engine::Rect>(engine::Size{50, 50}, Point{40, 40});
    beside.touch.connect(beside, [&](const engine::TouchEvent&) { return ++besideHeard > 0; });

    touch(TouchPhase::began, kPadAt, 3);
    // Suspending ends the touch without the finger being lifted, and the pad must let go of the
    // direction and of the finger.
    engine().sendSystemEvent(engine::SystemEvent::suspend);
    EXPECT_EQ(told(), "pressed kDPadUp; released kDPadUp; ");
    // The same finger id as before. If the pad still held it, these touches would go to the pad
    // and the rectangle would hear nothing.
    touch(TouchPhase::began, {40, 40}, 3);
    touch(TouchPhase::ended, {40, 40}, 3);
    EXPECT_EQ(besideHeard, 2);
    EXPECT_EQ(told(), "");
}

TEST_F(RKDPadTest, AFingerThatSlidesOntoThePadAndOffAgainLetsItsDirectionGo)
{
    makePad();
    // The touch begins off the pad, so the press has to come from a move and not from a beginning.
    touch(TouchPhase::began, {20, 20});
    touch(TouchPhase::moved, kPadAt + Point{0, -40});
    EXPECT_EQ(told(), "pressed kDPadUp; ");
    touch(TouchPhase::moved, {20, 460});
    touch(TouchPhase::ended, {20, 460});

    // One release for leaving the pad; lifting the finger outside adds nothing.
    EXPECT_EQ(told(), "released kDPadUp; ");
    EXPECT_EQ(pad->pressedButton, std::nullopt);
    EXPECT_FALSE(pad->buttons.at(kDPadUp)->pressed);
}

TEST_F(RKDPadTest, ButtonsTakeTheirIdsAnchorsAndPlacesFromTheirRecords)
{
    DPadOptions options{.referencePoint = ReferencePoint::topLeft, .buttons = test::dPadKeys()};
    // The id replaces the direction's own name, both as the key in `buttons` and in the events.
    options.buttons.up.id = "jump";
    options.buttons.down.referencePoint = ReferencePoint::bottomCenter;
    options.buttons.left.anchorX = 1;
    makePad(options);

    EXPECT_EQ(pad->buttons.size(), 4U);
    EXPECT_EQ(pad->buttons.at("jump")->id, "jump");
    // An anchor follows from the record's reference point, or is set directly as for the left key,
    // whose other axis keeps its middle value of 0.5.
    EXPECT_EQ(pad->buttons.at(kDPadDown)->anchorY, 1);
    EXPECT_EQ(pad->buttons.at(kDPadLeft)->anchorX, 1);
    EXPECT_EQ(pad->buttons.at(kDPadLeft)->anchorY, 0.5);
    // Anchored at its top left, the pad's box starts at its position.
    EXPECT_DOUBLE_EQ(pad->contentBounds().xMin, kPadAt.x);
    EXPECT_DOUBLE_EQ(pad->contentBounds().yMin, kPadAt.y);

    // With the box starting at {160, 300} and 124 across, its centre is {222, 362}. The tap at
    // {222, 320} is 42 above that, in the up triangle.
    tap({kPadAt.x + pad->width() / 2, kPadAt.y + 20});
    EXPECT_EQ(told(), "pressed jump; released jump; ");
}

TEST_F(RKDPadTest, AFrameThatTheSheetLacksStopsTheMaking)
{
    DPadOptions options{.buttons = test::dPadKeys()};
    // The left key keeps its sheet, so makePad() leaves these records as they are.
    options.buttons.right.overImageName = "dpad_sideways";
    try {
        makePad(options);
        ADD_FAILURE() << "made a pad without its frame";
    } catch (const engine::Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("ERROR : "));
        EXPECT_THAT(error.what(), testing::HasSubstr("dpad_sideways"));
    }

    options.buttons.right = {}; // No sheet at all: the sheet loader's own words.
    // makePad() takes its options by value, so the first attempt left this copy whole and it can
    // be used again.
    EXPECT_THROW(makePad(options), engine::Error);
}

TEST_F(RKDPadTest, ThePadsTimersPauseWithIt)
{
    makePad({.holdDelayTime = 100});
    touch(TouchPhase::began, kPadAt + Point{-40, 0});
    told();
    // Paused right after the press, before the first repeat, which is due at 175 ms: the delay of
    // 100 and one interval of 75.
    pad->pauseAllTimers();
    wait(1000);
    EXPECT_EQ(told(), "");
    pad->resumeAllTimers();
    // Enough for the repeat at 175 ms but not for the next at 250. Exactly one is told, so the
    // time spent paused is not made up for.
    wait(190);
    EXPECT_EQ(told(), "pressed kDPadLeft (button); ");
}

} // namespace
} // namespace rk
