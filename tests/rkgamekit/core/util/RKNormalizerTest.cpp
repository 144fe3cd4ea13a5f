/*
 * Checks rounding onto a ladder of steps, upwards and downwards, and the score normalizer built on
 * the same idea. A value is compared with the steps multiplied by the scale, so the answer is one
 * of those products, or 0 when rounding down below the default ladder. The ladders themselves are
 * compared with lists that climb builds from short runs.
 */
#include "rkgamekit/core/util/RKNormalizer.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/util/RKScoreNormalizer.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace rk {
namespace {

using testing::ElementsAreArray;

// A stretch of evenly spaced steps, with both ends included.
struct LadderRun {
    double from;
    double to;
    double by;
};

// The runs use whole numbers, which doubles add exactly, so the comparison with the end does not
// miss the last step. A run from 100 to 100 gives a single step.
std::vector<double> climb(std::initializer_list<LadderRun> runs)
{
    std::vector<double> steps;
    for (const LadderRun& run : runs)
        for (double step = run.from; step <= run.to; step += run.by)
            steps.push_back(step);
    return steps;
}

TEST(RKNormalizerTest, TheLaddersClimbByTheirRuns)
{
    EXPECT_THAT(kDefaultLadder,
                ElementsAreArray(climb({{1, 20, 1}, {25, 50, 5}, {60, 100, 10}, {120, 200, 20}, {300, 1000, 100}})));
    EXPECT_THAT(kPlayCountLadder, ElementsAreArray(climb({{1, 20, 1}, {25, 50, 5}, {100, 100, 1}})));
}

// One value and scale with the result expected in each direction.
struct NormalizerCase {
    double value;
    double scale;
    double ceil;
    double floor;
};

TEST(RKNormalizerTest, ValuesRoundOntoTheScaledLadder)
{
    // At scale 10 the steps are 10, 20, 30 and so on, so 23 lies between 20 and 30. At scale 0.5
    // the step 14 becomes 7 and both directions agree. Above the top step both give 1000; below
    // the first, rounding up gives 1 and rounding down gives 0.
    for (const NormalizerCase& c : {NormalizerCase{23, 1, 25, 20},
                                    {20, 1, 20, 20},
                                    {95, 1, 100, 90},
                                    {0.5, 1, 1, 0},
                                    {5000, 1, 1000, 1000},
                                    {1000, 1, 1000, 1000},
                                    {-3, 1, 1, 0},
                                    {23, 10, 30, 20},
                                    {7, 0.5, 7, 7},
                                    {33, 10, 40, 30}}) {
        EXPECT_EQ(normalizeCeil(c.value, c.scale), c.ceil) << c.value << " at scale " << c.scale;
        EXPECT_EQ(normalizeFloor(c.value, c.scale), c.floor) << c.value << " at scale " << c.scale;
    }
}

TEST(RKNormalizerTest, ALadderOfItsOwnIsUsedAsItStandsAndNeedsAStep)
{
    const std::vector<double> ladder{10, 100};

    EXPECT_EQ(normalizeCeil(11, 1, ladder), 100);
    EXPECT_EQ(normalizeCeil(500, 1, ladder), 100);
    EXPECT_EQ(normalizeFloor(99, 1, ladder), 10);
    // The scale applies to a given ladder as well: its steps are now 20 and 200, and 100 lies
    // between them.
    EXPECT_EQ(normalizeFloor(100, 2, ladder), 20);
    // Below the first step of a given ladder the answer is that step, not the 0 of the default
    // ladder.
    EXPECT_EQ(normalizeFloor(5, 1, std::vector<double>{3}), 3);
    // An empty ladder has no step to answer with, so both directions throw.
    EXPECT_THROW(normalizeCeil(1, 1, {}), engine::Error);
    EXPECT_THROW(normalizeFloor(1, 1, {}), engine::Error);
}

TEST(RKScoreNormalizerTest, ScoresRoundUpOnTheConfiguredScale)
{
    EXPECT_EQ(RKScoreNormalizer().normalize(23), 25);
    EXPECT_EQ(RKScoreNormalizer().normalize(1001), 1000);
    // 2345 is 23.45 hundreds, which rounds up to the step 25 and so to 2500.
    EXPECT_EQ(RKScoreNormalizer({.scale = 100}).normalize(2345), 2500);
}

TEST(RKScoreNormalizerTest, PlayCountsFromTwentyOnAreOpenBuckets)
{
    const RKScoreNormalizer normalizer;
    // Below 20 a count is rounded down to a number. From 20 on it becomes a text naming the step
    // below it: 70 lies between 50 and 100 and gives "50+".
    const std::vector<std::pair<double, PlayCountBucket>> cases{{0, 0.0},    {7, 7.0},    {19.5, 19.0},
                                                                {20, "20+"}, {24, "20+"}, {33, "30+"},
                                                                {70, "50+"}, {99, "50+"}, {250, "100+"}};

    for (const auto& [count, bucket] : cases)
        EXPECT_EQ(normalizer.normalizePlayCount(count), bucket) << count;
}

} // namespace
} // namespace rk
