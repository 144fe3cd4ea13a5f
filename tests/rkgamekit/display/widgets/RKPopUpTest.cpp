/*
 * Opens pop-ups from modules defined in the loader and checks what lies on the stage, who receives
 * the touches and in which order the clean and completion callbacks run. The fixture puts a game
 * rectangle under everything and defines a note pop-up; both write to the shared list happened, so
 * one comparison shows the events and their order. popUps() creates the object under test on its
 * first call, and the later tests define further modules for pop-ups that fail or have no clean.
 */
#include "rkgamekit/display/widgets/RKPopUp.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct NoteParams {
    std::string text;
};

// The path carries the type of its parameters, which lets openPopUp() accept a plain {"note"} as
// NoteParams.
constexpr PopUpPath<NoteParams> kNote{"Popups.Note"};
constexpr engine::Point kOnThePopUp{160, 240};
constexpr engine::Point kBesideThePopUp{30, 60};

class RKPopUpTest : public test::LibraryTest {
protected:
    RKPopUpTest()
    {
        // The rectangle covers 320 by 480 from the origin, so a tap that gets past a pop-up lands
        // on it and is recorded.
        auto& game = stage().add<engine::Rect>(engine::Size{320, 480}, engine::Point{160, 240});
        game.touch.connect(game, [this](const engine::TouchEvent& event) {
            // A tap has more than one phase; recording just the first gives one entry a tap.
            if (event.phase == engine::TouchPhase::began)
                happened.push_back("game touched");
            return true;
        });
        game.pinch.connect(game, [this](const engine::PinchEvent&) {
            happened.push_back("game pinched");
            return true;
        });
        lib().loader.define(std::string(kNote.path), [this] {
            return Module(std::make_shared<PopUpModule<NoteParams>>([this](const NoteParams& params) {
                // The card reaches from 110 to 210 across and from 210 to 270 down, so kOnThePopUp
                // hits its middle and kBesideThePopUp misses it.
                auto card = std::make_unique<engine::Rect>(engine::Size{100, 60}, kOnThePopUp);
                card->touch.connect(*card, [this, text = params.text](const engine::TouchEvent& event) {
                    if (event.phase == engine::TouchPhase::began)
                        happened.push_back(text + " touched");
                    return true;
                });
                // Both closures copy the text, because params is a reference and they run after
                // this function has returned.
                return PopUp{std::move(card), [this, text = params.text] { happened.push_back(text + " cleaned"); }};
            }));
        });
    }

    RKPopUp& popUps()
    {
        if (!popUps_)
            popUps_.emplace(PopUpServices{engine().stage, lib().loader, lib().screen, engine().console});
        return *popUps_;
    }

    std::vector<std::string> happened;

private:
    // Declared after happened and so destroyed before it: a clean that runs during destruction can
    // still write to the list.
    std::optional<RKPopUp> popUps_;
};

TEST_F(RKPopUpTest, APopUpLiesAboveTheGameOnABackdropThatKeepsEveryTouch)
{
    popUps().openPopUp(kNote, {"note"});
    ASSERT_TRUE(popUps().isOpen());
    // The last child of the stage is drawn on top, and the pop-up sits inside it.
    EXPECT_EQ(popUps().popUp()->parent(), &stage().child(stage().numChildren() - 1));
    const engine::Rect& backdrop = *popUps().backdrop();
    EXPECT_EQ(backdrop.contentBounds(), lib().screen.bounds());
    EXPECT_EQ(backdrop.fillColor(), (engine::Color{1, 1, 1, 0.5}));

    tap(kOnThePopUp);
    tap(kBesideThePopUp);
    engine().sendPinch(kBesideThePopUp, 1.15); // The wheel's pinch as well.
    // The tap beside the card and the pinch leave no entry, since the backdrop keeps them from the
    // game.
    EXPECT_THAT(happened, ElementsAre("note touched"));
}

TEST_F(RKPopUpTest, ClosingCleansFirstRemovesEverythingAndThenCompletes)
{
    popUps().openPopUp(kNote, {"note"});
    // Weak pointers become empty when their objects are destroyed, so the completion callback can
    // tell whether both are already gone.
    engine::Weak<engine::DisplayObject> card = popUps().popUp();
    engine::Weak<engine::Rect> backdrop = popUps().backdrop();

    popUps().closePopUp([&] {
        happened.push_back(card || backdrop ? "completed too early" : "completed");
        // The next pop-up may open from here.
        popUps().openPopUp(kNote, {"next"});
    });
    // The pop-up opened inside the callback is still there, so its clean is not in the list until
    // the next close.
    EXPECT_THAT(happened, ElementsAre("note cleaned", "completed"));
    popUps().closePopUp();
    EXPECT_FALSE(popUps().isOpen());

    tap(kOnThePopUp);
    EXPECT_THAT(happened, ElementsAre("note cleaned", "completed", "next cleaned", "game touched"));
}

TEST_F(RKPopUpTest, OpeningASecondPopUpClosesTheFirstAndLeavesOneBackdrop)
{
    const std::size_t children = stage().numChildren();
    popUps().openPopUp(kNote, {"first"});
    popUps().openPopUp(kNote, {"second"});
    // The first pop-up went with its backdrop, so two openings add a single child to the stage.
    EXPECT_EQ(stage().numChildren(), children + 1);
    EXPECT_THAT(happened, ElementsAre("first cleaned"));

    popUps().closePopUp();
    tap(kBesideThePopUp);
    EXPECT_THAT(happened, ElementsAre("first cleaned", "second cleaned", "game touched"));
}

TEST_F(RKPopUpTest, WhatMakesNoPopUpLeavesNoBackdropBehind)
{
    // Three ways to get no pop-up: a maker that returns an empty PopUp, a path that was never
    // defined, and a value that is no module. All three end in the same console message and not in
    // an exception.
    lib().loader.define("Popups.Nothing", [] {
        return Module(std::make_shared<PopUpModule<>>([](const std::monostate&) { return PopUp{}; }));
    });
    lib().loader.defineValue("Popups.Number", 5);
    const std::size_t children = stage().numChildren();

    for (const char* path : {"Popups.Nothing", "Popups.Missing", "Popups.Number"}) {
        popUps().openPopUp(PopUpPath<>{path});
        EXPECT_FALSE(popUps().isOpen()) << path;
        EXPECT_THAT(console, Contains(std::string("Module ") + path + " must return a table object"));
    }
    // Lets a frame pass before the count, so that a removal put off until then would be done.
    wait(test::kFrame);
    EXPECT_EQ(stage().numChildren(), children);
    tap(kOnThePopUp);
    EXPECT_THAT(happened, ElementsAre("game touched"));
}

TEST_F(RKPopUpTest, APopUpThatFailsAsItIsMadeLeavesNoBackdropEither)
{
    lib().loader.define("Popups.Broken", [] {
        return Module(std::make_shared<PopUpModule<>>(
            [](const std::monostate&) -> PopUp { throw engine::Error("ERROR : Broken : new - no card"); }));
    });
    // An error thrown by the maker reaches the caller, unlike the cases that only write to the
    // console, yet the state must still be closed and the game reachable.
    EXPECT_THROW(popUps().openPopUp(PopUpPath<>{"Popups.Broken"}), engine::Error);
    EXPECT_FALSE(popUps().isOpen());
    tap(kOnThePopUp);
    EXPECT_THAT(happened, ElementsAre("game touched"));
}

TEST_F(RKPopUpTest, ClosingWithNothingOpenOnlyCompletesAndAPopUpNeedsNoClean)
{
    int completions = 0;
    popUps().closePopUp([&] { ++completions; });
    EXPECT_EQ(completions, 1);

    lib().loader.define("Popups.Plain", [] {
        return Module(std::make_shared<PopUpModule<>>([](const std::monostate&) {
            // Only the display object is given, so closing must cope with an empty clean function.
            return PopUp{std::make_unique<engine::Rect>(engine::Size{10, 10})};
        }));
    });
    popUps().openPopUp(PopUpPath<>{"Popups.Plain"});
    engine::Weak<engine::DisplayObject> plain = popUps().popUp();
    ASSERT_TRUE(plain);
    popUps().closePopUp([&] { ++completions; });
    EXPECT_FALSE(plain);
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace rk
