#include "rkgamekit/display/maps/RKMapReader.hpp"

#include "rkgamekit/core/RKRequire.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace rk {
namespace {

constexpr const char* kMapFileEnding = ".map.json";

void warnOfMap(const engine::Console& console, std::string_view modulePath, std::string_view fault)
{
    console.print(fmt::format("WARNING : RKMapReader : readFile - {} is no map: {}", modulePath, fault));
}

Module findMap(const engine::Files& files, const engine::Console& console, const std::string& modulePath)
{
    std::string fileName = modulePath;
    std::ranges::replace(fileName, '.', '/');
    fileName += kMapFileEnding;
    const auto text = files.read(fileName, engine::Directory::resources);
    if (!text)
        return {};
    // A file cut short is told apart from one that parses into something else, since the mend differs.
    const engine::Json document = engine::json::parse(*text);
    if (document.is_null()) {
        warnOfMap(console, modulePath, fmt::format("{} does not parse", fileName));
        return {};
    }
    std::string fault;
    auto map = MapDocument::fromJson(document, fault);
    if (!map) {
        warnOfMap(console, modulePath, fault);
        return {};
    }
    return Module(std::make_shared<MapDocument>(std::move(*map)));
}

} // namespace

RKMapReader::RKMapReader(RKRequire& loader, const engine::Files& files, const engine::Console& console)
    : loader_(loader), console_(console)
{
    loader.addSearcher(
        [&files, &console](const std::string& modulePath) { return findMap(files, console, modulePath); });
}

std::shared_ptr<MapDocument> RKMapReader::readFile(std::string_view modulePath)
{
    const auto map = loader_.require<MapDocument>(modulePath);
    if (!map)
        return nullptr;

    // A later item with the same id takes the place of the earlier one.
    std::map<MapLinkId, MapItemRef> byLinkId;
    for (std::size_t layer = 0; layer < map->layers.size(); ++layer)
        for (std::size_t item = 0; item < map->layers[layer].items.size(); ++item)
            if (const auto& id = map->layers[layer].items[item].linkId)
                byLinkId[*id] = {layer, item};

    // Every link is checked before any list changes, so that a bad one leaves the map as it was.
    std::vector<std::pair<MapItemRef, MapItemRef>> ends;
    for (const MapLink& link : map->links) {
        const auto from = byLinkId.find(link.from);
        const auto to = byLinkId.find(link.to);
        if (from == byLinkId.end() || to == byLinkId.end()) {
            warnOfMap(console_, modulePath,
                      fmt::format("a link leads from {} to {}, and no item has the id {}", describe(link.from),
                                  describe(link.to), describe(from == byLinkId.end() ? link.from : link.to)));
            return nullptr;
        }
        ends.emplace_back(from->second, to->second);
    }

    // The loader keeps the map, so a second reading finds the lists of the first.
    for (MapLayer& layer : map->layers)
        for (MapItem& item : layer.items) {
            item.linksTo.clear();
            item.linksFrom.clear();
        }
    for (const auto& [from, to] : ends) {
        map->at(from).linksTo.push_back(to);
        map->at(to).linksFrom.push_back(from);
    }
    return map;
}

} // namespace rk
