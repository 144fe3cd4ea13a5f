// A colour with components from 0 to 1; the default is opaque white.
#pragma once

namespace engine {

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From components that run from 0 to 255.
    static constexpr Color fromBytes(double red, double green, double blue, double alpha = 255)
    {
        return {red / 255, green / 255, blue / 255, alpha / 255};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// `from` at 0, `to` at 1.
constexpr Color mix(const Color& from, const Color& to, double amount)
{
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount,
            from.a + (to.a - from.a) * amount};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
