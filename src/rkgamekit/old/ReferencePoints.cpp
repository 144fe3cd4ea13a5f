#include "rkgamekit/old/ReferencePoints.hpp"

#include "engine/display/Group.hpp"

namespace rk {

void setReferencePoint(engine::DisplayObject& object, ReferencePoint point)
{
    // The first versions turn nothing, so the box on the screen is the object's own box, scaled.
    const engine::Point anchor = convertReferencePointConstantsToAnchor(point);
    const engine::Bounds box = object.contentBounds();
    engine::Point target{box.xMin + anchor.x * box.width(), box.yMin + anchor.y * box.height()};
    if (const engine::Group* parent = object.parent())
        target = parent->contentToLocal(target);

    if (auto* group = dynamic_cast<engine::Group*>(&object))
        group->anchorChildren = true;
    object.setAnchor(anchor);
    object.setPosition(target);
}

void placeByReferencePoint(engine::DisplayObject& object, ReferencePoint point, engine::Point position)
{
    setReferencePoint(object, point);
    object.setPosition(position);
}

} // namespace rk
