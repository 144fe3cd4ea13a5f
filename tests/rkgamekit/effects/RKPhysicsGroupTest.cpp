/*
 * Checks that RKPhysicsGroup keeps its own x and y at 0 and hands each change of position on to
 * its direct children.
 */
#include "rkgamekit/effects/RKPhysicsGroup.hpp"

#include "engine/display/Rect.hpp"

#include <gtest/gtest.h>

namespace rk {
namespace {

TEST(RKPhysicsGroupTest, MovingTheGroupMovesItsChildrenByTheChangeAndLeavesItsFrame)
{
    auto group = RKPhysicsGroup::newGroup();
    auto& first = group->add<engine::Rect>(engine::Size{4, 4}, engine::Point{10, 0});
    auto& second = group->add<engine::Rect>(engine::Size{4, 4}, engine::Point{50, 0});
    auto& nested = group->add<engine::Group>();
    auto& grandchild = nested.add<engine::Rect>(engine::Size{4, 4}, engine::Point{5, 5});

    group->setX(100);
    EXPECT_EQ(first.x, 110);
    EXPECT_EQ(second.x, 150);
    // The change is 60 - 100 = -40, so the children go from 110 to 70 and from 150 to 110.
    group->setX(60);
    EXPECT_EQ(first.x, 70);
    EXPECT_EQ(second.x, 110);
    EXPECT_EQ(group->x, 0);
    EXPECT_EQ(group->getX(), 60);
    EXPECT_EQ(grandchild.x, 5);
    EXPECT_EQ(nested.x, 60);

    auto& late = group->add<engine::Rect>(engine::Size{4, 4}, engine::Point{1, 2});
    // Setting the same position again is a change of 0, so the late child does not catch up on the
    // 60.
    group->setX(60);
    EXPECT_EQ(late.x, 1);
    group->setY(-5);
    EXPECT_EQ(late.y, -3);
    EXPECT_EQ(group->getY(), -5);
    EXPECT_EQ(group->y, 0);
}

} // namespace
} // namespace rk
