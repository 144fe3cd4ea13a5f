#include "engine/display/Group.hpp"

#include "engine/base/Error.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace engine {
namespace {

/// What painting reads of an object lies in its first lines: its transform and alpha, then a shape's size and fill,
/// and a picture's texture and region.
constexpr std::size_t kPaintedBytes = 512;

} // namespace

void Group::adopt(DisplayObject& object, std::size_t place)
{
    if (object.hasEnded())
        return;
    if (!object.parent_)
        throw Error("ERROR : Group : adopt - the object has no parent to take it from");
    for (const Group* ancestor = this; ancestor; ancestor = ancestor->parent_)
        if (ancestor == &object)
            throw Error("ERROR : Group : adopt - a group cannot hold itself");
    attach(object.parent_->detach(object), place);
}

void Group::removeChildren()
{
    while (!children_.empty()) {
        children_.back()->endTree();
        retire(*children_.back());
    }
}

std::vector<DisplayObject*> Group::objectsAt(Point local)
{
    std::vector<DisplayObject*> hits;
    collectHits(local, true, hits);
    return hits;
}

Size Group::size() const
{
    const Size natural = DisplayObject::size();
    return {natural.width * stretch_.x, natural.height * stretch_.y};
}

void Group::setWidth(double width)
{
    if (const double natural = DisplayObject::size().width; natural > 0)
        stretch_.x = width / natural;
}

void Group::setHeight(double height)
{
    if (const double natural = DisplayObject::size().height; natural > 0)
        stretch_.y = height / natural;
}

Transform Group::transform() const
{
    const Transform placement = Transform::from(position(), rotation, xScale * stretch_.x, yScale * stretch_.y);
    if (!anchorChildren)
        return placement;
    const Point anchor = anchorIn(localBounds().value_or(Bounds{}));
    return placement * Transform{.tx = -anchor.x, .ty = -anchor.y};
}

void Group::paint(Painter& painter) const
{
    // A frame is painted after its update and the last frame's present, which leave little of the tree cached. Memory
    // asked for ahead arrives while this child is painted, instead of one line at a time: the child two places on,
    // which is read by the time that it is next, and the first child of the next one, whose place is known by then.
    const std::size_t count = children_.size();
    if (count > 1)
        prefetch(children_[1].get(), kPaintedBytes);
    for (std::size_t place = 0; place < count; ++place) {
        if (place + 2 < count)
            prefetch(children_[place + 2].get(), kPaintedBytes);
        if (place + 1 < count)
            children_[place + 1]->prefetchChildren();
        painter.paintChild(*children_[place]);
    }
}

void Group::prefetchChildren() const
{
    if (!children_.empty())
        prefetch(children_.front().get(), kPaintedBytes);
}

void Group::freeRemoved()
{
    // A finalize listener may remove more.
    while (!removed_.empty())
        for (const auto& object : std::exchange(removed_, {}))
            object->finalizeTree();
}

std::optional<Bounds> Group::boundsThrough(const Transform& toOuter) const
{
    std::optional<Bounds> all;
    for (const auto& child : children_)
        if (const auto box = child->boundsThrough(toOuter * child->transform()))
            all = all ? all->united(*box) : *box;
    return all;
}

void Group::collectHits(Point local, bool isShown, std::vector<DisplayObject*>& hits)
{
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        (*child)->hitTest(local, isShown, hits);
}

void Group::endTree()
{
    endLifetime();
    for (const auto& child : children_)
        child->endTree();
}

void Group::finalizeTree()
{
    // By place, since a listener may add children.
    for (std::size_t place = 0; place < children_.size(); ++place)
        children_[place]->finalizeTree();
    DisplayObject::finalizeTree();
}

Group& Group::root()
{
    return parent_ ? parent_->root() : *this;
}

void Group::attach(std::unique_ptr<DisplayObject> child, std::size_t place)
{
    if (!child)
        throw Error("ERROR : Group : insert - there is no object to insert");
    if (hasEnded())
        child->endTree();

    // A tree that was built off the stage brings along what was removed from it meanwhile.
    if (auto* group = dynamic_cast<Group*>(child.get()); group && !group->removed_.empty())
        std::ranges::move(std::exchange(group->removed_, {}), std::back_inserter(root().removed_));

    child->parent_ = this;
    children_.insert(children_.begin() + std::min(place, children_.size()), std::move(child));
}

std::unique_ptr<DisplayObject> Group::detach(DisplayObject& child)
{
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    childLeaves(child);
    auto detached = std::move(*place);
    children_.erase(place);
    detached->parent_ = nullptr;
    return detached;
}

void Group::retire(DisplayObject& child)
{
    root().removed_.push_back(detach(child));
}

} // namespace engine
