// The maps of a level editor among the resources, read by the loader and linked, then walked from item to item as a
// game would, and read once more so that the links are made anew.
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/display/maps/RKMapReader.hpp"
#include "support/FuzzSession.hpp"

namespace {

/// Every item of the map, and every item that its links lead to.
std::size_t walk(const rk::MapDocument& map)
{
    std::size_t steps = 0;
    for (std::size_t layer = 0; layer < map.layers.size(); ++layer)
        for (std::size_t item = 0; item < map.layers[layer].items.size(); ++item) {
            const rk::MapItem& here = map.at({layer, item});
            for (const rk::MapItemRef& next : here.linksTo)
                steps += map.at(next).linksFrom.size();
            for (const rk::MapItemRef& previous : here.linksFrom)
                steps += map.at(previous).linksTo.size();
        }
    return steps;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto& resources = fuzz::ownResources();
    fuzz::writeFile(resources, "maps/fuzzed.map.json", std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::Session session(resources);
    rk::RKLibrary library(session.engine(), {});
    rk::RKMapReader reader(library.loader, session.engine().files, session.engine().console);
    for (int reading = 0; reading < 2; ++reading)
        if (const auto map = reader.readFile("maps.fuzzed"))
            walk(*map);
    session.frames(1);
    return 0;
}
