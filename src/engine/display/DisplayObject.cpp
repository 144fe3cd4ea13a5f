/*
 * Places an object in its parent and on the screen, and finds what lies under a point. Both rest
 * on transform(): contentTransform chains it up through the parents, while hitTest goes the other
 * way and inverts it to bring a point down into the object's own coordinates. Changes of order and
 * removal are passed to the parent, and focus to the stage.
 */
#include "engine/display/DisplayObject.hpp"

#include "engine/display/Stage.hpp"

namespace engine {
namespace {

// Only the mask's rectangle, centred on its own origin, is tested, not its picture.
bool letsThrough(const Mask& mask, Point local)
{
    const Transform placement = mask.transform();
    return placement.isInvertible() && Bounds::around({}, mask.size).contains(placement.inverse().apply(local));
}

} // namespace

void DisplayObject::setPosition(Point point)
{
    x = point.x;
    y = point.y;
}

void DisplayObject::setAnchor(Point anchor)
{
    anchorX = anchor.x;
    anchorY = anchor.y;
}

Size DisplayObject::size() const
{
    const Bounds box = localBounds().value_or(Bounds{});
    return {box.width(), box.height()};
}

Bounds DisplayObject::contentBounds() const
{
    // An object without a box gets the default Bounds carried to its place on the screen.
    const Transform toContent = contentTransform();
    return boundsThrough(toContent).value_or(toContent.apply(Bounds{}));
}

Transform DisplayObject::transform() const
{
    // The shift by the anchor applies first, so scale and rotation turn about it. With a box from
    // -50 to 50 and anchorX 0, the left edge moves to 0 and then lands on x.
    const Point anchor = anchorIn(localBounds().value_or(Bounds{}));
    return Transform::from(position(), rotation, xScale, yScale) * Transform{.tx = -anchor.x, .ty = -anchor.y};
}

Transform DisplayObject::contentTransform() const
{
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

Stage* DisplayObject::stage()
{
    // The cast gives null when the topmost object is not a Stage, as in a tree not yet attached.
    return dynamic_cast<Stage*>(parent_ ? &parent_->root() : this);
}

void DisplayObject::toFront()
{
    if (parent_)
        parent_->adopt(*this);
}

void DisplayObject::toBack()
{
    if (parent_)
        parent_->adopt(*this, 0);
}

void DisplayObject::removeSelf()
{
    // Guards against a second call, which would otherwise retire the object from its parent twice.
    if (hasEnded())
        return;
    endTree();
    if (parent_)
        parent_->retire(*this);
}

void DisplayObject::takeFocus(std::optional<TouchId> id)
{
    if (Stage* root = stage())
        root->touches.setFocus(*this, id);
}

void DisplayObject::releaseFocus(std::optional<TouchId> id)
{
    if (Stage* root = stage())
        root->touches.releaseFocus(*this, id);
}

bool DisplayObject::covers(Point local) const
{
    const auto box = localBounds();
    return box && box->contains(local);
}

Point DisplayObject::anchorIn(const Bounds& box) const
{
    return {box.xMin + anchorX * box.width(), box.yMin + anchorY * box.height()};
}

std::optional<Bounds> DisplayObject::boundsThrough(const Transform& toOuter) const
{
    const auto box = localBounds();
    return box ? std::optional(toOuter.apply(*box)) : std::nullopt;
}

void DisplayObject::hitTest(Point point, bool isShown, std::vector<DisplayObject*>& hits)
{
    if (!isVisible && !isHitTestable)
        return;
    // A scale of zero cannot be inverted, and an object so flattened takes no hits.
    const Transform toParent = transform();
    if (!toParent.isInvertible())
        return;
    const Point local = toParent.inverse().apply(point);
    // The mask is tested first and cuts off hits even for a hit-testable object. That flag does
    // override alpha 0, both its own and that of the groups around it.
    if (!mask || letsThrough(*mask, local))
        collectHits(local, isHitTestable || (isShown && alpha > 0), hits);
}

void DisplayObject::collectHits(Point local, bool isShown, std::vector<DisplayObject*>& hits)
{
    if (isShown && covers(local))
        hits.push_back(this);
}

} // namespace engine
