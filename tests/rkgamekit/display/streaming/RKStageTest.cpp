/*
 * Checks the stage that turns records in a buffer into display items as their place comes near the
 * screen, and removes the items once they are far out. Records are added first; update() then
 * compares them with the group's position, and what happens is announced through the group's
 * stageEvent. newStage() connects a listener that writes these events down, and eventsOfMoveTo()
 * moves the group, updates once and returns just the events of that step.
 */
#include "rkgamekit/display/streaming/RKStage.hpp"

#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RKStageTest : public test::LibraryTest {
protected:
    /// Its events are written down with the x of their item.
    rk::RKStage& newStage(const rk::StageOptions& options = {})
    {
        group.stageEvent.connect(group, [this](const rk::StageEvent& event) {
            // The order must be that of the values of StagePhase, as the phase is used as an
            // index. A low buffer concerns no item, so that event is written down without an x.
            constexpr const char* kPhases[] = {"add", "remove", "didRemove", "lowBuffer"};
            const char* phase = kPhases[static_cast<int>(event.phase)];
            events.push_back(event.item ? fmt::format("{} {}", phase, event.item->x) : phase);
        });
        return streamed.emplace(engine().runtime, lib().screen, group, options);
    }

    /// A square of 20.
    static rk::StageItemParams itemAt(double x, rk::StageItemParams params = {})
    {
        // Trigger and object get the same x, the middle of the square, so that an item's left edge
        // is at x - 10. Other fields of `params`, such as triggerTick, are kept.
        params.triggerX = x;
        params.triggerWidth = params.triggerHeight = 20;
        params.newItem = [x](const rk::StageItemParams&) {
            return std::make_unique<engine::Rect>(engine::Size{20, 20}, engine::Point{x, 0});
        };
        return params;
    }

    std::vector<std::string> eventsOfMoveTo(double x)
    {
        events.clear();
        group.x = x;
        streamed->update();
        return events;
    }

    rk::StageGroup& group = stage().add<rk::StageGroup>();
    std::optional<rk::RKStage> streamed;
    std::vector<std::string> events;
};

TEST_F(RKStageTest, AnItemComesAtTheInsertFrameAndGoesBeyondTheRemoveFrame)
{
    newStage({.configuration = {.stageExitOffsetRight = 400}}).addParamsToBuffer(itemAt(361));

    EXPECT_THAT(eventsOfMoveTo(0), IsEmpty());
    // The left edge of 361 is at 351. At 0 that is a unit too far, and at -1 it is at 350 and the
    // item comes.
    EXPECT_THAT(eventsOfMoveTo(-1), ElementsAre("add 361"));
    EXPECT_THAT(eventsOfMoveTo(49), IsEmpty());
    // The remove frame reaches further than the insert frame: the left edge is at 351 + 49 = 400
    // and still inside, then at 401 and out. The gap keeps an item near the edge from coming and
    // going in turns.
    EXPECT_THAT(eventsOfMoveTo(50), ElementsAre("remove 361", "didRemove 361"));
    EXPECT_EQ(group.numChildren(), 0u);
    EXPECT_THAT(eventsOfMoveTo(-1), IsEmpty()) << "its record is used up";
}

TEST_F(RKStageTest, RecordsWaitForTheirTicksAndOnlyRemovableOnesAreDropped)
{
    auto& items = newStage();
    const auto far = items.addParamsToBuffer(itemAt(1000));
    items.addParamsToBuffer(itemAt(1000, {.isRemovable = true}));
    items.addParamsToBuffer(itemAt(50, {.triggerTick = 2}));

    // The argument does not count as ten ticks: the record for tick 2 becomes due at the third
    // update, whatever the first was given.
    items.update(10);
    items.update();
    EXPECT_THAT(events, IsEmpty());
    items.update();
    EXPECT_THAT(events, ElementsAre("add 50"));
    // Both records at 1000 were out of reach. The removable one is dropped, the other stays in the
    // buffer until its place comes near.
    EXPECT_THAT(items.itemParamsBuffer(), ElementsAre(far));
}

TEST_F(RKStageTest, ALowBufferIsReportedToEveryoneAndThenRefilled)
{
    const auto global = engine().runtime.custom<rk::StageEvent>().subscribe(
        [this](const rk::StageEvent&) { events.emplace_back("global"); });
    double x = 0;
    newStage({.configuration = {.minimumBufferSize = 2},
              .addItemParamsToBuffer = [&](rk::RKStage& low) { low.addParamsToBuffer(itemAt(++x)); }});

    // The callback adds one record at a time and is asked until the minimum of 2 is reached, but
    // the low buffer is announced once. For each event the group's listener is heard before the
    // global one. Both records are used up in the same update, so the buffer is low again at the
    // next.
    EXPECT_THAT(eventsOfMoveTo(0), ElementsAre("lowBuffer", "global", "add 1", "global", "add 2", "global"));
    EXPECT_EQ(streamed->firstItem()->x, 1);
    EXPECT_EQ(streamed->lastItem()->x, 2);

    streamed->setConfiguration({.shouldAddItemOnUpdate = false});
    EXPECT_THAT(eventsOfMoveTo(0), ElementsAre("lowBuffer", "global"));
}

TEST_F(RKStageTest, QueuedItemsGoAtTheNextUpdateAndTheRestAfterOnFinish)
{
    auto& items = newStage();
    items.onFinish = [this](rk::RKStage&) { events.emplace_back("finish"); };
    for (const double x : {1, 2, 3, 1000})
        items.addParamsToBuffer(itemAt(x));
    items.init();

    // Item 3 is just marked here and goes at the next update. The group is not an item of the
    // stage and is ignored. Item 1 removes itself behind the stage's back, and no event is sent
    // for it.
    items.removeItemOnUpdate(*items.lastItem());
    items.removeItemOnUpdate(group);
    items.firstItem()->removeSelf();
    EXPECT_THAT(eventsOfMoveTo(0), ElementsAre("remove 3", "didRemove 3"));

    events.clear();
    items.finish();
    // onFinish is called while the remaining item is still there. The record at 1000, which never
    // came up, is cleared as well.
    EXPECT_THAT(events, ElementsAre("finish", "remove 2", "didRemove 2"));
    EXPECT_THAT(items.itemParamsBuffer(), IsEmpty());
    EXPECT_EQ(items.firstItem(), nullptr);
}

TEST_F(RKStageTest, AListenerMayFinishTheStageInTheMiddleOfAnUpdate)
{
    auto& items = newStage();
    for (const double x : {1, 2})
        items.addParamsToBuffer(itemAt(x));
    group.stageEvent.connect(group, [](const rk::StageEvent& event) {
        if (event.phase == rk::StagePhase::add)
            event.target->finish();
    });

    // Item 1 is finished from within its own "add" event. The update must notice this and stop, so
    // item 2 is never added.
    EXPECT_THAT(eventsOfMoveTo(0), ElementsAre("add 1", "remove 1", "didRemove 1"));
}

} // namespace
