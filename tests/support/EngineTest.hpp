// The fixture under all others: an engine on the headless host, with a documents directory of its own.
#pragma once

#include "engine/host/HeadlessHost.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

/// Frames are this many milliseconds apart.
inline constexpr double kFrame = 1000.0 / 60;

class EngineTest : public testing::Test {
protected:
    EngineTest();
    /// An exception that reached the event loop fails the test, unless the test has cleared `errors`.
    void TearDown() override;

    /// The engine starts at its first use, so a test may change `config` before.
    engine::HeadlessHost& host();
    engine::Engine& engine() { return host().engine(); }
    engine::Group& stage() { return engine().stage.content; }
    /// Ends the engine as a kill would. Its next use starts another, on the same documents.
    virtual void shutDown() { host_.reset(); }

    void wait(double milliseconds) { host().wait(milliseconds); }
    /// Runs a frame for each round of answers, until no request is left. One that hangs fails the test.
    void waitForNetwork();
    void tap(engine::Point position) { host().tap(position); }
    void touch(engine::TouchPhase phase, engine::Point position, engine::TouchId id = 1);
    /// Down, a move in every frame, and up.
    void drag(engine::Point from, engine::Point to, double milliseconds);

    engine::TemporaryDirectory documents;
    engine::EngineConfig config;
    /// The lines printed so far.
    std::vector<std::string> console;
    std::vector<std::string> errors;

private:
    std::unique_ptr<engine::HeadlessHost> host_;
};

} // namespace test
