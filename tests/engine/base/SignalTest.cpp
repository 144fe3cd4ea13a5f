/*
 * Checks what a signal does when its listeners come, go or destroy it while it is being raised.
 * The listeners are lambdas that capture the test's locals by reference.
 */
#include "engine/base/Signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

TEST(SignalTest, ChangesDuringAnEventCountFromTheNextOneExceptRemovals)
{
    Signal<void()> signal;
    std::string heard;
    Subscription second;
    Subscription late;
    const Subscription first = signal.subscribe([&] {
        heard += 'a';
        second.reset();
        if (!late)
            late = signal.subscribe([&] { heard += 'd'; });
    });
    second = signal.subscribe([&] { heard += 'b'; });
    const Subscription third = signal.subscribe([&] { heard += 'c'; });

    // In the first round 'a' drops the second listener before its turn and adds the late one,
    // which has to wait: "ac". The second round reaches it too: "acd".
    signal.emit();
    signal.emit();

    EXPECT_EQ(heard, "acacd");
}

TEST(SignalTest, AListenerEndsWithItsHandleOrItsOwner)
{
    Signal<void()> signal;
    int calls = 0;
    {
        const Tracked owner;
        signal.connect(owner, [&] { ++calls; });
        const Subscription handle = signal.subscribe([&] { ++calls; });
        signal.emit();
    }
    signal.emit();

    EXPECT_EQ(calls, 2);
}

TEST(SignalTest, AListenerMayDestroyTheSignalThatCallsIt)
{
    auto signal = std::make_unique<Signal<bool()>>();
    const Subscription first = signal->subscribe([&] {
        // Destroys the signal inside its own emit, which must still return true although this
        // listener returns false.
        signal.reset();
        return false;
    });
    const Subscription second = signal->subscribe([] { return true; });

    EXPECT_TRUE(signal->emit());
    EXPECT_FALSE(second);
}

} // namespace
} // namespace engine
