/*
 * Checks the geometry of groups and their children, the order of children, the removal of a tree
 * and the visible area of a viewport. Boxes are compared in content coordinates through the IsBox
 * matcher, and the expected numbers follow from the positions, scales and anchors set just above
 * them.
 */
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using GroupTest = test::EngineTest;

// Matches when the four differences add up to less than 1e-9, which leaves room for rounding in
// the rotation.
MATCHER_P4(IsBox, xMin, yMin, xMax, yMax, "")
{
    return std::abs(arg.xMin - xMin) + std::abs(arg.yMin - yMin) + std::abs(arg.xMax - xMax) +
               std::abs(arg.yMax - yMax) <
           1e-9;
}

TEST_F(GroupTest, AnObjectScalesAndTurnsAboutItsAnchor)
{
    auto& group = stage().add<Group>();
    group.setPosition({100, 100});
    group.setScale(2);
    auto& rect = group.add<Rect>(Size{40, 10});
    rect.setAnchor({0, 0});
    rect.rotation = 90;

    // Turned by 90 degrees about its top left corner, the 40 by 10 box spans x -10 to 0 and y 0 to
    // 40. Doubled and moved by 100, that gives 80 to 100 and 100 to 180.
    EXPECT_THAT(rect.contentBounds(), IsBox(80, 100, 100, 180));
    // Local coordinates start at the middle of the rect, not at its anchor, so the origin lands
    // halfway down the box.
    EXPECT_NEAR(rect.localToContent({}).y, 140, 1e-9);
    EXPECT_NEAR(rect.contentToLocal({100, 100}).x, -20, 1e-9);
}

TEST_F(GroupTest, AGroupUsesItsAnchorOnlyWhenItAnchorsItsChildren)
{
    auto& group = stage().add<Group>();
    group.add<Rect>(Size{10, 10}, Point{5, 5});
    group.add<Rect>(Size{10, 10}, Point{35, 5}).isVisible = false;
    group.add<Group>().x = 500;
    // The hidden rect still counts and takes the box to 40, while the empty group at 500 adds
    // nothing.
    EXPECT_THAT(group.contentBounds(), IsBox(0, 0, 40, 10));

    group.anchorChildren = true;
    EXPECT_THAT(group.contentBounds(), IsBox(-20, -5, 20, 5));

    // The content is 40 wide, so a width of 100 stretches it 2.5 times about the anchor.
    group.setWidth(100);
    EXPECT_EQ(group.width(), 100);
    EXPECT_THAT(group.contentBounds(), IsBox(-50, -5, 50, 5));
}

TEST_F(GroupTest, ChildrenKeepTheirPlacesAndMoveBetweenGroups)
{
    auto& a = stage().add<Group>();
    auto& b = stage().add<Group>();
    auto& c = stage().insert(std::make_unique<Group>(), 1);
    a.toFront();
    b.toBack();
    // The order goes from a, c, b over c, b, a to b, c, a; index 0 is the back.
    EXPECT_THAT((std::vector{&stage().child(0), &stage().child(1), &stage().child(2)}),
                testing::ElementsAre(&b, &c, &a));

    a.adopt(b);
    EXPECT_EQ(b.parent(), &a);
    // The group a already holds b, so this would close a circle.
    EXPECT_THROW(b.adopt(a), std::runtime_error);
}

TEST_F(GroupTest, ARemovedTreeEndsAtOnceAndIsFinalizedAfterTheFrame)
{
    auto& group = stage().add<Group>();
    auto& rect = group.add<Rect>(Size{10, 10});
    const Weak weak(rect);
    int finalized = 0;
    const Subscription listener = rect.finalize.subscribe([&] { ++finalized; });
    rect.touch.connect(rect, [&](const TouchEvent&) {
        group.removeSelf();
        // A second removal must do nothing, and the rect must stay readable until its own listener
        // has returned.
        group.removeSelf();
        return rect.x == 0; // Still there to be read.
    });

    touch(TouchPhase::began, {0, 0});
    EXPECT_FALSE(weak);
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(finalized, 0);

    host().step();
    EXPECT_EQ(finalized, 1);
    EXPECT_FALSE(listener);
}

TEST(ViewportTest, ShowsAsMuchAroundTheContentAsTheArtCovers)
{
    EXPECT_THAT(Viewport({}, {640, 960}).visible, IsBox(0, 0, 320, 480));
    EXPECT_THAT(Viewport({}, {768, 1024}).visible, IsBox(-20, 0, 340, 480));
    // Filling the screen would show about 711 units of height, but the view ends 44 units beyond
    // the content on either side. Across, the limit is 32, as the next case shows.
    EXPECT_THAT(Viewport({}, {1080, 2400}).visible, IsBox(0, -44, 320, 524));
    EXPECT_THAT(Viewport({}, {1920, 1080}).visible, IsBox(-32, 0, 352, 480));
}

} // namespace
} // namespace engine
