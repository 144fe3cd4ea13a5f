/*
 * Turns easing names into curves and into their mirrors through one constant table. The
 * enumerator's value is the row's index, so text is looked up by a search and an enumerator by
 * direct indexing. The table and the enumeration therefore have to change together, row for row.
 */
#include "rkgamekit/core/tweens/ImprovedEasingName.hpp"

#include <algorithm>
#include <array>

namespace rk {
namespace {

namespace easing = engine::easing;
using enum ImprovedEasingName;

// `mirror` pairs each "in" with its "out"; `linear` and the "inOut" curves are their own mirrors.
struct Row {
    std::string_view name;
    const easing::Curve* curve;
    ImprovedEasingName mirror;
};

// In the order of the enumeration.
constexpr auto kEasings = std::to_array<Row>({
    {"linear", &easing::linear, linear},
    {"inQuad", &easing::inQuad, outQuad},
    {"outQuad", &easing::outQuad, inQuad},
    {"inOutQuad", &easing::inOutQuad, inOutQuad},
    {"inCubic", &easing::inCubic, outCubic},
    {"outCubic", &easing::outCubic, inCubic},
    {"inOutCubic", &easing::inOutCubic, inOutCubic},
    {"inQuart", &easing::inQuart, outQuart},
    {"outQuart", &easing::outQuart, inQuart},
    {"inOutQuart", &easing::inOutQuart, inOutQuart},
    {"inQuint", &easing::inQuint, outQuint},
    {"outQuint", &easing::outQuint, inQuint},
    {"inOutQuint", &easing::inOutQuint, inOutQuint},
    {"inExpo", &easing::inExpo, outExpo},
    {"outExpo", &easing::outExpo, inExpo},
    {"inOutExpo", &easing::inOutExpo, inOutExpo},
    {"inSine", &easing::inSine, outSine},
    {"outSine", &easing::outSine, inSine},
    {"inOutSine", &easing::inOutSine, inOutSine},
    {"inCirc", &easing::inCirc, outCirc},
    {"outCirc", &easing::outCirc, inCirc},
    {"inOutCirc", &easing::inOutCirc, inOutCirc},
    {"inElastic", &easing::inElastic, outElastic},
    {"outElastic", &easing::outElastic, inElastic},
    {"inOutElastic", &easing::inOutElastic, inOutElastic},
    {"inBack", &easing::inBack, outBack},
    {"outBack", &easing::outBack, inBack},
    {"inOutBack", &easing::inOutBack, inOutBack},
    {"inBounce", &easing::inBounce, outBounce},
    {"outBounce", &easing::outBounce, inBounce},
    {"inOutBounce", &easing::inOutBounce, inOutBounce},
});
// Checks the number of rows, not their order: `inOutBounce` is 30, so 31 rows are needed. Two
// swapped rows would still compile.
static_assert(kEasings.size() == static_cast<std::size_t>(inOutBounce) + 1);

// There is no range check, so the value has to be a declared enumerator.
const Row& rowOf(ImprovedEasingName name)
{
    return kEasings[static_cast<std::size_t>(name)];
}

} // namespace

ImprovedEasingName easingNamed(std::string_view name)
{
    const auto row = std::ranges::find(kEasings, name, &Row::name);
    // The row's position becomes the enumerator: "outQuad" is found at index 2, which is
    // `outQuad`. The match is exact, so "OutQuad" gives `linear`.
    return row == kEasings.end() ? linear : static_cast<ImprovedEasingName>(row - kEasings.begin());
}

const easing::Curve& curveOf(ImprovedEasingName name)
{
    return *rowOf(name).curve;
}

ImprovedEasingName mirrorOf(ImprovedEasingName name)
{
    return rowOf(name).mirror;
}

} // namespace rk
