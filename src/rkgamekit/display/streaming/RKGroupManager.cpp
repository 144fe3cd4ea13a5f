/*
 * Compares each element's place on the screen with whether it has an object, then builds or
 * destroys to match. The references in objects_ stand in the same order as elements_, and
 * initialize gives both the same length, which onMoving and destroy rely on.
 */
#include "rkgamekit/display/streaming/RKGroupManager.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <utility>

namespace rk {

RKGroupManager::RKGroupManager(const RKScreenDimensions& screen, GroupManagerParams params)
    : screen_(screen), elements_(std::move(params.elements))
{
    initialize();
}

bool RKGroupManager::isOutOfScreen(const GroupElement& element) const
{
    const engine::Point origin = localToContent({});
    const double left = element.x + origin.x;
    const double top = element.y + origin.y;
    // The size counts on the left and top, because x and y are the near edges: with screenLeft at
    // 0, an element 50 wide is out once its left edge passes -150, its right edge then being at
    // -100.
    return left > screen_.screenRight + kScreenMargin || left < screen_.screenLeft - element.width - kScreenMargin ||
           top < screen_.screenTop - element.height - kScreenMargin || top > screen_.screenBottom + kScreenMargin;
}

void RKGroupManager::initialize()
{
    // The old objects go first, while their references are still there to find them by; assign
    // then drops them all.
    for (std::size_t element = 0; element < objects_.size(); ++element)
        destroy(element);
    if (boundsArea_)
        boundsArea_->removeSelf();

    objects_.assign(elements_.size(), {});
    std::optional<engine::Bounds> box;
    for (std::size_t element = 0; element < elements_.size(); ++element) {
        const GroupElement& placed = elements_[element];
        const engine::Bounds covered{placed.x, placed.y, placed.x + placed.width, placed.y + placed.height};
        box = box ? box->united(covered) : covered;
        if (!isOutOfScreen(placed))
            build(element);
    }

    // An invisible area over the whole arrangement gives the group its full size, whatever is built of it.
    bounds_ = box.value_or(engine::Bounds{});
    auto& area = add<engine::Rect>(engine::Size{bounds_.width(), bounds_.height()});
    area.setAnchor({0, 0});
    area.setPosition({bounds_.xMin, bounds_.yMin});
    area.isVisible = false;
    boundsArea_ = area;
}

bool RKGroupManager::onMoving(const MapMovingParams& /*move*/)
{
    for (std::size_t element = 0; element < elements_.size(); ++element) {
        const bool isOut = isOutOfScreen(elements_[element]);
        // An object that has gone by other means reads as null, so its element is built again
        // while in sight.
        if (objects_[element] && isOut)
            destroy(element);
        else if (!objects_[element] && !isOut)
            build(element);
    }
    return true;
}

engine::DisplayObject* RKGroupManager::objectOf(std::size_t element) const
{
    return element < objects_.size() ? objects_[element].get() : nullptr;
}

void RKGroupManager::build(std::size_t element)
{
    const GroupElement& placed = elements_[element];
    if (!placed.create)
        throw engine::Error("ERROR : RKGroupManager : initialize - an element has no create");
    std::unique_ptr<engine::DisplayObject> made = placed.create(placed);
    if (!made)
        throw engine::Error("ERROR : RKGroupManager : initialize - an element's create gave no object");

    engine::DisplayObject& object = insert(std::move(made));
    // The order of building decides the order among background objects: the last one built lies
    // hindmost.
    if (placed.isForeground)
        object.toFront();
    else
        object.toBack();
    objects_[element] = object;
    object.setPosition({placed.x, placed.y});
}

void RKGroupManager::destroy(std::size_t element)
{
    engine::DisplayObject* object = objects_[element].get();
    // The reference is cleared before the callback, so the element counts as unbuilt even while
    // its old object takes time to leave.
    objects_[element].reset();
    if (!object)
        return;
    if (const auto& remove = elements_[element].destroy)
        remove(*object);
    else
        object->removeSelf();
}

} // namespace rk
