/*
 * Tries each kind of goal on four gloops: the one asked for, one with only its colour, one with
 * only its shape, and one with neither.
 */
#include "game/Configs/Goal.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum GloopColor;
using enum GloopShape;

TEST(GoalTest, EachKindAsksForItsOwnMatch)
{
    struct Case {
        Goal goal;
        bool fitsColorAlone;
        bool fitsShapeAlone;
    };
    // The first two goals leave the trait that they don't ask for at its default, and fits() has
    // to ignore it.
    for (const Case& row : {Case{{.kind = GoalKind::color, .color = red}, true, false},
                            {{.kind = GoalKind::shape, .shape = tri}, false, true},
                            {{GoalKind::colorOrShape, red, tri}, true, true},
                            {{GoalKind::colorAndShape, red, tri}, false, false}}) {
        SCOPED_TRACE(nameOf(row.goal.kind));
        EXPECT_TRUE(row.goal.fits(red, tri));
        EXPECT_EQ(row.goal.fits(red, hex), row.fitsColorAlone);
        EXPECT_EQ(row.goal.fits(blue, tri), row.fitsShapeAlone);
        EXPECT_FALSE(row.goal.fits(blue, hex));
    }
}

} // namespace
} // namespace game
