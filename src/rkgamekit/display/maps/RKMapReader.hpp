// Reads the maps that a level editor exports (MapDocument says their format) and links their items, so that a game
// can walk from an item to the items that it is linked to, and back.
#pragma once

#include "engine/base/Console.hpp"
#include "engine/files/Files.hpp"
#include "rkgamekit/display/maps/MapDocument.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <string_view>

namespace rk {

class RKMapReader {
public:
    /// Teaches the loader to find map documents among the resources.
    RKMapReader(RKRequire& loader, const engine::Files& files, const engine::Console& console);

    /// The map of that module path, as the loader holds it, with the lists of links of its items made anew. Null for a
    /// map that is missing, that breaks the format or whose links name an item that it lacks, which is printed.
    std::shared_ptr<MapDocument> readFile(std::string_view modulePath);

private:
    RKRequire& loader_;
    const engine::Console& console_;
};

} // namespace rk
