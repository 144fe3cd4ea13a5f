// Gloop Groove in a desktop window.
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "game/Application.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

// The try block spans the whole body, so a failure while starting or running ends as one line on
// the error stream and a failing exit code.
int main(int argc, char** argv)
try {
    std::string dataDir;
    std::string settingsFile;

    CLI::App options("Gloop Groove: tap the right gloops, and they play the tune.", game::kAppName);
    options.add_option("--data-dir", dataDir, "Where progress and settings are saved")->type_name("DIR");
    options.add_option("--settings", settingsFile, "A JSON object of hosts, ids and keys")->type_name("FILE");
    // Help arrives as an exception too; it is printed and ends the program with success. A real
    // mistake in the options passes on to the outer handler.
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return options.exit(help);
    }

    engine::WindowHost host({.content = game::contentConfig(),
                             .directories = engine::prepareDirectories(game::kAppName, dataDir),
                             .settings = engine::loadBuildSettings(settingsFile, game::kSettingKeys)},
                            {.title = "Gloop Groove", .icon = "assets/Icon.png"});
    // Declared after the host, so it is destroyed first, while the engine it was given still
    // exists.
    game::Application application(host.engine());
    host.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << game::kAppName << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}
