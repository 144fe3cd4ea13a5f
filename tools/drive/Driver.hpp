// The real game on the headless host, worked by the commands of README.md.
#pragma once

#include "drive/EventLog.hpp"
#include "engine/base/Json.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "game/Application.hpp"

#include <filesystem>
#include <string_view>

namespace drive {

class CommandLine;

struct DriverOptions {
    /// Its content area is replaced by the game's.
    engine::EngineConfig engine;
    /// Where the mix is recorded, if anywhere.
    std::filesystem::path wavFile;
};

class Driver {
public:
    /// Starts the game.
    explicit Driver(const DriverOptions& options);

    /// Carries out one line and gives its answer, which for a bad command is an object with "error".
    engine::Json execute(std::string_view line);

    /// After "quit", or when the game itself has asked to end.
    bool isExitRequested() { return engine().runtime.isExitRequested(); }
    /// Sends the exit event.
    void finish();

    engine::HeadlessHost& host() { return host_; }
    engine::Engine& engine() { return host_.engine(); }
    game::Application& application() { return application_; }

private:
    /// Carries out a command that has no result.
    void perform(std::string_view command, CommandLine& line);
    void wait(CommandLine& line);
    void push(CommandLine& line);
    void accelerometer(CommandLine& line);
    void touch(engine::TouchPhase phase, CommandLine& line);

    engine::HeadlessHost host_;
    EventLog log_{engine()};
    game::Application application_{engine()};
};

} // namespace drive
