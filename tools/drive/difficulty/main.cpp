// Plays every level, or those of the packs named, to the player models, and prints the table of what each asks.
#include "drive/LevelTrials.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

constexpr const char* kProgramName = "gloop-difficulty";
constexpr int kPacks = 5;

std::string describe(const drive::Trial& trial)
{
    // Zero stars mark a lost level, whose time is not shown. Otherwise 3 stars with 12.34 s left
    // read "3, 12.3 s left".
    return trial.stars == 0 ? "lost" : fmt::format("{}, {:.1f} s left", trial.stars, trial.secondsLeft);
}

} // namespace

int main(int argc, char** argv)
try {
    std::vector<int> packs;
    CLI::App options("Plays each level to the player models, and prints what it asks of a player.", kProgramName);
    // A number outside the range is refused while parsing. Packs are played in the order given,
    // and one named twice is played twice.
    options.add_option("--pack", packs, "Only this pack; may be given again")->check(CLI::Range(1, kPacks));
    // The macro returns from main by itself, with the parser's exit code, on a bad option as well
    // as on a call for help.
    CLI11_PARSE(options, argc, argv);
    if (packs.empty())
        for (int pack = 1; pack <= kPacks; ++pack)
            packs.push_back(pack);

    std::cout << "| level | steady: win | steady: 3 stars | casual pace: win | casual pace: 3 stars | casual player "
                 "| mistakes | with care |\n|---|---|---|---|---|---|---|---|\n";
    for (const int pack : packs) {
        for (int level = 1; level <= game::kLevelsPerPack; ++level) {
            const drive::Difficulty found = drive::measureDifficulty(pack, level);
            // Each row is flushed as soon as its level is measured, so the table grows during a
            // long run, and rows already printed survive a later failure.
            std::cout << fmt::format("| {}-{} | {:.2f} | {:.2f} | {:.2f} | {:.2f} | {} | {} | {} |", pack, level,
                                     found.steadyToWin, found.steadyForThreeStars, found.paceToWin,
                                     found.paceForThreeStars, describe(found.casual), found.casual.errors,
                                     describe(found.careful))
                      << std::endl;
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Errors go to stderr and leave the table on stdout unmixed.
    std::cerr << kProgramName << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}
