// Who may raise a signal: the class that it names alone, while everybody else connects through its view.
#include "engine/base/Signal.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

template <class Holder>
concept CanEmit = requires(Holder& holder)
{
    holder.emit();
};

class Bell {
public:
    Signal<void(), Bell> rung;

    void ring() { rung.emit(); }
};

static_assert(CanEmit<Signal<void()>>);
static_assert(!CanEmit<Signal<void(), Bell>>);
static_assert(!CanEmit<SignalView<void()>>);

TEST(SignalViewTest, ListenersOfTheViewHearWhatTheEmitterRaises)
{
    Bell bell;
    SignalView<void()>& view = bell.rung;
    int heard = 0;
    const Subscription listening = view.subscribe([&] { ++heard; });

    bell.ring();

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(view.listenerCount(), 1U);
}

} // namespace
} // namespace engine
