/*
 * Checks that towards() turns degrees into a unit vector on a screen whose y grows downward.
 */
#include "engine/base/Geometry.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GeometryTest, ADirectionCountsFromStraightUpClockwiseWithYDownward)
{
    struct Case {
        double degrees;
        Point vector;
    };
    // An angle below zero wraps round, so -90 points left like 270; at 45 both parts are the root
    // of a half.
    for (const Case& row : {Case{0, {0, -1}}, Case{90, {1, 0}}, Case{180, {0, 1}}, Case{270, {-1, 0}},
                            Case{-90, {-1, 0}}, Case{45, {0.7071067811865476, -0.7071067811865476}}}) {
        const Point vector = towards(row.degrees);
        EXPECT_NEAR(vector.x, row.vector.x, 1e-12) << row.degrees;
        EXPECT_NEAR(vector.y, row.vector.y, 1e-12) << row.degrees;
    }
}

} // namespace
} // namespace engine
