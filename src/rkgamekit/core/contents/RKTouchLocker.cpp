/*
 * Builds hidden rectangles that consume touch events, sized after a group's children or after the
 * screen. The lock functions add a GroupLock, a private subtype by which unlockTouch tells a
 * group's own lock from lockers that a caller has placed.
 */
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

#include <cmath>

namespace rk {
namespace {

/// The locker that counts as its parent's lock.
class GroupLock final : public RKTouchLocker {
public:
    using RKTouchLocker::RKTouchLocker;
};

double rounded(double coordinate)
{
    // Rounds to the nearest whole number, halves upward: 2.5 gives floor(3.00001) = 3. The extra
    // 0.00001 also lifts a value such as 2.499999, which falls just short of a half.
    return std::floor(coordinate + 0.50001);
}

engine::Bounds ownArea(const engine::Group& group)
{
    const engine::Bounds onScreen = group.contentBounds();
    const engine::Point corner = group.contentToLocal({onScreen.xMin, onScreen.yMin});
    return {corner.x, corner.y, corner.x + onScreen.width(), corner.y + onScreen.height()};
}

} // namespace

RKTouchLocker::RKTouchLocker(const engine::Bounds& area, double margin)
    : Rect({area.width() + 2 * margin, area.height() + 2 * margin},
           {rounded(area.xMin) + area.width() / 2, rounded(area.yMin) + area.height() / 2})
{
    isVisible = false;
    isHitTestable = true;
    touch.connect(*this, [](const engine::TouchEvent&) { return true; });
    tap.connect(*this, [](const engine::TapEvent&) { return true; });
    pinch.connect(*this, [](const engine::PinchEvent&) { return true; });
}

void lockLocalTouch(engine::Group& group, double margin)
{
    // The old lock goes before ownArea measures the group, so that its margin cannot count towards
    // the new area.
    unlockTouch(group);
    group.add<GroupLock>(ownArea(group), margin);
}

void lockGlobalTouch(engine::Group& group, const RKScreenDimensions& screen, double margin)
{
    unlockTouch(group);
    group.add<GroupLock>(screen.bounds(), margin);
}

void unlockTouch(engine::Group& group)
{
    // Returns right after the removal, because that changes the list being walked.
    for (const auto& child : group.children())
        if (dynamic_cast<GroupLock*>(child.get()))
            return child->removeSelf();
}

std::unique_ptr<RKTouchLocker> newLocalLocker(const engine::Group& group, double margin)
{
    return std::make_unique<RKTouchLocker>(ownArea(group), margin);
}

std::unique_ptr<RKTouchLocker> newGlobalLocker(const RKScreenDimensions& screen, double margin)
{
    return std::make_unique<RKTouchLocker>(screen.bounds(), margin);
}

} // namespace rk
