/*
 * Builds the headless engine at its first use, gathers its console lines and unhandled errors, and
 * plays touches and network waits out frame by frame. The helpers reach the engine through host(),
 * so the first of them to run settles the configuration. The listeners write to vectors of the
 * fixture, which outlast an engine that is shut down.
 */
#include "support/EngineTest.hpp"

#include <cmath>

namespace test {

using engine::TouchPhase;

EngineTest::EngineTest()
{
    config.directories = {.resources = engine::findResources("gloop-groove"), .documents = documents.path()};
    config.wallTime = 1'700'000'000;
    config.seed = 1;
}

void EngineTest::TearDown()
{
    EXPECT_THAT(errors, testing::IsEmpty());
    // Virtual, so a derived fixture first drops what it built on the engine.
    shutDown();
}

engine::HeadlessHost& EngineTest::host()
{
    if (!host_) {
        host_ = std::make_unique<engine::HeadlessHost>(config);
        const engine::Lifetime always;
        engine().console.printed.connect(always, [this](std::string_view line) { console.emplace_back(line); });
        engine().errors.unhandledError.connect(always, [this](std::string_view text) { errors.emplace_back(text); });
    }
    return *host_;
}

void EngineTest::waitForNetwork()
{
    constexpr std::chrono::seconds kPatience{20};
    while (engine().http.isBusy()) {
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(host().finishRequests(kPatience)) << "a request was never answered";
        host().step();
    }
}

void EngineTest::touch(TouchPhase phase, engine::Point position, engine::TouchId id)
{
    engine().sendTouch(phase, id, position);
}

void EngineTest::drag(engine::Point from, engine::Point to, double milliseconds)
{
    // Rounded up: 40 ms is 2.4 frames, so 3 moves at one third, two thirds and the whole way. With
    // 0 ms the loop is skipped and nothing is divided by zero.
    const double frames = std::ceil(milliseconds / kFrame);
    touch(TouchPhase::began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        host().step();
        touch(TouchPhase::moved, from + (to - from) * (frame / frames));
    }
    touch(TouchPhase::ended, to);
}

} // namespace test
