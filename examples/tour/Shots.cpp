/*
 * Runs the whole tour on a headless host: it shows each page, lets the page play itself through
 * the rehearsal, then saves the picture. The objects are declared in the order of their
 * dependence, so they are destroyed in reverse: the tour before the library, the library before
 * the host, and the host before its temporary directory.
 */
#include "tour/Shots.hpp"

#include "engine/host/HeadlessHost.hpp"
#include "engine/host/Launch.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/StockTour.hpp"

#include <fmt/format.h>

#include <iostream>

namespace tour {

bool drawTourShots(const std::filesystem::path& folder)
{
    const engine::TemporaryDirectory documents;
    engine::HeadlessHost host({.directories = engine::prepareDirectories("gloop-groove", documents.path())});
    engine::Engine& app = host.engine();
    // Connected before the tour is made, because its constructor already shows a page and prints
    // that page's line.
    app.console.printed.connect(engine::Lifetime(), [](std::string_view line) { std::cout << line << std::endl; });
    rk::RKLibrary lib(app, tourLibraryConfig());
    StockTour tour(lib);
    Rehearsal player(host);
    std::filesystem::create_directories(folder);

    bool isDrawn = true;
    const std::vector<PageRow>& pages = tourPages();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        tour.show(index);
        player.frame();
        tour.page().rehearse(player);
        const auto file = folder / fmt::format("{:02}-{}.png", index + 1, pages[index].slug);
        // The save stands left of `&&`, so one failed picture doesn't keep the later ones from
        // being drawn, yet still makes the result false.
        isDrawn = host.saveScreenshot(file) && isDrawn;
    }
    return isDrawn;
}

} // namespace tour
