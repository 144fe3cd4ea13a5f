// The older way to name an anchor.
#pragma once

#include "engine/base/Geometry.hpp"

#include <array>
#include <cstddef>

namespace rk {

enum class ReferencePoint {
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    center,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight
};

/// In the order of the enumerators.
inline constexpr std::array<engine::Point, 9> anchorForReferencePoint{
    {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}}};

constexpr engine::Point convertReferencePointConstantsToAnchor(ReferencePoint point)
{
    return anchorForReferencePoint.at(static_cast<std::size_t>(point));
}

/// Kept for older callers: it takes anything and does nothing.
constexpr void convertReferenceToAnchor(const auto&...) {}

} // namespace rk
