// A library whose wall clock starts at a known second, and a way to hear what is posted.
#pragma once

#include "rkgamekit/core/time/RKRealWorldAlarms.hpp"
#include "support/LibraryTest.hpp"

#include <string>
#include <vector>

namespace rk {

struct RealWorldTest : test::LibraryTest {
    static constexpr double kStart = 1'700'000'000;
    static constexpr double kSecond = 1000;

    RealWorldTest() { config.wallTime = kStart; }

    RealWorldServices services() { return {lib().objects, lib().tableToFile, engine().clock}; }
    /// Seconds since the start.
    double elapsed() { return engine().clock.wallTime() - kStart; }
    void pass(double seconds) { wait(seconds * kSecond); }
    engine::Json savedFile(const std::string& name)
    {
        return engine::json::parse(engine().files.read(name, engine::Directory::documents).value_or(""));
    }

    engine::Tracked owner;
    std::vector<std::string> heard;
};

} // namespace rk
