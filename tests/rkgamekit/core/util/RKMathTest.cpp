/*
 * Checks the geometry, random draws, primes and bit operations on values that can be worked out by
 * hand. The functions take what they need as arguments, and the draws use a seeded generator so
 * that a run can be repeated. Most cases sit on a border: a point on an edge, a segment of no
 * length, a vector of no length, a weight of zero.
 */
#include "rkgamekit/core/util/RKMath.hpp"

#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/core/util/Bits.hpp"

#include <gmock/gmock.h>

namespace rk {
namespace {

using engine::Point;

TEST(RKMathTest, EdgesBelongToTrianglesAndRectanglesButNotToCircles)
{
    // The point is on the slanted edge, where x + y = 3; at 2, 2 the sum is 4 and the point is
    // outside.
    EXPECT_TRUE(pPointInTriangle({1.5, 1.5}, {0, 0}, {3, 0}, {0, 3}));
    EXPECT_FALSE(pPointInTriangle({2, 2}, {0, 0}, {3, 0}, {0, 3}));
    // Corners on one line enclose nothing, so even a point on a corner is refused.
    EXPECT_FALSE(pPointInTriangle({1, 1}, {0, 0}, {1, 1}, {2, 2}));
    // The corners may come row by row, as here, or in turn round the rectangle, as below.
    EXPECT_TRUE(pPointInRect({3, 3.5}, {0, 0}, {4, 0}, {0, 4}, {4, 4}));
    EXPECT_TRUE(pPointInRect({0, 1}, {0, 0}, {4, 0}, {4, 4}, {0, 4}));
    EXPECT_FALSE(pPointInRect({5, 1}, {0, 0}, {4, 0}, {4, 4}, {0, 4}));
    // The distance is exactly the radius of 5, which counts as outside.
    EXPECT_FALSE(pPointInCircle({3, 4}, {0, 0}, 5));
    EXPECT_TRUE(pPointInCircle({3, 3.9}, {0, 0}, 5));
}

TEST(RKMathTest, DistancesGoToTheNearestPointOfASegmentOrAnEdge)
{
    // The result is a share of the segment and is not limited to 0 to 1: 8 is twice its length of
    // 4. The distance below does stop at the end point 4, 0, which gives sides of 4 and 3 and so
    // 5.
    EXPECT_EQ(closestPointOnLineU({8, 3}, {0, 0}, {4, 0}), 2);
    EXPECT_EQ(distanceToLineSegment({8, 3}, {0, 0}, {4, 0}), 5);
    EXPECT_EQ(distanceToLineSegment({4, 5}, {1, 1}, {1, 1}), 5);

    // Four points lie outside, one per side, and the last lies inside; its distance to the nearest
    // edge is positive too.
    for (const Point beside : {Point{-2, 10}, {12, 10}, {5, -2}, {5, 22}, {2, 10}})
        EXPECT_EQ(distanceToRect(beside, {0, 0, 10, 20}), 2) << beside.x << ", " << beside.y;
}

TEST(RKMathTest, VectorsTurnAndShrinkInPlace)
{
    Point vector{3, 4};
    // 3, 4 turns to -4, 3, and dividing by its length of 5 gives -0.8, 0.6.
    rotateVector(vector, 90 * kDegreesToRadians);
    normalizeVector(vector);
    EXPECT_NEAR(distanceBetweenTwoPoints(vector, {-0.8, 0.6}), 0, 1e-12);

    Point zero;
    // A vector of no length stays as it is, with no division by zero.
    normalizeVector(zero);
    EXPECT_EQ(zero, Point());
}

TEST(RKMathTest, AnObjectsRectangleIsOnTheScreen)
{
    engine::Group group;
    group.setScale(2);
    const auto& rect = group.add<engine::Rect>(engine::Size{10, 4}, Point{20, 30});
    // Scaled by 2, the centre is at 40, 60 and the size is 20 by 8, which gives 30 to 50 across
    // and 56 to 64 down.
    EXPECT_EQ(getObjectRect(rect), (engine::Bounds{30, 56, 50, 64}));
}

TEST(RKMathTest, DrawsKeepToTheirWeightsAndShapes)
{
    constexpr int kDraws = 2000;
    engine::Random random(7);
    std::map<char, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[drawNumberFromDistribution<char>(random, {{'a', 0}, {'b', 3}, {'c', 1}, {'d', 0}}).value()];
        EXPECT_NEAR(normalRandom(random, 100, 200), 150, 30);

        Point point = drawPointOnElipsis(random, 4, 2, 0, 90 * kDegreesToRadians, 1);
        // Undoes the tilt of 1 radian, after which the point must satisfy the equation of the
        // ellipse and lie in the quarter between 0 and 90 degrees.
        rotateVector(point, -1);
        EXPECT_NEAR(vectorNorm({point.x / 4, point.y / 2}), 1, 1e-9);
        EXPECT_GE(std::min(point.x, point.y), 0);
    }
    // Entries of weight 0 are not drawn, and b has 3 of the 4 shares. Without a positive weight
    // there is no result.
    EXPECT_EQ(counts.size(), 2);
    EXPECT_NEAR(counts['b'], 0.75 * kDraws, 0.05 * kDraws);
    EXPECT_FALSE(drawNumberFromDistribution<char>(random, {{'a', 0}, {'b', -1}}));
}

TEST(RKMathTest, TheNextPrimeLiesAboveItsNumber)
{
    // The result is strictly greater, so a prime does not answer with itself. From 113 on there is
    // none, nor for a negative number.
    for (const auto& [number, prime] : {std::pair{0, 2}, {2, 3}, {13, 17}, {112, 113}})
        EXPECT_EQ(nextPrime(number), prime);
    EXPECT_FALSE(nextPrime(113));
    EXPECT_FALSE(nextPrime(-1));
}

TEST(BitsTest, EachOperationChangesOneBitByItsTruthTable)
{
    // The new bit for an old bit and a flag of 00, 01, 10 and 11.
    const std::pair<Bits (*)(Bits, int, bool), std::string> operations[] = {
        {setBit, "0101"}, {andBit, "0001"}, {orBit, "0111"}, {xandBit, "1001"}, {xorBit, "0110"}};
    // Rows 0 and 1 start with bit 2 clear, rows 2 and 3 with it set, and odd rows pass a true
    // flag. Bits 1 and 3 stay set throughout, so a change to a neighbour would show.
    for (const auto& [operation, results] : operations)
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(operation(row < 2 ? 0b101 : 0b111, 2, row % 2), results[row] == '1' ? 0b111 : 0b101) << results;
}

TEST(BitsTest, BitsCountFromOne)
{
    // The first flag is the lowest bit. Positions past the 64th read as false, and a range that
    // ends before it starts throws.
    EXPECT_EQ(bitMask({true, true, false, true}), 0b1011);
    EXPECT_EQ(bitRange(0b110, 2), (IndexedBits{{1, false}, {2, true}}));
    EXPECT_EQ(bitRange(~Bits(), 64, 65), (IndexedBits{{64, true}, {65, false}}));
    EXPECT_THROW(bitRange(5, 3, 2), engine::Error);
}

} // namespace
} // namespace rk
