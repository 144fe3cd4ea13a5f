// Placing by reference points, as the first versions of the library did: setting an object's reference point leaves
// it where it is on the screen and makes its x and y name that point of its bounds from then on.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/core/sheets/ReferencePoint.hpp"

namespace rk {

/// Moves the anchor to the point and shifts x and y to match, so that nothing moves. A group's anchor then counts
/// on the box around its children.
void setReferencePoint(engine::DisplayObject& object, ReferencePoint point);

/// Sets the reference point, then the position, as every constructor of the first versions does.
void placeByReferencePoint(engine::DisplayObject& object, ReferencePoint point, engine::Point position);

} // namespace rk
