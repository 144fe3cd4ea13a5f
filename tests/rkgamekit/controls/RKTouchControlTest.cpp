/*
 * Checks a control that follows the finger that landed last on a group and tells its phases as
 * events on the engine's runtime. The fixture writes each event as phase, id and whole
 * coordinates, so a test can compare exact text, while position() shows where the control believes
 * the finger is. The two can differ: some touches change the position without telling an event.
 */
#include "rkgamekit/controls/RKTouchControl.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace rk {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr Point kPointA{100, 100};
constexpr Point kPointB{200, 300};
constexpr engine::TouchId kFingerA = 1;
constexpr engine::TouchId kFingerB = 2;

class RKTouchControlTest : public test::EngineTest {
protected:
    RKTouchControlTest()
    {
        board.add<engine::Rect>(engine::Size{320, 480}, Point{160, 240});
        told_ = engine().runtime.custom<TouchControlEvent>().subscribe([this](const TouchControlEvent& event) {
            EXPECT_EQ(event.name, "touchControl");
            // Indexed by the phase's numeric value, so the names must keep the order of
            // TouchPhase.
            constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            heard += fmt::format("{} {} {:.0f},{:.0f}; ", kPhases[static_cast<int>(event.phase)], event.id, event.x,
                                 event.y);
        });
        follow.activate();
    }

    /// What was told since the last look.
    std::string told() { return std::exchange(heard, {}); }
    // A coordinate not yet known shows as -1.
    Point position() const { return {follow.x.value_or(-1), follow.y.value_or(-1)}; }

    engine::Group& board = stage().add<engine::Group>();
    RKTouchControl follow{engine().runtime, {.group = &board}};
    std::string heard;

private:
    engine::Subscription told_;
};

TEST_F(RKTouchControlTest, FollowsTheLatestFingerAndTellsOnlyItsMoves)
{
    touch(TouchPhase::began, kPointA, kFingerA);
    EXPECT_EQ(told(), "began 1 100,100; ");
    // The second landing moves the position to B but tells no second start, since a finger is
    // already down.
    touch(TouchPhase::began, kPointB, kFingerB);
    EXPECT_EQ(told(), "");
    EXPECT_EQ(position(), kPointB);
    EXPECT_THAT(follow.touchIds, testing::ElementsAre(kFingerA, kFingerB));

    touch(TouchPhase::moved, kPointB + Point{5, 0}, kFingerB);
    EXPECT_EQ(told(), "moved 2 205,300; ");
    // A is no longer the followed finger, so its move changes neither the events nor the position.
    touch(TouchPhase::moved, kPointA + Point{9, 9}, kFingerA);
    EXPECT_EQ(told(), "");
    EXPECT_EQ(position(), (kPointB + Point{5, 0}));

    touch(TouchPhase::ended, kPointB, kFingerB);
    EXPECT_EQ(told(), "");
    EXPECT_EQ(position(), kPointA); // Where A landed, not where it went.
    // Only the last finger to lift tells an end, at the place where it lifted: 109,109 and not the
    // 100,100 restored above.
    touch(TouchPhase::ended, kPointA + Point{9, 9}, kFingerA);
    EXPECT_EQ(told(), "ended 1 109,109; ");
    EXPECT_TRUE(follow.touches.empty());
}

TEST_F(RKTouchControlTest, KeepsEveryTouchWhileAFingerIsDownAndThenLetsGo)
{
    auto& other = stage().add<engine::Rect>(engine::Size{50, 50}, Point{300, 20});
    int otherHeard = 0;
    other.touch.connect(other, [&](const engine::TouchEvent&) { return ++otherHeard > 0; });

    touch(TouchPhase::began, kPointA, kFingerA);
    touch(TouchPhase::began, {300, 20}, kFingerB); // The group holds every touch.
    EXPECT_EQ(otherHeard, 0);
    // B's cancel is silent because A is still down; A's own cancel is told as the last one.
    touch(TouchPhase::cancelled, {300, 20}, kFingerB);
    touch(TouchPhase::cancelled, kPointA, kFingerA);
    EXPECT_EQ(told(), "began 1 100,100; cancelled 1 100,100; ");

    // With no finger down the group holds nothing, so the rectangle hears both the landing and the
    // lift of the tap.
    tap({300, 20});
    EXPECT_EQ(otherHeard, 2);
}

TEST_F(RKTouchControlTest, DeactivatingTellsAnEndAtTheLastPlaceAndForgetsTheFingers)
{
    touch(TouchPhase::began, kPointA, kFingerA);
    touch(TouchPhase::moved, kPointB, kFingerA);
    told();
    // Deactivating tells the end itself, with the last id and place, and keeps the position while
    // it forgets the fingers.
    follow.deactivate();
    EXPECT_EQ(told(), "ended 1 200,300; ");
    EXPECT_TRUE(follow.touchIds.empty());
    EXPECT_EQ(position(), kPointB);

    touch(TouchPhase::moved, kPointA, kFingerA);
    EXPECT_EQ(told(), "");
    follow.deactivate(); // With no finger down, still one end.
    EXPECT_EQ(told(), "ended 1 200,300; ");

    follow.activate();
    touch(TouchPhase::began, kPointA, kFingerB);
    EXPECT_EQ(told(), "began 2 100,100; ");
}

TEST_F(RKTouchControlTest, AnEndOfAnUntrackedFingerIsToldWhenNoneIsDown)
{
    // The finger lands while the control is inactive, so its id is never recorded. Its end is
    // still told, because no tracked finger is down.
    follow.deactivate();
    touch(TouchPhase::began, kPointA, kFingerA);
    follow.activate();
    // Drops the end that the deactivation told.
    told();
    touch(TouchPhase::ended, kPointB, kFingerA);
    EXPECT_EQ(told(), "ended 1 200,300; ");
}

TEST_F(RKTouchControlTest, StartsWithoutAPositionAndNeedsAGroup)
{
    RKTouchControl lost(engine().runtime);
    EXPECT_EQ(lost.x, std::nullopt);
    EXPECT_THROW(lost.activate(), engine::Error);
    // Without an onTouchOverride the closure returns false; once one is set, its answer is
    // returned.
    EXPECT_FALSE(lost.touchOverrideListenerClosure({}));

    lost.onTouchOverride = [](const engine::TouchEvent& event) { return event.id == kFingerB; };
    EXPECT_TRUE(lost.touchOverrideListenerClosure({.id = kFingerB}));
}

} // namespace
} // namespace rk
