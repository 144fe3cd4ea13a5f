/*
 * Builds indicators from red empty and green full markers, then checks where the markers stand and
 * how many are full. show() makes an indicator at {40, 100}, xsOf() and fullCount() read its
 * markers directly, and colorAt() confirms the same state on the screen.
 */
#include "rkgamekit/display/widgets/RKLevelIndicator.hpp"

#include "support/SheetTest.hpp"

namespace test {
namespace {

using rk::DiscreteIndicator;
using rk::IndicatorOffset;

class RKLevelIndicatorTest : public SheetTest {
protected:
    DiscreteIndicator& show(int markers, IndicatorOffset offset, int initialLevel = 1)
    {
        const rk::LevelMarker marker{.emptyImage = kSheet.frame("red"), .fullImage = kSheet.frame("green")};
        auto& indicator = stage().insert(rk::newDiscreteIndicator(
            style(), {.levels = std::vector(markers, marker), .offset = offset, .initialLevel = initialLevel}));
        indicator.setPosition({40, 100});
        return indicator;
    }

    static std::vector<double> xsOf(const DiscreteIndicator& indicator)
    {
        std::vector<double> xs;
        for (const auto* marker : indicator.markers)
            xs.push_back(marker->x);
        return xs;
    }

    static int fullCount(const DiscreteIndicator& indicator)
    {
        return static_cast<int>(std::ranges::count_if(indicator.markers, &rk::IndicatorMarker::isFull));
    }
};

TEST_F(RKLevelIndicatorTest, MarkersStandAStepApartOrSpreadOverAGivenSpan)
{
    using testing::ElementsAre;
    EXPECT_THAT(xsOf(show(3, {.x = 30})), ElementsAre(0, 30, 60));
    // A width overrides the step: 200 shared among the 4 gaps of 5 markers gives 50, not 30.
    EXPECT_THAT(xsOf(show(5, {.x = 30, .width = 200})), ElementsAre(0, 50, 100, 150, 200));
    // A single marker has no gap to share the width, so it stays at 0.
    EXPECT_THAT(xsOf(show(1, {.width = 200})), ElementsAre(0));

    const auto& column = show(3, {.x = 10, .height = 100});
    // Each axis is worked out separately: x takes two steps of 10, while the height of 100 is
    // split into two gaps of 50.
    EXPECT_EQ(column.markers[2]->position(), (engine::Point{20, 100}));
}

TEST_F(RKLevelIndicatorTest, TheLevelFillsMarkersFromTheFirstAndIsHeldToTheirNumber)
{
    auto& indicator = show(5, {.x = 30}, 2);
    EXPECT_EQ(fullCount(indicator), 2);
    EXPECT_EQ(colorAt({40, 100}), kGreen);
    EXPECT_EQ(colorAt({70, 100}), kGreen);
    EXPECT_EQ(colorAt({100, 100}), kRed);

    // Each pair is the level asked for and the number of full markers expected. The levels jump up
    // and down, so markers must be emptied as well as filled; -2 is held to 0 and 9 to 5.
    const std::pair<int, int> levels[] = {{4, 4}, {-2, 0}, {9, 5}, {0, 0}, {5, 5}};
    for (const auto& [level, full] : levels) {
        indicator.setLevel(level);
        EXPECT_EQ(fullCount(indicator), full) << level;
    }
    indicator.setLevel(3);
    EXPECT_TRUE(indicator.markers[2]->isFull());
    EXPECT_FALSE(indicator.markers[3]->isFull());
    EXPECT_EQ(colorAt({100, 100}), kGreen);
    EXPECT_EQ(colorAt({130, 100}), kRed);

    // A marker can also be filled on its own, past the level: the fifth, at 40 + 4 * 30 = 160,
    // turns green while the fourth stays red.
    indicator.markers[4]->setFull(true);
    EXPECT_EQ(colorAt({160, 100}), kGreen);
}

} // namespace
} // namespace test
