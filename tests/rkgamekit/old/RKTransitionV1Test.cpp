/*
 * Runs the older transition module, fetched by its versioned name, on the engine transitions that
 * other code shares. Transitions on small rects are started through the module, the engine or the
 * newer controls, then time is moved on and handles and properties are checked. The module's
 * cancelAll reaches what was started after the module was first fetched, so the place of the first
 * v1() call in a test matters.
 */
#include "rkgamekit/old/RKTransitionV1.hpp"

#include "engine/display/Rect.hpp"
#include "rkgamekit/core/time/TransitionControls.hpp"
#include "rkgamekit/old/TransitionControlsV1.hpp"
#include "support/LibraryTest.hpp"

namespace test {
namespace {

using engine::Transition;

class RKTransitionV1Test : public LibraryTest {
protected:
    rk::RKTransitionV1& v1()
    {
        const auto module = lib().loader.require<rk::RKTransitionV1>("RKTransition-v1");
        EXPECT_TRUE(module);
        return *module;
    }
    engine::Rect& addRect() { return stage().add<engine::Rect>(engine::Size{10, 10}); }
    Transition slide(engine::Rect& rect) { return engine().transitions.to(rect, {.time = 1000, .x = 100}); }
};

TEST_F(RKTransitionV1Test, CancelAllStopsWhatAnyCodeStartedOnceTheModuleWasAskedFor)
{
    // Started before the first v1() call, so cancelAll must leave it running.
    engine::Rect& early = addRect();
    const Transition before = slide(early);
    v1();

    engine::Rect& rect = addRect();
    const Transition byTheEngine = slide(rect);
    rk::TransitionControls current(engine().transitions);
    // No handle is kept, so alpha tells the outcome: an even fade stands near 0.9 after 100 of its
    // 1000 ms, and would be down at about 0.8 after the second wait if it still ran.
    current.transitionTo(rect, {.time = 1000, .alpha = 0});
    // The false keeps this one out of cancelAll, so it runs its full time and ends at y 50.
    const Transition ownLeftOut = v1().to(rect, {.time = 1000, .y = 50}, false);
    const Transition own = v1().from(rect, {.time = 1000, .xScale = 2});

    wait(100);
    v1().cancelAll();
    wait(100);

    EXPECT_FALSE(byTheEngine.isActive());
    EXPECT_FALSE(own.isActive());
    EXPECT_GT(rect.alpha, 0.8);
    EXPECT_LT(rect.alpha, 1);
    EXPECT_TRUE(ownLeftOut.isActive());
    EXPECT_TRUE(before.isActive());
    wait(1000);
    EXPECT_EQ(rect.y, 50);
}

TEST_F(RKTransitionV1Test, ADissolveFadesOneObjectIntoTheOtherAndIsCancelledWithTheRest)
{
    engine::Rect& source = addRect();
    engine::Rect& destination = addRect();
    const auto fades = v1().dissolve(source, destination, 400, 100);
    EXPECT_EQ(destination.alpha, 0);

    // The 100 ms delay and 200 of the 400 ms fade are over, so both objects stand halfway.
    wait(300);
    EXPECT_NEAR(source.alpha, 0.5, 0.05);
    EXPECT_NEAR(destination.alpha, 0.5, 0.05);
    v1().cancelAll();
    EXPECT_FALSE(fades[0].isActive());
    EXPECT_FALSE(fades[1].isActive());

    engine::Rect& kept = addRect();
    // The cancelled dissolve left source near 0.5; as the destination it now fades in to 1, since
    // the false keeps this pair out of cancelAll.
    const auto keptFades = v1().dissolve(kept, source, 400, 0, false);
    v1().cancelAll();
    wait(500);
    EXPECT_EQ(kept.alpha, 0);
    EXPECT_EQ(source.alpha, 1);
    EXPECT_FALSE(keptFades[0].isActive());
}

TEST_F(RKTransitionV1Test, CancellingNothingDoesNothing)
{
    v1().cancel(std::nullopt);
    v1().cancelAll();
    rk::TransitionControlsV1 controls(v1());
    controls.cancelTransition("none");
    controls.cancelAllTransitions();
    EXPECT_TRUE(controls.transitions().empty());
}

TEST_F(RKTransitionV1Test, AnIdHoldsOneTransitionAndTheListGoesOnAfterCancelledEntries)
{
    engine::Rect& rect = addRect();
    rk::TransitionControlsV1 controls(v1());
    const Transition first = slide(rect);
    const Transition second = engine().transitions.to(rect, {.time = 1000, .y = 100});

    EXPECT_EQ(controls.startTransition("fade", first), rk::HandleKey("fade"));
    // An id that is taken cancels its earlier transition before holding the new one.
    EXPECT_EQ(controls.startTransition("fade", second), rk::HandleKey("fade"));
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(second.isActive());

    EXPECT_EQ(controls.startTransition(slide(rect)), 1);
    EXPECT_EQ(controls.startTransition(slide(rect)), 2);
    // Cancelling them all keeps the entries: "fade", 1 and 2 still make three, which is why the
    // next number is 3.
    controls.cancelAllTransitions();
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(controls.transitions().size(), 3u);
    EXPECT_EQ(controls.startTransition(slide(rect)), 3);
    EXPECT_EQ(controls.transitions().size(), 1u) << "the list has gone on after them, and forgets them";
    EXPECT_EQ(controls.startTransition(slide(rect)), 1);

    // Unlike cancelAllTransitions, cancelling by id takes the entry out of the list.
    controls.startTransition("fade", slide(rect));
    controls.cancelTransition("fade");
    EXPECT_FALSE(controls.transitions().contains("fade"));
}

TEST_F(RKTransitionV1Test, AnObjectThatKeepsStartingTransitionsKeepsOnlyThoseStillGoing)
{
    engine::Rect& rect = addRect();
    rk::TransitionControlsV1 controls(v1());
    // Each round leaves one transition that runs out within the 20 ms wait and one cancelled
    // behind the controls' back. Without pruning, the numbered entries would grow to 100.
    for (int round = 0; round < 100; ++round) {
        controls.startTransition(engine().transitions.to(rect, {.time = 10, .x = 100}));
        const Transition fade = engine().transitions.to(rect, {.time = 1000, .alpha = 0});
        controls.startTransition("fade", fade);
        v1().cancel(fade);
        wait(20);
    }
    EXPECT_LE(controls.transitions().size(), 2u);

    const Transition going = slide(rect);
    EXPECT_EQ(controls.startTransition(going), 1);
    EXPECT_EQ(controls.transitions().size(), 1u);
    EXPECT_TRUE(controls.transitions().contains(1));
}

} // namespace
} // namespace test
