/*
 * Checks the grid that fills the screen with repeated cells, and the parallax whose layers are
 * such grids moving at different rates. In the grid tests the group is moved by hand and update()
 * then adds and drops cells; the parallax does this for its layers when it is moved or drifts.
 * Cells are numbered from 1 and stand at their centres, so with a width of 100 column 1 is at x
 * 50. The test screen is 320 by 480.
 */
#include "rkgamekit/display/streaming/RKParallax.hpp"

#include "engine/base/Error.hpp"
#include "support/PictureResourcesTest.hpp"

#include <fmt/format.h>

namespace {

using engine::Point;
using testing::ElementsAre;

// The default size is that of the test screen, so one such cell covers it exactly.
rk::GridCellImage tile(double width = 320, double height = 480)
{
    return {.image = rk::ImageDescriptor{.name = "tile.png", .width = width, .height = height}};
}

class TileTest : public test::PictureResourcesTest {
protected:
    TileTest() { addPicture("tile.png", 1); }
};

class RKGridControllerTest : public TileTest {
protected:
    rk::RKGridController& newGrid(rk::GridOptions options)
    {
        // The first cells are built during construction, so a listener has to be connected to the
        // group before this call. An earlier grid is destroyed first, and if the constructor
        // throws, `grid` is left empty.
        return grid.emplace(engine(), lib().screen, lib().style, group, std::move(options));
    }

    // The second update() lets the grid go once more over what the first one changed, so that the
    // checks see a settled state.
    void moveTo(Point position)
    {
        group.setPosition(position);
        grid->update();
        grid->update();
    }

    std::vector<double> columnsShown() const
    {
        std::vector<double> xs;
        // The columns are worked out from where the items stand and are sorted, as the order of
        // the items says nothing about their place. A column built twice would appear twice.
        for (const auto& item : grid->items())
            xs.push_back(grid->indexForPosition(item->position()).column);
        std::ranges::sort(xs);
        return xs;
    }

    rk::StageGroup& group = stage().add<rk::StageGroup>();
    std::optional<rk::RKGridController> grid;
};

TEST_F(RKGridControllerTest, StartsWithOneScreenfulAndComesToRest)
{
    int events = 0;
    group.stageEvent.connect(group, [&](const rk::StageEvent&) { ++events; });
    newGrid({.images = {{tile()}}});
    EXPECT_EQ(events, 1);

    grid->update();
    // The cell in the middle fills the screen and its 8 neighbours share an edge or a corner with
    // it, which is enough to count: 3 by 3 cells. The two further updates add none, so the events
    // stay at 9.
    EXPECT_EQ(group.numChildren(), 9u) << "the neighbours touch the screen";
    grid->update();
    grid->update();
    EXPECT_EQ(events, 9);

    grid->finish();
    grid->loadCoordinate(10, 0);
    EXPECT_EQ(grid->itemParamsBuffer().size(), 2u);
}

TEST_F(RKGridControllerTest, CoversTheScreenOverALongJourneyWithFewCells)
{
    newGrid({.images = {{tile(100, 100)}}, .width = 100, .height = 100});
    for (int frame = 0; frame < 300; ++frame) {
        group.translate({-13, 7});
        grid->update();
        // A span of 320 can reach into 5 columns of 100, as from 90 to 410, and one of 480 into 6
        // rows. More children than that would mean that cells left behind are not dropped.
        ASSERT_LE(group.numChildren(), 5u * 6);
        for (const Point probe : {Point{0, 0}, {320, 0}, {160, 240}, {0, 480}, {320, 480}})
            ASSERT_FALSE(stage().objectsAt(probe).empty()) << "a hole in frame " << frame;
    }
}

TEST_F(RKGridControllerTest, RepeatsItsTableOnlyAlongAnAxisThatLoops)
{
    std::vector<std::string> asked;
    newGrid({.width = 100,
             .height = 100,
             .loops = {true, false},
             .getImageForCoordinates =
                 [&](rk::RKGridController&, int column, int row) {
                     asked.push_back(fmt::format("{},{}", column, row));
                     return tile(100, 100);
                 },
             .getGridDimensions =
                 [] {
                     return rk::GridDimensions{3, 1};
                 },
             .getZIndexForItem = [](auto&, auto&, int, int) { return 1; }});
    // Four columns are needed for a width of 320 but the table has three, so column 4 asks for 1
    // again. Rows do not loop, so row 1 is the only one asked for.
    EXPECT_THAT(asked, ElementsAre("1,1", "2,1", "3,1", "1,1"));
    // 350 is the centre of column 4, the last one built. Index 1 from getZIndexForItem puts a new
    // cell behind the others.
    EXPECT_EQ(group.child(0).x, 350) << "the newest went to the back";

    asked.clear();
    moveTo({150, 150});
    // Moving right by 150 opens columns 0 and -1, which wrap around the three columns to 3 and 2.
    // The move down by 150 opens no row above, as rows do not loop.
    EXPECT_THAT(asked, ElementsAre("3,1", "2,1"));
    EXPECT_THAT(columnsShown(), ElementsAre(-1, 0, 1, 2));
}

TEST_F(RKGridControllerTest, ABlankCellComesAndGoesWithItsCell)
{
    newGrid({.images = {{{}, {}, {}}}, .loops = false});
    // 330 is 10 more than the screen's width, so column 1 has just left and columns 2 and 3 cover
    // the screen. A blank cell has no display object, yet it is kept among the items and gives up
    // its place like any other.
    moveTo({-330, 0});
    EXPECT_THAT(columnsShown(), ElementsAre(2, 3));
    EXPECT_FALSE(grid->getOccupiedForColumnRow({1, 1}));
    EXPECT_EQ(group.numChildren(), 0u);
}

TEST_F(RKGridControllerTest, AnImageThatLiesOutsideItsCellFreesThatCell)
{
    rk::GridCellImage shifted = tile(10, 10);
    shifted.offsetX = 100;
    shifted.offsetXVariation = 20;
    newGrid({.images = {{shifted}}, .width = 100, .height = 100, .loops = false});
    const double firstX = group.child(0).x;
    // The cell's centre is at 50 and the offset of 100 makes it 150; the variation adds from 0 to
    // just under 20. The image therefore never lies in its own cell, and the cell must still be
    // freed when the image leaves.
    EXPECT_THAT(firstX, testing::AllOf(testing::Ge(150), testing::Lt(170)));

    moveTo({-1000, 0});
    moveTo({0, 0});
    ASSERT_EQ(group.numChildren(), 1u);
    EXPECT_NE(group.child(0).x, firstX) << "each visit draws again";
}

TEST_F(RKGridControllerTest, RefusesAnEmptyTable)
{
    // No table at all and a table without a single cell are both refused by the constructor.
    EXPECT_THROW(newGrid({}), engine::Error);
    EXPECT_THROW(newGrid({.images = {{}}}), engine::Error);
}

class RKParallaxTest : public TileTest {
protected:
    Point layerOnScreen(std::size_t layer) const { return parallax.layers()[layer]->group.localToContent({}); }

    // Has to be declared before `parallax`, whose initializer copies it into all three layers.
    const rk::GridOptions grid{.images = {{tile()}}};
    rk::RKParallax& parallax = stage().insert(lib().style.newParallax(
        {.style = rk::ParallaxStyle{.layers = {{.grid = grid},
                                               {.grid = grid, .velocityFactor = {0.5, 0}},
                                               {.grid = grid, .layerYOffset = 5, .velocityFactor = 0}},
                                    .velocity = 2}}));
};

TEST_F(RKParallaxTest, EachLayerGoesItsShareOfTheWayAndTheFirstIsInFront)
{
    // The first layer is the last child and so is drawn on top of the others.
    EXPECT_EQ(&parallax.child(2), &parallax.layers()[0]->group);
    parallax.move(10, 20);
    parallax.setPosition(30, 40);

    EXPECT_EQ(parallax.position(), (Point{30, 40}));
    // move() and setPosition() add up for the layers, 10 + 30 and 20 + 40, while position() tells
    // just what was set. The second layer takes half of the 40 across and nothing of the 60 down;
    // the third stays where its offset of 5 puts it.
    EXPECT_EQ(layerOnScreen(0), (Point{40, 60}));
    EXPECT_EQ(layerOnScreen(1), (Point{20, 0}));
    EXPECT_EQ(layerOnScreen(2), (Point{0, 5}));
}

TEST_F(RKParallaxTest, DriftsOnceAFrameUntilItIsStoppedOrRemoved)
{
    parallax.start();
    // A second start must not add a second listener: 10 frames at a velocity of 2 give -20, where
    // two would give -40.
    parallax.start();
    wait(10 * test::kFrame);
    parallax.stop();
    wait(100);
    EXPECT_EQ(layerOnScreen(0).x, -20);

    // Counted before the start, so that an equal count after the removal shows that the parallax
    // took its frame listener away without a stop().
    const std::size_t listeners = engine().runtime.enterFrame.listenerCount();
    parallax.start();
    parallax.removeSelf();
    EXPECT_EQ(engine().runtime.enterFrame.listenerCount(), listeners);
}

TEST_F(RKParallaxTest, ALoadedPositionShowsAtTheNextMovement)
{
    parallax.loadPosition(3200, 0);
    const engine::Group& front = parallax.layers()[0]->group;
    EXPECT_EQ(front.numChildren(), 0u);

    // The movement cancels the loaded 3200, so the layer is back at its origin and the one cell
    // built there covers the screen exactly.
    parallax.move(-3200, 0);
    ASSERT_EQ(front.numChildren(), 1u);
    EXPECT_EQ(front.child(0).contentBounds(), lib().screen.bounds());
}

} // namespace
