// Many timers, tweens, transitions and listeners: all are started, run for some frames, and cancelled one by one.
#include "Scaling.hpp"
#include "engine/display/Rect.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/core/time/TransitionControls.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"

#include <string>
#include <vector>

namespace {

// These steps are timed along with the starts and cancels: at 1,000 items, one iteration covers
// 1,000 starts, 10 frames with everything running, 1,000 cancels and one last frame.
constexpr int kFrames = 10;
/// Longer than the frames last, so that everything is still running when it is cancelled.
constexpr double kLongTime = 10'000;

// The members are built in this order because each needs the one before: `engine` comes from
// `host`, and `object` is added to the stage of `engine`.
struct World {
    engine::HeadlessHost host{{}};
    engine::Engine& engine = host.engine();
    engine::Rect& object = engine.stage.content.add<engine::Rect>(engine::Size{10, 10});

    /// `start` and `cancel` get the number of each item.
    void measure(benchmark::State& state, auto start, auto cancel)
    {
        const auto count = static_cast<int>(state.range(0));
        for (auto _ : state) {
            for (int i = 0; i < count; ++i)
                start(i);
            for (int frame = 0; frame < kFrames; ++frame)
                host.step();
            // `cancel` must end just what `start` began under the same number, or leftovers would
            // run on into the next iteration and raise its cost.
            for (int i = 0; i < count; ++i)
                cancel(i);
            host.step(); // Frees what was cancelled.
        }
    }
};

void timers(benchmark::State& state)
{
    // Declared first and so destroyed last, after the service and the owner that are built on its
    // engine.
    World world;
    rk::RKTimer service(world.engine.timers, world.engine.clock);
    rk::TimerControls owner(service);
    long calls = 0;
    // Passing the sum to DoNotOptimize keeps the compiler from dropping a count that nothing else
    // reads.
    const auto count = [&calls] { benchmark::DoNotOptimize(++calls); };
    world.measure(
        state, [&](int i) { owner.startTimer(std::to_string(i), 1, count, engine::kForever); },
        [&](int i) { owner.stopTimer(std::to_string(i)); });
}

void tweens(benchmark::State& state)
{
    World world;
    rk::RKTransitionImproved service(world.engine.runtime, world.engine.clock, world.engine.console);
    rk::ImprovedTransitionControls owner;
    // All tweens move the same object, so the largest size puts 100,000 of them on one target. The
    // names are built inside the timed loops, once to start and once to cancel.
    world.measure(
        state,
        [&](int i) { owner.startTransition(std::to_string(i), service.to(world.object, {.time = kLongTime, .x = i})); },
        [&](int i) { owner.cancelTransition(std::to_string(i)); });
}

void transitions(benchmark::State& state)
{
    World world;
    rk::TransitionControls owner(world.engine.transitions);
    world.measure(
        state, [&](int i) { owner.transitionTo(world.object, {.time = kLongTime, .x = i}, std::to_string(i)); },
        [&](int i) { owner.cancelTransition(std::to_string(i)); });
}

void listeners(benchmark::State& state)
{
    constexpr rk::Notification<> kFrame{"kFrame"};
    World world;
    rk::RKNotification centre(world.engine.console);
    // One post goes out each time `enterFrame` fires, and the listeners share it. Declared after
    // `centre`, the subscription is gone before the object its callback refers to.
    const auto poster = world.engine.runtime.enterFrame.subscribe([&](const auto&) { centre.notify(kFrame); });
    // Sized ahead, so that no growth of the vector is timed and `start` can assign by number. The
    // slots are reset by `cancel` and filled again in the next iteration.
    std::vector<engine::Subscription> subscriptions(state.range(0));
    long calls = 0;
    const auto count = [&calls] { benchmark::DoNotOptimize(++calls); };
    world.measure(
        state, [&](int i) { subscriptions[i] = centre.registerListener(kFrame, count); },
        [&](int i) { subscriptions[i].reset(); });
}

// Three sizes give two ratios. Times of 2, 22 and 286 would read 11, within the aim of 12, and
// then 13, which misses it.
BENCHMARK(timers)->Apply(bench::atThreeSizes);
BENCHMARK(tweens)->Apply(bench::atThreeSizes);
BENCHMARK(transitions)->Apply(bench::atThreeSizes);
BENCHMARK(listeners)->Apply(bench::atThreeSizes);

} // namespace
