// The game without a window, driven by commands on stdin. README.md has the protocol.
#include "drive/Driver.hpp"
#include "engine/host/Launch.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

namespace {

constexpr const char* kProgramName = "gloop-drive";
constexpr int kMaxSide = 8192;
/// Late in the year 9999.
constexpr double kMaxClock = 253e9;

/// Nothing when the caller only asked for help.
std::optional<drive::DriverOptions> parseOptions(int argc, char** argv)
{
    // The keys are also the choices that --device accepts, so the lookup after parsing finds its
    // entry.
    const std::map<std::string, engine::Device> devices{
        {"desktop", {}}, {"android", engine::Device::android()}, {"ios", engine::Device::ios()}};

    std::string dataDir;
    std::string settingsFile;
    std::string wavFile;
    std::string device = "desktop";
    std::pair size{640, 960};
    // The system's time is the default, which --clock overwrites. The options write straight into
    // this object, so it is complete only after parsing.
    engine::EngineConfig config{.wallTime = engine::systemTime()};

    CLI::App options("Gloop Groove without a window: one command per line in, one JSON object per line out.",
                     kProgramName);
    options.add_option("--data-dir", dataDir, "The documents directory")->type_name("DIR")->required();
    options.add_option("--seed", config.seed, "Fixes the game's chance");
    options.add_option("--clock", config.wallTime, "The time at the start, in seconds since 1970")
        ->check(CLI::Range(0.0, kMaxClock));
    // The delimiter splits "640x960" into 640 and 960, and the range applies to each side.
    options.add_option("--size", size, "The screen in pixels; 640x960 by default")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, kMaxSide));
    options.add_option("--device", device, "What the game takes itself to run on")->check(CLI::IsMember(devices));
    options.add_option("--settings", settingsFile, "A JSON object of hosts, ids and keys")->type_name("FILE");
    options.add_option("--wav", wavFile, "Records the sound into this file")->type_name("FILE");
    // A call for help arrives as an exception too. It is caught here to print the text and end
    // without error, while real parse errors pass on to main, which reports them and fails.
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        options.exit(help);
        return std::nullopt;
    }

    config.screenPixels = {1.0 * size.first, 1.0 * size.second};
    config.device = devices.at(device);
    config.settings = engine::loadBuildSettings(settingsFile, game::kSettingKeys);
    config.directories = engine::prepareDirectories(game::kAppName, dataDir);
    return drive::DriverOptions{.engine = std::move(config), .wavFile = wavFile};
}

} // namespace

int main(int argc, char** argv)
try {
    if (const auto options = parseOptions(argc, argv)) {
        drive::Driver driver(*options);
        // The exit request is tested before reading, so no further line is awaited after it. The
        // end of the input stops the loop as well. Each reply is flushed, since a caller may wait
        // for it before sending the next command.
        for (std::string line; !driver.isExitRequested() && std::getline(std::cin, line);)
            std::cout << engine::json::encode(driver.execute(line)) << std::endl;
        // Runs after an exit request and at the end of input alike, but not when an exception
        // leaves the loop.
        driver.finish();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << kProgramName << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}
