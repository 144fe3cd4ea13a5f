// A tour of the library's stock in a window, one page each: particles and their fields, a latch on a body, a map, the
// pad and the gestures, the bars, the table view, the text field, a screen of the first toolkit, and all at once.
// The arrows at the top, the keys Left and Right, the digits and the markers along the bottom go between pages.
//
// For whoever drives it, it prints "page N SLUG" as it shows a page, and "name TEXT" as the name of the text field's
// page changes.
//
//     stock-tour                 in a window
//     stock-tour --shots DIR     without one: plays each page a little on the headless host and draws it into DIR
#include "tour/StockTour.hpp"

#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "program/ExampleProgram.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "tour/Shots.hpp"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    CLI::App options("Stock tour, the library's stock in a window, a page each: Left and Right, the digits, the arrows "
                     "at the top and the markers along the bottom go between pages. It prints \"page N SLUG\" as it "
                     "shows a page, and \"name TEXT\" as the text field's name changes.",
                     "stock-tour");
    std::string shots;
    options.add_option("--shots", shots, "Without a window: plays each page a little and draws it into DIR")
        ->type_name("DIR");
    return examples::runProgram(options, argc, argv, [&] {
        if (!shots.empty())
            return tour::drawTourShots(shots) ? EXIT_SUCCESS : EXIT_FAILURE;

        const engine::TemporaryDirectory documents;
        engine::WindowHost host({.directories = engine::prepareDirectories("gloop-groove", documents.path())},
                                {.title = "Stock tour"});
        rk::RKLibrary lib(host.engine(), tour::tourLibraryConfig());
        tour::StockTour tour(lib);
        host.run();
        return EXIT_SUCCESS;
    });
}
