// What gloops differ in, and the goal that says which of them are the right ones to tap.
#pragma once

#include "engine/base/Color.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class GoalKind { color, shape, colorOrShape, colorAndShape };
enum class GloopColor { red, orange, yellow, green, cyan, blue, purple, pink };
enum class GloopShape { tri, qua, pen, hex };

// The names that level tables, frames and skins go by, in the order of the enumerators.
inline constexpr std::array<std::string_view, 4> kGoalKindNames{"Color", "Shape", "ColorOrShape", "ColorAndShape"};
inline constexpr std::array<std::string_view, 8> kGloopColorNames{"red",  "orange", "yellow", "green",
                                                                  "cyan", "blue",   "purple", "pink"};
inline constexpr std::array<std::string_view, 4> kGloopShapeNames{"tri", "qua", "pen", "hex"};

constexpr std::string_view nameOf(GoalKind kind)
{
    return kGoalKindNames[static_cast<int>(kind)];
}

constexpr std::string_view nameOf(GloopColor color)
{
    return kGloopColorNames[static_cast<int>(color)];
}

constexpr std::string_view nameOf(GloopShape shape)
{
    return kGloopShapeNames[static_cast<int>(shape)];
}

/// The tint of a goal's picture.
constexpr engine::Color rgbOf(GloopColor color)
{
    using engine::Color;
    switch (color) {
    case GloopColor::red: return Color::fromBytes(255, 30, 0);
    case GloopColor::orange: return Color::fromBytes(255, 145, 0);
    case GloopColor::yellow: return Color::fromBytes(255, 245, 40);
    case GloopColor::green: return Color::fromBytes(35, 230, 0);
    case GloopColor::cyan: return Color::fromBytes(0, 255, 242);
    case GloopColor::blue: return Color::fromBytes(50, 153, 255);
    case GloopColor::purple: return Color::fromBytes(175, 80, 255);
    case GloopColor::pink: break;
    }
    return Color::fromBytes(255, 35, 200);
}

constexpr bool usesColor(GoalKind kind)
{
    return kind != GoalKind::shape;
}

constexpr bool usesShape(GoalKind kind)
{
    return kind != GoalKind::color;
}

struct Goal {
    GoalKind kind = GoalKind::color;
    /// Each is absent in a goal whose kind does not use it.
    std::optional<GloopColor> color;
    std::optional<GloopShape> shape;

    /// Whether a gloop of that colour and shape is a right one.
    constexpr bool fits(GloopColor gloopColor, GloopShape gloopShape) const
    {
        const bool hasColor = usesColor(kind) && color == gloopColor;
        const bool hasShape = usesShape(kind) && shape == gloopShape;
        return kind == GoalKind::colorAndShape ? hasColor && hasShape : hasColor || hasShape;
    }

    friend constexpr bool operator==(const Goal&, const Goal&) = default;
};

} // namespace game
