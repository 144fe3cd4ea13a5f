/*
 * Builds a skeleton's data from parsed JSON and answers lookups by name in it. One `Reader` goes
 * through bones, slots, skins and animations in that order, because names become indices into the
 * bones and slots read before. An entry that lacks a name or target it needs is left out, and many
 * missing fields take a default, so one bad entry does not cost the rest. Lengths are scaled as
 * they are read.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Property = Timeline::Property;

/// No picture is placed by a larger number, and products of larger ones would overflow.
constexpr double kLargestNumber = 1e6;

// Null for a null map too, so that lookups nest without checks between them. The result points
// into the map.
template <class T>
const T* find(const ByName<T>* map, std::string_view name)
{
    if (!map)
        return nullptr;
    const auto found = map->find(name);
    return found == map->end() ? nullptr : &found->second;
}

template <class Entry>
std::optional<std::size_t> indexOf(const std::vector<Entry>& entries, const std::optional<std::string>& name)
{
    // An absent name equals no entry's, so it finds nothing. Of entries with the same name, the
    // first is found.
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.name == name; });
    return found == entries.end() ? std::nullopt : std::optional<std::size_t>(found - entries.begin());
}

std::optional<double> readNumber(const Json& value, double scale = 1)
{
    const auto number = json::asNumber(value);
    // Limited before it is scaled: 5000000 at a scale of 0.5 gives 500000, not 1000000.
    return number ? std::optional(std::clamp(*number, -kLargestNumber, kLargestNumber) * scale) : std::nullopt;
}

/// A list of just that many numbers.
std::optional<Key::Numbers> readNumbers(const Json& list, std::size_t count, double scale = 1)
{
    // The size must be checked first, since indexing a constant JSON array past its end is
    // undefined.
    if (json::asList(list).size() != count)
        return std::nullopt;
    Key::Numbers numbers{};
    for (std::size_t place = 0; place < count; ++place) {
        const auto number = readNumber(list[place], scale);
        if (!number)
            return std::nullopt;
        numbers[place] = *number;
    }
    return numbers;
}

Placement readPlacement(const Json& entry, double scale)
{
    const auto number = [&](const char* key, double otherwise) {
        return readNumber(json::field(entry, key)).value_or(otherwise);
    };
    // Only the position is a length: at a scale of 0.5 an x of 10 becomes 5, while the rotation
    // and the two factors are not scaled. Without any fields the placement changes nothing.
    return {.position = Point{number("x", 0), number("y", 0)} * scale,
            .rotation = number("rotation", 0),
            .scale = {number("scaleX", 1), number("scaleY", 1)}};
}

Ease readEase(const Json& key)
{
    static const ByName<Ease> kEases{
        {"smooth", Ease::smooth}, {"in", Ease::in}, {"out", Ease::out}, {"step", Ease::step}};
    // `linear` is not in the table; it comes from the fallback, as for a missing or unknown name.
    const Ease* ease = find(&kEases, json::stringAt(key, "ease").value_or(""));
    return ease ? *ease : Ease::linear;
}

double readTime(const Json& key)
{
    // Never negative, so that every key and event lies after the `kBeforeStart` that playback
    // counts from.
    return std::max(0.0, readNumber(json::field(key, "time")).value_or(0));
}

// Gathers one skeleton in `data_` and then gives it away. That is why `read` can only be called on
// an expiring reader: a second reading would start from what the move left.
class Reader {
public:
    explicit Reader(double scale) : scale_(scale) {}

    SkeletonData read(const Json& file) &&
    {
        for (const Json& bone : json::asList(json::field(file, "bones")))
            addBone(bone);
        for (const Json& slot : json::asList(json::field(file, "slots")))
            addSlot(slot);
        for (const auto& [name, skin] : json::asObject(json::field(file, "skins")).items())
            data_.skins[name] = readSkin(skin);
        for (const auto& [name, animation] : json::asObject(json::field(file, "animations")).items())
            data_.animations[name] = readAnimation(name, animation);
        return std::move(data_);
    }

private:
    void addBone(const Json& entry)
    {
        const auto name = json::stringAt(entry, "name");
        const auto parentName = json::stringAt(entry, "parent");
        // Only bones already read are searched, so a parent must stand before its children. That
        // rules out cycles and lets `Skeleton::updateWorldTransform` work out every bone in one
        // pass.
        const auto parent = indexOf(data_.bones, parentName);
        // A bone without a parent name is a root; one with an unknown parent is dropped.
        if (name && (parent || !parentName))
            data_.bones.push_back({.name = *name, .parent = parent, .rest = readPlacement(entry, scale_)});
    }

    void addSlot(const Json& entry)
    {
        const auto name = json::stringAt(entry, "name");
        const auto bone = indexOf(data_.bones, json::stringAt(entry, "bone"));
        if (!name || !bone)
            return;
        // One bad number out of four is enough to fall back to full white, so given and default
        // parts never mix.
        const auto [r, g, b, a] = readNumbers(json::field(entry, "color"), 4).value_or(Key::Numbers{1, 1, 1, 1});
        data_.slots.push_back({.name = *name,
                               .bone = *bone,
                               .attachment = json::stringAt(entry, "attachment").value_or(""),
                               .color = {r, g, b, a}});
    }

    Skin readSkin(const Json& slots) const
    {
        Skin skin;
        // Slot names are not checked against `data_.slots`. A missing width or height stays empty,
        // which lets the picture keep its own.
        for (const auto& [slot, attachments] : json::asObject(slots).items())
            for (const auto& [name, entry] : json::asObject(attachments).items())
                skin[slot][name] = {.image = json::stringAt(entry, "image").value_or(name),
                                    .placement = readPlacement(entry, scale_),
                                    .width = readNumber(json::field(entry, "width"), scale_),
                                    .height = readNumber(json::field(entry, "height"), scale_)};
        return skin;
    }

    Animation readAnimation(const std::string& name, const Json& entry) const
    {
        Animation animation{.name = name};
        for (const Json& item : json::asList(json::field(entry, "timelines"))) {
            if (auto timeline = readTimeline(item)) {
                // The keys are sorted and not empty here, so the last one is the latest.
                animation.duration = std::max(animation.duration, timeline->keys.back().time);
                animation.timelines.push_back(std::move(*timeline));
            }
        }
        for (const Json& item : json::asList(json::field(entry, "events"))) {
            if (const auto eventName = json::stringAt(item, "name")) {
                // An event after the last key lengthens the animation, so that playback gets to
                // it.
                animation.duration = std::max(animation.duration, readTime(item));
                animation.events.push_back({.time = readTime(item),
                                            .name = *eventName,
                                            .number = json::numberAt(item, "number").value_or(0),
                                            .text = json::stringAt(item, "text").value_or("")});
            }
        }
        std::ranges::stable_sort(animation.events, {}, &AnimationEvent::time);
        // A given duration wins even when it is shorter: with the last key at 1.2, a given 1 makes
        // it 1.
        animation.duration = std::max(0.0, readNumber(json::field(entry, "duration")).value_or(animation.duration));
        return animation;
    }

    std::optional<Timeline> readTimeline(const Json& entry) const
    {
        static const ByName<Property> kProperties{{"rotation", Property::rotation},
                                                  {"position", Property::position},
                                                  {"scale", Property::scale},
                                                  {"color", Property::color},
                                                  {"attachment", Property::attachment}};
        const Property* property = find(&kProperties, json::stringAt(entry, "property").value_or(""));
        if (!property)
            return std::nullopt;
        const bool isOfSlot = *property == Property::color || *property == Property::attachment;
        const auto target = isOfSlot ? indexOf(data_.slots, json::stringAt(entry, "slot"))
                                     : indexOf(data_.bones, json::stringAt(entry, "bone"));
        if (!target)
            return std::nullopt;

        Timeline timeline{.property = *property, .target = *target};
        for (const Json& key : json::asList(json::field(entry, "keys"))) {
            const Json& value = json::field(key, "value");
            if (const auto numbers = key.is_object() ? readValue(*property, value) : std::nullopt)
                timeline.keys.push_back({.time = readTime(key),
                                         .ease = readEase(key),
                                         .numbers = *numbers,
                                         .attachment = json::asString(value).value_or("")});
        }
        std::ranges::stable_sort(timeline.keys, {}, &Key::time);
        // A timeline without keys would have no last key for `readAnimation` to ask.
        return timeline.keys.empty() ? std::nullopt : std::optional(std::move(timeline));
    }

    /// Nothing when the value does not suit the property.
    std::optional<Key::Numbers> readValue(Property property, const Json& value) const
    {
        switch (property) {
        case Property::rotation:
            return readNumber(value) ? std::optional(Key::Numbers{*readNumber(value)}) : std::nullopt;
        case Property::position: return readNumbers(value, 2, scale_);
        case Property::scale: return readNumbers(value, 2);
        case Property::color: return readNumbers(value, 4);
        case Property::attachment:
            // The numbers only say that the value suits; `readTimeline` takes the name from the
            // value itself. Null suits too, so a key can leave the slot without an attachment.
            return value.is_string() || value.is_null() ? std::optional(Key::Numbers{}) : std::nullopt;
        }
        return std::nullopt;
    }

    double scale_;
    SkeletonData data_;
};

} // namespace

SkeletonData SkeletonData::from(const Json& file, double scale)
{
    return Reader(scale).read(file);
}

const Animation* SkeletonData::findAnimation(std::string_view name) const
{
    return find(&animations, name);
}

const Attachment* SkeletonData::findAttachment(std::string_view skin, std::string_view slot,
                                               std::string_view name) const
{
    const auto inSkin = [&](std::string_view skinName) { return find(find(find(&skins, skinName), slot), name); };
    const Attachment* own = inSkin(skin);
    // The default skin fills in attachment by attachment, so another skin need hold only what
    // differs. `Skeleton` keeps its pictures by the attachment's address, so skins that fall back
    // to the same attachment share its picture within a slot.
    return own ? own : inSkin(kDefaultSkin);
}

} // namespace engine
