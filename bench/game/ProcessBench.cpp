// What can be measured only on a process of its own: those of programs/, and the game itself.
#include "engine/files/TemporaryDirectory.hpp"
#include "support/Display.hpp"
#include "support/Measure.hpp"

#include <benchmark/benchmark.h>

#include <sstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Runs a program that prints a name and a number on each line.
benchmark::UserCounters figuresOf(const std::string& program)
{
    test::Process process({test::builtProgram(program)});
    benchmark::UserCounters figures;
    for (const std::string& line : process.readAllLines()) {
        std::string name;
        // A line that does not start with a name and a number is skipped. A name that comes again
        // overwrites its value, so progress lines such as "taps 1" to "taps 300" leave a single
        // figure of 300.
        if (double value = 0; std::istringstream(line) >> name >> value)
            figures[name] = value;
    }
    // A failed program throws, so that the figures it printed before failing are not reported.
    if (process.exitStatus() != 0)
        throw std::runtime_error(program + " failed");
    return figures;
}

double timeToFirstFrame(const std::string& program)
{
    // Read before the process exists, so that its creation counts as well. The program reads the
    // same clock when it prints `shown_at`: a start at 5,000 and a first frame at 5,180 give 180
    // ms, and whatever the program does afterwards adds nothing.
    const double start = milliseconds(kRealTime);
    return figuresOf(program).at("shown_at") - start;
}

void launchToTitle(benchmark::State& state)
{
    const Display display;
    std::vector<double> times;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        // The two launches alternate, so that a change in the machine's load falls on both series.
        times.push_back(timeToFirstFrame("bench-launch"));
        bareTimes.push_back(timeToFirstFrame("bench-bare-window"));
    }
    state.counters = {{"median_ms", percentile(times, 50)},
                      {"best_ms", std::ranges::min(times)},
                      {"bare_median_ms", percentile(bareTimes, 50)}};
}
BENCHMARK(launchToTitle)->Iterations(9)->Unit(benchmark::kSecond);

void touchToSound(benchmark::State& state)
{
    const Display display;
    // The names the program prints become the names of the counters as they are.
    for (auto _ : state)
        state.counters = figuresOf("bench-latency");
}
BENCHMARK(touchToSound)->Iterations(1)->Unit(benchmark::kSecond);

void peakMemory(benchmark::State& state)
{
    const Display display;
    for (auto _ : state) {
        // The bare window's peak is taken off both figures, so that the growth is that of the
        // game's own share. With 60 bare, 100 after pack 1 and 110 after pack 5, the shares are 40
        // and 50, a growth of 25 percent, where the raw peaks would show 10.
        const double bare = figuresOf("bench-bare-window").at("peak_MB");
        const benchmark::UserCounters game = figuresOf("bench-memory");
        const double first = game.at("after_pack_1_MB") - bare;
        const double last = game.at("after_pack_5_MB") - bare;
        state.counters = {{"bare_MB", bare},
                          {"above_bare_MB", last},
                          {"growth_percent", 100 * (last / first - 1)},
                          {"decoded_in_play", game.at("decoded_in_play")}};
    }
}
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

void processorWhileMinimised(benchmark::State& state)
{
    const Display display;
    const engine::TemporaryDirectory documents;
    const test::Process game({test::builtProgram("gloop-groove"), "--data-dir", documents.path()});
    clockid_t processTime{};
    // Gives a clock that counts the processor time of the whole game process, all threads
    // together, and that can be read from here.
    clock_getcpuclockid(game.id(), &processTime);

    // Unmapping is what a window manager does to minimise, and Xvfb has none.
    test::Process({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Gloop Groove$", "sleep", "3",
                   "windowunmap", "--sync", "sleep", "1"})
        .exitStatus();

    for (auto _ : state) {
        double used = 0;
        // The inner call reads the game's clock around the sleep, the outer one the real time that
        // the sleep took. 50 ms used in 5,000 ms passed makes 1 percent, and several busy threads
        // could take it above 100.
        const double passed =
            timeOf(kRealTime, [&] { used = timeOf(processTime, [] { std::this_thread::sleep_for(5s); }); });
        state.counters["percent"] = 100 * used / passed;
    }
}
BENCHMARK(processorWhileMinimised)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
