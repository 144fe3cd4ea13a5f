// The slowest frame on a tour that meets every screen.
#include "engine/Engine.hpp"
#include "support/Measure.hpp"
#include "support/ScriptedGame.hpp"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

// The frames run inside the player's calls, and the caller's listener times them. Each run must
// take the same steps, since times are matched between runs by frame number.
void tour(drive::Player& player)
{
    player.press("btSettings");
    player.waitFor("ContentSettings");
    player.goToTitle();

    player.openLevel(1, 1);
    player.startPlay();
    player.press("btPause");
    player.press("btResume");
    player.waitUntil("the tune to go on", [&] { return !player.play()->isPaused(); });
    player.playTune(5);
    player.press("btNext");
    player.startPlay();
    // No tune is played after this start, so the level is lost, which leads to this screen and its
    // retry button.
    player.waitFor("ContentGameOverLevelLose", 300'000);
    player.press("btRetry");
    player.startPlay();
    player.press("btPause");
    player.press("btRetry");
    player.startPlay();
    player.goToTitle();

    unlockLastLevel(player.application().catalogue);
    player.openLevel(kPacks, kLevelsPerPack);
    player.startPlay();
    player.playTune(5);
    player.goToTitle();
}

void slowestScreenChange(benchmark::State& state)
{
    BestTimes realTimes;
    BestTimes threadTimes;
    std::vector<std::string> screens;

    for (auto _ : state) {
        ScriptedGame game;
        drive::Player& player = game.start();
        // Only the names of the latest run are kept, while the times gather over all runs.
        screens.clear();

        // From one frame to the next, so that the touches between them count, and the player's looking too.
        double real = milliseconds(kRealTime);
        // Set after the game has started, so that starting it is not charged to the first frame.
        double thread = milliseconds(kThreadTime);
        const auto listening = game.engine.runtime.enterFrame.subscribe([&](const engine::FrameEvent&) {
            realTimes.add(milliseconds(kRealTime) - real);
            threadTimes.add(milliseconds(kThreadTime) - thread);
            screens.push_back(player.screen());
            // The clocks are read again at the end, so that the listener's own work falls between
            // two measurements.
            real = milliseconds(kRealTime);
            thread = milliseconds(kThreadTime);
        });
        tour(player);
        realTimes.nextRun();
        threadTimes.nextRun();
    }

    // The slowest of the best times: a frame that took 9, 30 and 10 ms counts as 9, so a single
    // hiccup does not win. Its position is the frame number, which also finds its screen.
    const auto slowest = std::ranges::max_element(realTimes.times());
    const std::string& screen = screens[slowest - realTimes.times().begin()];
    state.SetLabel("at " + (screen.empty() ? "a dive or a rise" : screen));
    // The processor figure is a maximum of its own and may belong to another frame than the label
    // names.
    state.counters = {{"slowest_ms", *slowest}, {"slowest_cpu_ms", percentile(threadTimes.times(), 100)}};
}
BENCHMARK(slowestScreenChange)->Iterations(BestTimes::kRuns)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
