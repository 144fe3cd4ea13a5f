/*
 * Pushes small contents onto a content stack and checks in which order they stop and which ones
 * remain. The constructor registers a module that builds a NamedContent, and push() goes through
 * that module by its path. As each content stops it appends its name to one shared string, which
 * shows both the order and whether any stopped twice.
 */
#include "engine/display/Text.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"

namespace rk {
namespace {

struct Named {
    std::string name;
    std::string* stops = nullptr;
};

class NamedContent : public RKContent {
public:
    NamedContent(RKContentStack& stack, const Named& params) : RKContent(stack), params_(params) {}

protected:
    void onStop() override { *params_.stops += params_.name; }

private:
    Named params_;
};

class RKContentStackTest : public test::LibraryTest {
protected:
    RKContentStackTest()
    {
        lib().loader.defineValue<ContentModule<Named>>("Named", [](RKContentStack& owner, const Named& params) {
            return std::make_unique<NamedContent>(owner, params);
        });
        // The stack is started by hand, before any push; what that prints is then dropped so tests
        // can compare the whole console.
        stack.gameObject_start();
        console.clear();
    }

    RKContent& push(const std::string& name)
    {
        stack.pushContentAndStart(ContentPath<Named>{"Named"}, {.name = name, .stops = &stops});
        return *stack.peekContent();
    }

    RKContentStack& stack = stage().add<RKContentStack>(lib().contents);
    std::string stops;
};

TEST_F(RKContentStackTest, AContentThatLeavesFromBelowIsStoppedAtOnceAndPoppedWithTheTop)
{
    RKContent& a = push("a");
    RKContent& b = push("b");
    RKContent& c = push("c");

    stack.popOrStopContent(b);
    EXPECT_EQ(stops, "b");
    // b has stopped but keeps its place until everything above it is gone. Negative positions
    // count from the top, so -2 is the second from the top, while 1 is the lowest.
    EXPECT_EQ(stack.peekContent(-2), &b);

    // Popping c also removes b, which was waiting below it, but the return value is the content
    // that was on top.
    EXPECT_EQ(stack.popContent(), &c);
    EXPECT_THAT(stack.contents(), testing::ElementsAre(&a));
    EXPECT_EQ(stack.peekContent(1), &a);
    EXPECT_EQ(stack.peekContent(-2), nullptr);
}

TEST_F(RKContentStackTest, StoppingTheStackPopsEverythingFromTheTop)
{
    // Contents already marked to be popped must still stop exactly once, and without a complaint,
    // when the whole stack stops.
    stack.setWillPopContent(push("a"));
    stack.setWillPopContent(push("b"));
    push("c");

    stack.gameObject_stop();
    EXPECT_EQ(stops, "cba");
    EXPECT_THAT(console, testing::IsEmpty());

    EXPECT_EQ(stack.popContent(), nullptr);
    EXPECT_THAT(console, testing::ElementsAre(testing::EndsWith("attempting to popContent an empty contentStack")));
}

TEST_F(RKContentStackTest, AClosingFadeThatItsOwnPopCancelsPopsNothingElse)
{
    push("a");
    RKContent& b = push("b");
    // Runs in the middle of popping b, when its fade is cancelled: it asks for b to leave a second
    // time and puts c on top. A nested pop that simply took the top would remove a or c, so the
    // two that remain prove that b alone went.
    const auto leaveAndPush = [&] {
        stack.popOrStopContent(b);
        push("c");
    };
    b.transitionTo(b, {.alpha = 0, .onCancel = leaveAndPush});

    stack.popContent();
    stack.popOrStopContent(b);

    EXPECT_EQ(stops, "b");
    EXPECT_EQ(stack.contents().size(), 2);
}

TEST_F(RKContentStackTest, AMissingModuleShowsThePlaceholderWhichATouchRemoves)
{
    stack.pushContentAndStart(ContentPath<>{"Nowhere"});
    const engine::Point square = lib().screen.center();

    tap(square); // Locked while it fades in.
    wait(1000);
    ASSERT_EQ(stack.peekContent()->numChildren(), 2U);
    const auto& label = dynamic_cast<const engine::Text&>(stack.peekContent()->child(1));
    EXPECT_THAT(label.lines(), testing::ElementsAre("ContentStack", "Default Content"));
    EXPECT_EQ(label.font(), "Helvetica");
    EXPECT_EQ(label.fontSize(), 10);
    EXPECT_EQ(label.align(), engine::TextAlign::center);
    EXPECT_EQ(label.contentBounds().center(), square);
    EXPECT_EQ(label.contentWidth(), 100);
    // Both lines are drawn, in white over the violet.
    const test::Screenshot shot(host());
    // Scans a band 100 points wide in half-point steps for a pixel with much green, which white
    // letters have and violet lacks. The band from 50 to 15 above the centre must have none, which
    // proves that the background itself does not count.
    const auto hasLetters = [&](double top, double bottom) {
        for (double y = top; y < bottom; y += 0.5)
            for (double x = square.x - 50; x < square.x + 50; x += 0.5)
                if (shot.at({x, y}).g > 0.6)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasLetters(square.y - 12, square.y));
    EXPECT_TRUE(hasLetters(square.y, square.y + 12));
    EXPECT_FALSE(hasLetters(square.y - 50, square.y - 15));
    // Lies outside the square, so the placeholder has to stay.
    tap({10, 10});
    wait(1000);
    EXPECT_FALSE(stack.isEmpty());

    tap(square);
    wait(500);
    EXPECT_TRUE(stack.isEmpty());
}

TEST_F(RKContentStackTest, OneUnlockUndoesAnyNumberOfLocks)
{
    int touches = 0;
    const engine::Subscription listener = engine().stage.touch.subscribe([&](const auto&) { return ++touches > 0; });
    lockLocalTouch(stack);
    lockGlobalTouch(stack, lib().screen, 8);

    // The argument 8 extends the lock beyond the screen's edge, so a touch at x = -8 is still
    // caught.
    tap({-8, 488});
    EXPECT_EQ(touches, 0);
    unlockTouch(stack);
    tap({100, 100});
    // One tap arrives as two touch events, so 2 means that the tap after the single unlock got
    // through and the earlier one did not.
    EXPECT_EQ(touches, 2);

    EXPECT_EQ(RKTouchLocker({10.499995, 10.4999, 20, 20}, 1).contentBounds().xMin, 10);
}

} // namespace
} // namespace rk
