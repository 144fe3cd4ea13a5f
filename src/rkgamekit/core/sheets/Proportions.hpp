// The scale that brings one size to another without changing its shape.
#pragma once

#include "engine/base/Geometry.hpp"

#include <algorithm>

namespace rk {

/// Makes `inner` fit inside `outer`.
constexpr double fitProportion(engine::Size outer, engine::Size inner)
{
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

/// Makes `inner` cover `outer`.
constexpr double fillProportion(engine::Size outer, engine::Size inner)
{
    return std::max(outer.width / inner.width, outer.height / inner.height);
}

} // namespace rk
