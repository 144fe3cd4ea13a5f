/*
 * Sets a particle type's properties by key and turns its settings into the rates that a pass uses.
 * setParticleProperty looks the key up in one table, whose entries say whether the key can be
 * written now and check the kind of the value before they store it. It touches the properties
 * alone: the rates in prepared change when prepare runs, so a new speed or colour change counts
 * only after that. kindOf names the kind of a value in words.
 */
#include "rkgamekit/effects/particles/ParticleType.hpp"

#include <algorithm>

namespace rk {
namespace {

// Stands in for a starting scale of zero or less, so that a prepared type's starting scale is
// above zero.
constexpr double kSmallestScale = 0.0001;
// Divides an amount per second into an amount per millisecond, the unit of a pass's step.
constexpr double kPerMillisecond = 1000;

using Properties = ParticleTypeProperties;

/// One key that `SetParticleProperty` reaches: whether it holds a value now, and how a value is written to it.
struct PropertyKey {
    std::string_view name;
    // Asked before write; false closes the key to writing.
    bool (*holdsValue)(const Properties&);
    // True when the value was stored. On false the value had the wrong kind or form, and the
    // properties are as they were.
    bool (*write)(Properties&, const ParticleValue&);
};

// An entry for a field that can be written at any time. The field's type must be exactly one of
// the value's alternatives, or get_if does not compile; that is why integers and enumerations go
// through numbered instead. Member is a template argument, so the lambdas capture nothing and can
// be stored as plain function pointers.
template <auto Member>
constexpr PropertyKey plain(std::string_view name)
{
    return {name, [](const Properties&) { return true; },
            [](Properties& properties, const ParticleValue& value) {
                using Field = std::remove_reference_t<decltype(properties.*Member)>;
                // The kinds must match exactly: a boolean is refused for a number, and nothing is
                // converted.
                if (const auto* given = std::get_if<Field>(&value)) {
                    properties.*Member = *given;
                    return true;
                }
                return false;
            }};
}

// An entry for an optional field, open only while the field has a value: a write can replace what
// is there but cannot give an empty field its first value.
template <auto Member>
constexpr PropertyKey optionalKey(std::string_view name)
{
    return {name, [](const Properties& properties) { return (properties.*Member).has_value(); },
            [](Properties& properties, const ParticleValue& value) {
                using Field = typename std::remove_reference_t<decltype(properties.*Member)>::value_type;
                // Matched against the type inside the optional, not the optional itself.
                if (const auto* given = std::get_if<Field>(&value)) {
                    properties.*Member = *given;
                    return true;
                }
                return false;
            }};
}

// An entry for an integer or enumeration field, which arrives as a double. The cast drops the
// fraction, so 2.9 is stored as 2.
template <auto Member, class Enum>
constexpr PropertyKey numbered(std::string_view name)
{
    return {name, [](const Properties&) { return true; },
            [](Properties& properties, const ParticleValue& value) {
                if (const auto* given = std::get_if<double>(&value)) {
                    properties.*Member = static_cast<Enum>(*given);
                    return true;
                }
                return false;
            }};
}

// A colour is a list of exactly three numbers; a list of another length, or a value of another
// kind, gives nothing. The components are taken as they come, without clamping.
std::optional<ParticleColor> colorOf(const ParticleValue& value)
{
    const auto* list = std::get_if<std::vector<double>>(&value);
    if (!list || list->size() != 3)
        return std::nullopt;
    return ParticleColor{(*list)[0], (*list)[1], (*list)[2]};
}

// Names match exactly, in lower case; for any other name the caller gets nothing and keeps the
// mode it had.
std::optional<engine::BlendMode> blendModeNamed(std::string_view name)
{
    using engine::BlendMode;
    for (const auto& [text, mode] :
         {std::pair{"normal", BlendMode::normal}, std::pair{"add", BlendMode::add},
          std::pair{"multiply", BlendMode::multiply}, std::pair{"screen", BlendMode::screen}})
        if (name == text)
            return mode;
    return std::nullopt;
}

// The search takes the first entry whose name matches, so names must be unique. A key without an
// entry is reported as unknown. Entries written out in full accept more than one kind of value, or
// check its form.
const PropertyKey kPropertyKeys[] = {
    // A single path stands for a list of one.
    {"imagePath", [](const Properties&) { return true; },
     [](Properties& properties, const ParticleValue& value) {
         if (const auto* path = std::get_if<std::string>(&value))
             properties.imagePath = {*path};
         else if (const auto* paths = std::get_if<std::vector<std::string>>(&value))
             properties.imagePath = *paths;
         else
             return false;
         return true;
     }},
    plain<&Properties::imageWidth>("imageWidth"),
    plain<&Properties::imageHeight>("imageHeight"),
    {"frames", [](const Properties& properties) { return !properties.frames.empty(); },
     [](Properties& properties, const ParticleValue& value) {
         const auto* names = std::get_if<std::vector<std::string>>(&value);
         const auto* numbers = std::get_if<std::vector<double>>(&value);
         // Refused before the clear below, so that a value of the wrong kind leaves the old frames
         // in place.
         if (!names && !numbers)
             return false;
         // An empty list is accepted too; the key then holds no value, and the next write to it is
         // refused.
         properties.frames.clear();
         if (names)
             properties.frames.assign(names->begin(), names->end());
         else
             for (const double number : *numbers)
                 properties.frames.emplace_back(static_cast<int>(number));
         return true;
     }},
    optionalKey<&Properties::SpriteSet>("SpriteSet"),
    plain<&Properties::animSequence>("animSequence"),
    optionalKey<&Properties::text>("text"),
    plain<&Properties::font>("font"),
    plain<&Properties::fontSize>("fontSize"),
    plain<&Properties::xReference>("xReference"),
    plain<&Properties::yReference>("yReference"),
    {"blendMode", [](const Properties&) { return true; },
     [](Properties& properties, const ParticleValue& value) {
         const auto* name = std::get_if<std::string>(&value);
         const auto mode = name ? blendModeNamed(*name) : std::nullopt;
         if (mode)
             properties.blendMode = *mode;
         return mode.has_value();
     }},
    {"colorStart", [](const Properties&) { return true; },
     [](Properties& properties, const ParticleValue& value) {
         const auto color = colorOf(value);
         if (color)
             properties.colorStart = *color;
         return color.has_value();
     }},
    // 0 is no change; it holds a value from the start.
    {"colorChange", [](const Properties&) { return true; },
     [](Properties& properties, const ParticleValue& value) {
         // An empty colorChange makes prepare leave out the colour rate, and passes then skip the
         // colour step. Any other single number falls through to colorOf, which refuses it.
         if (const auto* number = std::get_if<double>(&value); number && *number == 0) {
             properties.colorChange.reset();
             return true;
         }
         const auto color = colorOf(value);
         if (color)
             properties.colorChange = color;
         return color.has_value();
     }},
    numbered<&Properties::emissionShape, EmissionShape>("emissionShape"),
    plain<&Properties::emissionRadius>("emissionRadius"),
    optionalKey<&Properties::emissionStep>("emissionStep"),
    plain<&Properties::lastEmissionStep>("lastEmissionStep"),
    plain<&Properties::xOffset>("xOffset"),
    plain<&Properties::yOffset>("yOffset"),
    plain<&Properties::velocityStart>("velocityStart"),
    plain<&Properties::velocityVariation>("velocityVariation"),
    plain<&Properties::velocityChange>("velocityChange"),
    plain<&Properties::directionStart>("directionStart"),
    plain<&Properties::directionVariation>("directionVariation"),
    plain<&Properties::weight>("weight"),
    plain<&Properties::weightVariation>("weightVariation"),
    plain<&Properties::rotationStart>("rotationStart"),
    plain<&Properties::rotationVariation>("rotationVariation"),
    plain<&Properties::rotationChange>("rotationChange"),
    plain<&Properties::autoOrientation>("autoOrientation"),
    plain<&Properties::useEmitterRotation>("useEmitterRotation"),
    optionalKey<&Properties::faceEmitter>("faceEmitter"),
    numbered<&Properties::randomMotionMode, int>("randomMotionMode"),
    plain<&Properties::randomMotionInterval>("randomMotionInterval"),
    plain<&Properties::randomMotionAmount>("randomMotionAmount"),
    plain<&Properties::alphaStart>("alphaStart"),
    plain<&Properties::alphaVariation>("alphaVariation"),
    plain<&Properties::alphaMax>("alphaMax"),
    plain<&Properties::alphaMaxVariation>("alphaMaxVariation"),
    plain<&Properties::alphaMin>("alphaMin"),
    plain<&Properties::alphaMinVariation>("alphaMinVariation"),
    plain<&Properties::fadeInSpeed>("fadeInSpeed"),
    plain<&Properties::fadeOutSpeed>("fadeOutSpeed"),
    plain<&Properties::fadeOutDelay>("fadeOutDelay"),
    optionalKey<&Properties::fadeLoop>("fadeLoop"),
    plain<&Properties::scaleStart>("scaleStart"),
    plain<&Properties::scaleVariation>("scaleVariation"),
    plain<&Properties::scaleInSpeed>("scaleInSpeed"),
    plain<&Properties::scaleOutSpeed>("scaleOutSpeed"),
    plain<&Properties::scaleOutDelay>("scaleOutDelay"),
    optionalKey<&Properties::scaleLoop>("scaleLoop"),
    plain<&Properties::scaleMax>("scaleMax"),
    plain<&Properties::bounceX>("bounceX"),
    plain<&Properties::bounceY>("bounceY"),
    plain<&Properties::bounciness>("bounciness"),
    plain<&Properties::killOutsideScreen>("killOutsideScreen"),
    {"drawArea", [](const Properties&) { return true; },
     [](Properties& properties, const ParticleValue& value) {
         const auto* edges = std::get_if<std::vector<double>>(&value);
         // All four edges come together; a partial area is refused. The key is open even while
         // drawArea is empty, so this can give a type its first area.
         if (!edges || edges->size() != 4)
             return false;
         properties.drawArea = DrawArea{(*edges)[0], (*edges)[1], (*edges)[2], (*edges)[3]};
         return true;
     }},
    plain<&Properties::lifeTime>("lifeTime"),
    numbered<&Properties::fxID, int>("fxID"),
};

} // namespace

// Must run after the properties change and before a pass relies on the rates. Running it again is
// harmless, because it derives everything from the properties. A rotationChange of 90 becomes
// 0.09, and a step of 16 milliseconds then turns a particle by 1.44.
void ParticleType::prepare()
{
    auto& given = properties;
    // Written back to the properties themselves, because a looping scale compares with scaleStart
    // and returns to it.
    if (given.scaleStart <= 0)
        given.scaleStart = kSmallestScale;
    // A speed of 0 stays exactly 0, which moveParticle reads as having no fade-out or scale-out
    // phase. The whole struct is replaced, so a colour rate from an earlier call does not linger.
    prepared = {.vs = given.velocityStart / kPerMillisecond,
                .vc = given.velocityChange / kPerMillisecond,
                .vv = given.velocityVariation / kPerMillisecond,
                .rc = given.rotationChange / kPerMillisecond,
                .fi = given.fadeInSpeed / kPerMillisecond,
                .fo = given.fadeOutSpeed / kPerMillisecond,
                .si = given.scaleInSpeed / kPerMillisecond,
                .so = given.scaleOutSpeed / kPerMillisecond,
                .we = given.weight / kPerMillisecond,
                .wv = given.weightVariation / kPerMillisecond};
    // A change of -51 becomes -0.051 a millisecond, which takes a component from 255 to 0 in 5000
    // milliseconds.
    if (given.colorChange) {
        const auto& change = *given.colorChange;
        prepared.cc =
            ParticleColor{change[0] / kPerMillisecond, change[1] / kPerMillisecond, change[2] / kPerMillisecond};
    }
}

SetPropertyResult setParticleProperty(ParticleTypeProperties& properties, std::string_view key,
                                      const ParticleValue& value)
{
    const auto* found =
        std::ranges::find_if(kPropertyKeys, [&](const PropertyKey& entry) { return entry.name == key; });
    // The order matters: the end of the table is ruled out before the entry is used, and write
    // comes last because it alone has an effect. A missing key, an empty optional and a value of
    // the wrong kind all give the same result.
    if (found == std::end(kPropertyKeys) || !found->holdsValue(properties) || !found->write(properties, value))
        return SetPropertyResult::unknown;
    return SetPropertyResult::set;
}

std::string_view kindOf(const ParticleValue& value)
{
    // Indexed by the position of the alternative in ParticleValue, so the two must keep the same
    // order and length. Both kinds of list are called a table.
    constexpr std::string_view kinds[] = {"number", "boolean", "string", "table", "table"};
    return kinds[value.index()];
}

} // namespace rk
