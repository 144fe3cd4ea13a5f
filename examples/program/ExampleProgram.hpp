// What each example program does around its own work, as the game does: it reads its command line, prints its usage
// for --help, and tells what keeps it from starting, such as a missing display, in one line and status 1.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>

namespace examples {

/// Fills what the options are bound to, then runs the program and hands back the status for `main` to return. The
/// options' name is the program's, and starts each line that tells of a failure.
int runProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program);

} // namespace examples
