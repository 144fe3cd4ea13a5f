/*
 * Turns a parsed JSON document into a MapDocument and looks up items by their place in it. Reading
 * goes from the outside in and gives up at the first broken rule, leaving a text in `fault` that
 * counts layers, items and links from 1. Links are only copied here: whether their ids name an
 * item isn't checked, and linksTo and linksFrom stay empty.
 */
#include "rkgamekit/display/maps/MapDocument.hpp"

#include "engine/base/Error.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

namespace json = engine::json;
using engine::Json;

/// A list that may be left out; nothing when it is there but is no list.
std::optional<Json> optionalList(const Json& object, const char* key)
{
    const Json& value = json::field(object, key);
    if (value.is_null())
        return Json::array();
    if (!value.is_array())
        return std::nullopt;
    return value;
}

std::optional<MapLinkId> linkIdOf(const Json& value)
{
    if (const auto number = json::asNumber(value))
        return *number;
    if (auto text = json::asString(value))
        return std::move(*text);
    return std::nullopt;
}

// Works on its own copy, so the caller's document stays whole. Erasing a key that isn't there does
// nothing, but erasing from a value that is no object throws, so callers check first.
Json objectWithout(Json object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        object.erase(key);
    return object;
}

} // namespace

MapItem& MapDocument::at(MapItemRef ref)
{
    // Casting const away is allowed because this overload runs on a map that isn't const. Both
    // overloads thus share one range check.
    return const_cast<MapItem&>(std::as_const(*this).at(ref));
}

const MapItem& MapDocument::at(MapItemRef ref) const
{
    // The layer is checked first, since the second test indexes with it. The message counts from
    // 1: layer 0, item 4 is reported as item 5 in layer 1.
    if (ref.layer >= layers.size() || ref.item >= layers[ref.layer].items.size())
        throw engine::Error(
            fmt::format("ERROR : RKMapReader : at - the map has no item {} in layer {}", ref.item + 1, ref.layer + 1));
    return layers[ref.layer].items[ref.item];
}

std::optional<MapDocument> MapDocument::fromJson(const Json& document, std::string& fault)
{
    // Returns an empty optional that converts to fromJson's result, so one statement both records
    // the fault and leaves. On success `fault` isn't touched.
    const auto fail = [&fault](std::string text) {
        fault = std::move(text);
        return std::nullopt;
    };
    if (!document.is_object())
        return fail("the document is no object");
    const auto layers = optionalList(document, "layers");
    if (!layers)
        return fail("\"layers\" is no list");
    const auto links = optionalList(document, "links");
    if (!links)
        return fail("\"links\" is no list");

    MapDocument map{.fields = objectWithout(document, {"layers", "links"})};
    for (std::size_t layerNumber = 1; const Json& layer : *layers) {
        const Json& items = json::field(layer, "items");
        // This also turns away a layer that is no object, before objectWithout would throw on it.
        if (!items.is_array())
            return fail(fmt::format("layer {} has no list of items", layerNumber));
        MapLayer& read = map.layers.emplace_back(MapLayer{.fields = objectWithout(layer, {"items"})});
        for (std::size_t itemNumber = 1; const Json& item : items) {
            if (!item.is_object())
                return fail(fmt::format("item {} of layer {} is no object", itemNumber, layerNumber));
            const Json& linkId = json::field(item, "linkId");
            // The reference holds until the next item is added to this layer, which is after its
            // last use.
            MapItem& readItem = read.items.emplace_back(MapItem{.linkId = linkIdOf(linkId), .fields = item});
            // A missing or null linkId is fine and leaves the item without an id. One such as true
            // gives no id either, but isn't null, and so fails the document.
            if (!linkId.is_null() && !readItem.linkId)
                return fail(fmt::format("the linkId of item {} of layer {} is neither a number nor a text", itemNumber,
                                        layerNumber));
            ++itemNumber;
        }
        ++layerNumber;
    }
    for (std::size_t linkNumber = 1; const Json& link : *links) {
        // Both ends are required, unlike an item's linkId, so null fails here. Equal links are
        // kept as they come, in the document's order.
        auto from = linkIdOf(json::field(link, "from"));
        auto to = linkIdOf(json::field(link, "to"));
        if (!from || !to)
            return fail(fmt::format("link {} lacks a \"from\" or a \"to\" that is a number or a text", linkNumber));
        map.links.push_back({std::move(*from), std::move(*to)});
        ++linkNumber;
    }
    return map;
}

std::string describe(const MapLinkId& id)
{
    // The quotes keep the two kinds of id apart in messages: the text 1 is shown in quotes, the
    // number without.
    if (const auto* text = std::get_if<std::string>(&id))
        return '"' + *text + '"';
    return engine::json::encode(std::get<double>(id));
}

} // namespace rk
