/*
 * Wraps a program's body in command-line parsing and an outer catch, so that help, bad options and
 * failures while running all end as an exit status.
 */
#include "program/ExampleProgram.hpp"

#include <cstdlib>
#include <exception>
#include <iostream>

namespace examples {

int runProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program)
try {
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI11 throws Success for --help. A real parse error is no Success, so it passes to the
        // outer catch and gives EXIT_FAILURE.
        return options.exit(help);
    }
    return program();
} catch (const std::exception& error) {
    std::cerr << options.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}

} // namespace examples
