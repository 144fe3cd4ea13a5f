// A colour of the older display kit, with components from 0 to 255; the default is opaque white.
#pragma once

#include "engine/base/Color.hpp"

namespace rk {

struct ByteColor {
    double r = 255;
    double g = 255;
    double b = 255;
    double a = 255;

    constexpr engine::Color fill() const { return engine::Color::fromBytes(r, g, b, a); }

    /// What a text of this colour is embossed with: a bright one gets a strong shadow and a faint highlight.
    constexpr engine::Color shadow() const { return engine::Color::fromBytes(0, 0, 0, isBright() ? 128 : 20); }
    constexpr engine::Color highlight() const { return engine::Color::fromBytes(255, 255, 255, isBright() ? 20 : 140); }
    constexpr bool isBright() const { return (r + g + b) / 3 > 127; }
};

} // namespace rk
