/*
 * Checks a group that keeps objects just for those of its elements that are near the screen. The
 * fixture makes elements whose callbacks write to `heard`, and manage() puts a group of them on
 * the stage, which builds the near ones at once. A test then sets the group's x or y and calls
 * onMoving(), since the move alone builds and removes nothing, and looks at `heard`, at the
 * children or at objectOf() with the element's index.
 */
#include "rkgamekit/display/streaming/RKGroupManager.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;

class RKGroupManagerTest : public test::LibraryTest {
protected:
    /// A square of 20 whose object is a rectangle; its builds and removals are written down with its name.
    rk::GroupElement square(std::string name, double x, double y, bool isForeground = false)
    {
        // x and y are the upper left corner, which is why the rectangle's anchor is set to 0, 0.
        // The callback gives it no position, as the group places what it gets. The name is
        // captured by value because the callbacks outlive this call.
        return {.x = x,
                .y = y,
                .width = 20,
                .height = 20,
                .isForeground = isForeground,
                .create =
                    [this, name](const rk::GroupElement&) {
                        heard.push_back("create " + name);
                        auto made = std::make_unique<engine::Rect>(engine::Size{20, 20});
                        made->setAnchor({0, 0});
                        return made;
                    },
                .destroy =
                    [this, name](engine::DisplayObject& object) {
                        heard.push_back("destroy " + name);
                        // An element with its own destroy callback removes its object there; the
                        // group does so itself where the callback is null.
                        object.removeSelf();
                    }};
    }

    // The elements are built during construction, so an element that cannot be built makes this
    // call throw. The stage owns the group that is returned.
    rk::RKGroupManager& manage(std::vector<rk::GroupElement> elements)
    {
        return stage().insert(std::make_unique<rk::RKGroupManager>(lib().screen, rk::GroupManagerParams{elements}));
    }

    const rk::RKScreenDimensions& screen() { return lib().screen; }

    std::vector<std::string> heard;
};

TEST_F(RKGroupManagerTest, AnElementHasAnObjectWithinAHundredUnitsOfTheScreenOnEverySide)
{
    const rk::RKScreenDimensions& edges = screen();
    struct Row {
        double x;
        double y;
        bool isBuilt;
    };
    // The nearest edge counts. On the right and below that is x or y itself, so 100 is in and 101
    // is out. On the left and above the square's size of 20 comes in between: at screenLeft - 120
    // its right edge is at -100 and in, at -121 it is out. The last row is for the move further
    // down.
    const Row rows[] = {
        {edges.screenRight + 100, 0, true},  {edges.screenRight + 101, 0, false},  {edges.screenLeft - 120, 0, true},
        {edges.screenLeft - 121, 0, false},  {0, edges.screenTop - 120, true},     {0, edges.screenTop - 121, false},
        {0, edges.screenBottom + 100, true}, {0, edges.screenBottom + 101, false}, {edges.screenRight + 150, 0, false},
    };
    std::vector<rk::GroupElement> elements;
    for (const Row& row : rows)
        elements.push_back(square("", row.x, row.y));

    rk::RKGroupManager& group = manage(elements);

    for (std::size_t element = 0; element < std::size(rows); ++element) {
        EXPECT_EQ(group.objectOf(element) != nullptr, rows[element].isBuilt) << element;
        EXPECT_EQ(group.isOutOfScreen(group.elements()[element]), !rows[element].isBuilt) << element;
    }
    // The object stands at the element's x in the coordinates of the group, although create gave
    // it no position.
    EXPECT_EQ(group.objectOf(0)->position(), (engine::Point{edges.screenRight + 100, 0}));

    // Row 8 comes from 150 to 90 units outside the right edge and is built. Row 2 had its right
    // edge 100 units outside the left one, goes to 160 and loses its object.
    group.x = -60;
    EXPECT_TRUE(group.onMoving());
    ASSERT_NE(group.objectOf(8), nullptr) << "150 units out, and then 60 units nearer";
    EXPECT_EQ(group.objectOf(8)->contentBounds().xMin, edges.screenRight + 90);
    EXPECT_EQ(group.objectOf(2), nullptr) << "the left one went further out";
}

TEST_F(RKGroupManagerTest, AnElementThatLeavesAndComesBackIsBuiltAgain)
{
    rk::RKGroupManager& group = manage({square("near", 0, 0), square("far", 1000, 0)});
    EXPECT_THAT(heard, ElementsAre("create near"));

    // The repeated -1000 shows that a call without a change of place builds and removes nothing.
    for (const double x : {-1000, -1000, 0}) {
        group.x = x;
        group.onMoving();
    }

    // The elements are gone through in their order, whether an object has to be built or removed:
    // at -1000 "near" goes before "far" comes, and back at 0 "near" comes before "far" goes.
    EXPECT_THAT(heard, ElementsAre("create near", "destroy near", "create far", "create near", "destroy far"));
    EXPECT_EQ(group.numChildren(), 2u) << "one square and the bounds";
}

TEST_F(RKGroupManagerTest, WithoutItsOwnDestroyAnElementsObjectIsRemovedByTheGroup)
{
    rk::GroupElement plain = square("plain", 0, 0);
    plain.destroy = nullptr;
    rk::RKGroupManager& group = manage({plain});
    // A weak reference does not keep the object alive, so its being empty later proves that the
    // object was destroyed and not just forgotten by the group.
    const engine::Weak<engine::DisplayObject> built = group.objectOf(0);

    group.y = 2000;
    group.onMoving();

    EXPECT_FALSE(built);
    EXPECT_EQ(group.objectOf(0), nullptr);
}

TEST_F(RKGroupManagerTest, AForegroundObjectStandsInFrontOfThoseBeforeItAndABackgroundOneBehindAll)
{
    rk::RKGroupManager& group =
        manage({square("back", 100, 0), square("front", 500, 0, true), square("behind", 600, 0, false)});
    // At first "back" alone is near enough. The shift brings "front" to 300 and "behind" to 400,
    // and both are built after it.
    group.x = -200;
    group.onMoving();

    std::vector<const engine::DisplayObject*> order;
    for (const auto& child : group.children())
        order.push_back(child.get());
    // Children are listed from back to front. The wildcard is the invisible child that gives the
    // group its bounds; a background object goes below everything and a foreground one above it.
    EXPECT_THAT(order, ElementsAre(group.objectOf(2), group.objectOf(0), testing::_, group.objectOf(1)));
}

TEST_F(RKGroupManagerTest, TheGroupIsAsLargeAsTheWholeArrangementWhateverIsBuilt)
{
    rk::RKGroupManager& group = manage({square("a", -30, 10), square("b", 2000, 1500), square("c", 5, -40)});

    // The extent runs from the smallest corner to the largest far edge: -30 to 2000 + 20 is 2050
    // and -40 to 1500 + 20 is 1560. "b" counts although it is too far away to have an object.
    EXPECT_EQ(group.getWidth(), 2050);
    EXPECT_EQ(group.getHeight(), 1560);
    EXPECT_EQ(group.contentBounds(), (engine::Bounds{-30, -40, 2020, 1520}));
    EXPECT_EQ(group.objectOf(1), nullptr);
    EXPECT_TRUE(group.objectsAt({1000, 700}).empty()) << "the invisible area takes no touch";
}

TEST_F(RKGroupManagerTest, InitializingAgainBuildsEachObjectOnce)
{
    rk::RKGroupManager& group = manage({square("a", 0, 0), square("b", 30, 0)});

    group.initialize();

    // The first two entries come from the construction. Initializing again removes all the old
    // objects before it builds new ones, and the bounds are not doubled either: two squares and
    // one area make 3 children.
    EXPECT_THAT(heard, ElementsAre("create a", "create b", "destroy a", "destroy b", "create a", "create b"));
    EXPECT_EQ(group.numChildren(), 3u);
    EXPECT_EQ(group.getWidth(), 50);
}

TEST_F(RKGroupManagerTest, AnElementThatBuildsNothingIsAProgrammingError)
{
    rk::GroupElement empty = square("empty", 0, 0);
    empty.create = [](const rk::GroupElement&) { return std::unique_ptr<engine::DisplayObject>(); };

    // A callback that returns null and a missing callback are both refused, but not before the
    // object is needed. The element at 5000 has no callback and passes, because nobody asks it for
    // an object.
    EXPECT_THROW(manage({empty}), engine::Error);
    EXPECT_THROW(manage({{.width = 10, .height = 10}}), engine::Error);
    EXPECT_NO_THROW(manage({{.x = 5000, .width = 10, .height = 10}})) << "nothing is built out of sight";
}

} // namespace
