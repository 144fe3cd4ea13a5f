// A map as a level editor exports it: layers of placed items, and links between items. It is a JSON document that
// ships among the app's resources, under its module path with ".map.json" added ("maps.reef" is "maps/reef.map.json"):
//
//     {
//       "layers": [                               a list of layers; absent or null: no layers
//         {"name": "rocks",                       a layer's other fields are the editor's, and kept
//          "items": [                             a list of item objects; every layer has one
//            {"linkId": 1, "x": 40, "y": 80},     "linkId", a number or a text, is what links name the item by
//            {"image": "shell", "x": 90}]}],      all the rest is the editor's, and kept
//       "links": [{"from": 1, "to": 2}]           a list of links; absent or null: no links
//     }
//
// The number 1 and the text "1" are two ids. A document that breaks these rules is no map at all, and neither is one
// with a link that names no item (RKMapReader says so).
//
// Items refer to each other by their place in the map, never by pointer, so that a copy of a map is whole and its
// items own nothing but their own fields.
#pragma once

#include "engine/base/Json.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

using MapLinkId = std::variant<double, std::string>;

/// Where an item stands in its map, from 0.
struct MapItemRef {
    std::size_t layer = 0;
    std::size_t item = 0;

    friend bool operator==(const MapItemRef&, const MapItemRef&) = default;
};

struct MapItem {
    /// Absent for an item that no link can name.
    std::optional<MapLinkId> linkId;
    /// The item's object as the editor wrote it, its "linkId" included.
    engine::Json fields;
    /// What RKMapReader finds, in the order of the links: the items that this one's links lead to, and those whose
    /// links lead to it.
    std::vector<MapItemRef> linksTo;
    std::vector<MapItemRef> linksFrom;
};

struct MapLayer {
    std::vector<MapItem> items;
    /// The layer's object without its items.
    engine::Json fields;
};

struct MapLink {
    MapLinkId from;
    MapLinkId to;
};

struct MapDocument {
    std::vector<MapLayer> layers;
    std::vector<MapLink> links;
    /// The document's object without its layers and links.
    engine::Json fields;

    /// A place that the map does not have is a programming error.
    MapItem& at(MapItemRef ref);
    const MapItem& at(MapItemRef ref) const;

    /// Nothing for a document that breaks the format; then `fault` says where.
    static std::optional<MapDocument> fromJson(const engine::Json& document, std::string& fault);
};

/// As a file would write it: a text in quotes, a number as it is.
std::string describe(const MapLinkId& id);

} // namespace rk
