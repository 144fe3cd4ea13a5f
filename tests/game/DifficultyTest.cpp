// What each level asks of a player, found by the scripted player playing it to the player model (tools/drive/README.md)
// by the game's own rules. A change to a level, a tune or a rule of play shows as a changed row here.
#include "drive/LevelTrials.hpp"
#include "support/GameTest.hpp"

#include <fmt/format.h>

#include <cmath>
#include <numeric>
#include <ostream>
#include <ranges>

namespace game {
namespace {

// The measured difficulty of one level. Rows are compared field by field and exactly, so the rates
// must have been rounded to hundredths before.
struct LevelRow {
    int pack = 0;
    int level = 0;
    // The lowest rates in taps a second: steady ones, and the paces of a casual player who takes care, whose search
    // takes time of its own.
    double steadyToWin = 0;
    double steadyForThreeStars = 0;
    double paceToWin = 0;
    double paceForThreeStars = 0;
    // At a pace of 1: the stars (0 for a loss) and the mistakes of the casual player, and the stars with care.
    int casualStars = 0;
    // Mistakes of the same casual trial that gave casualStars.
    int casualMistakes = 0;
    int carefulStars = 0;

    friend bool operator==(const LevelRow&, const LevelRow&) = default;
    /// In the form of a row of the table, to paste.
    friend void PrintTo(const LevelRow& row, std::ostream* out)
    {
        *out << fmt::format("{{{}, {}, {:.2f}, {:.2f}, {:.2f}, {:.2f}, {}, {}, {}}}", row.pack, row.level,
                            row.steadyToWin, row.steadyForThreeStars, row.paceToWin, row.paceForThreeStars,
                            row.casualStars, row.casualMistakes, row.carefulStars);
    }
};

// clang-format off
constexpr LevelRow kLevelRows[] = {
    {1, 1, 0.39, 0.75, 0.39, 0.76, 3, 1, 3},
    {1, 2, 0.47, 0.76, 0.48, 0.79, 3, 1, 3},
    {1, 3, 0.45, 0.79, 0.46, 0.82, 2, 2, 3},
    {1, 4, 0.48, 0.80, 0.50, 0.84, 2, 2, 3},
    {1, 5, 0.57, 0.84, 0.58, 0.87, 1, 2, 3},
    {1, 6, 0.63, 0.86, 0.65, 0.90, 1, 2, 3},
    {1, 7, 0.55, 0.87, 0.57, 0.93, 2, 1, 3},
    {1, 8, 0.63, 0.89, 0.66, 0.95, 1, 3, 3},
    {1, 9, 0.69, 0.93, 0.73, 0.99, 1, 3, 3},

    {2, 1, 0.53, 0.85, 0.56, 0.93, 2, 2, 3},
    {2, 2, 0.55, 0.90, 0.59, 1.01, 1, 2, 2},
    {2, 3, 0.59, 0.93, 0.64, 1.06, 1, 2, 2},
    {2, 4, 0.61, 0.96, 0.67, 1.11, 1, 3, 2},
    {2, 5, 0.59, 0.96, 0.66, 1.15, 1, 2, 2},
    {2, 6, 0.59, 1.00, 0.65, 1.21, 1, 3, 1},
    {2, 7, 0.64, 0.99, 0.74, 1.24, 1, 3, 1},
    {2, 8, 0.62, 1.02, 0.72, 1.30, 1, 3, 1},
    {2, 9, 0.91, 1.08, 1.11, 1.35, 0, 5, 0},

    {3, 1, 0.51, 0.97, 0.54, 1.11, 1, 3, 2},
    {3, 2, 0.61, 0.99, 0.67, 1.15, 1, 4, 2},
    {3, 3, 0.69, 1.04, 0.76, 1.23, 0, 3, 2},
    {3, 4, 0.59, 1.06, 0.66, 1.28, 1, 3, 1},
    {3, 5, 0.66, 1.10, 0.74, 1.34, 0, 4, 1},
    {3, 6, 0.62, 1.14, 0.69, 1.41, 0, 4, 1},
    {3, 7, 0.74, 1.14, 0.87, 1.46, 0, 2, 1},
    {3, 8, 0.68, 1.16, 0.78, 1.50, 1, 4, 1},
    {3, 9, 0.89, 1.16, 1.10, 1.58, 0, 5, 0},

    {4, 1, 0.66, 0.99, 0.79, 1.27, 1, 3, 1},
    {4, 2, 0.60, 0.97, 0.72, 1.32, 1, 2, 2},
    {4, 3, 0.67, 1.00, 0.82, 1.39, 0, 3, 1},
    {4, 4, 0.67, 1.00, 0.85, 1.45, 0, 3, 1},
    {4, 5, 0.72, 1.00, 0.96, 1.54, 0, 4, 1},
    {4, 6, 0.70, 1.00, 0.95, 1.58, 0, 3, 1},
    {4, 7, 0.78, 1.04, 1.09, 1.67, 0, 3, 0},
    {4, 8, 0.77, 0.99, 1.15, 1.73, 0, 4, 0},
    {4, 9, 0.90, 0.99, 1.54, 1.80, 0, 7, 0},

    {5, 1, 0.83, 1.28, 0.88, 1.41, 0, 2, 1},
    {5, 2, 0.69, 1.10, 0.83, 1.46, 0, 3, 1},
    {5, 3, 0.82, 1.28, 0.91, 1.54, 0, 2, 1},
    {5, 4, 0.76, 1.20, 0.90, 1.62, 0, 3, 1},
    {5, 5, 0.86, 1.34, 1.00, 1.70, 0, 3, 1},
    {5, 6, 0.93, 1.28, 1.18, 1.80, 0, 3, 0},
    {5, 7, 0.89, 1.37, 1.08, 1.87, 0, 3, 0},
    {5, 8, 0.94, 1.43, 1.16, 1.96, 0, 3, 0},
    {5, 9, 1.08, 1.40, 1.45, 2.09, 0, 3, 0},
};
// clang-format on

double inHundredths(double pace)
{
    // A measured 0.3871 becomes 39 / 100, which is the same double as the literal 0.39 in the
    // table. Without the rounding, == would hardly ever hold.
    return std::round(pace * 100) / 100;
}

// Plays the level anew and puts the result in the form of a table row. The values are listed in
// the order of LevelRow's fields, so a field that moves there has to move here too.
LevelRow measureRow(int pack, int level)
{
    const drive::Difficulty found = drive::measureDifficulty(pack, level);
    return {pack,
            level,
            inHundredths(found.steadyToWin),
            inHundredths(found.steadyForThreeStars),
            inHundredths(found.paceToWin),
            inHundredths(found.paceForThreeStars),
            found.casual.stars,
            found.casual.errors,
            found.careful.stars};
}

// Packs and levels count from 1. The row is found by its place alone, so the table has to stay
// sorted with nine rows to a pack: level 3-2 is at 2 * 9 + 2 - 1 = 19.
const LevelRow& rowOf(int pack, int level)
{
    return kLevelRows[(pack - 1) * kLevelsPerPack + level - 1];
}

// A view into the table, not a copy; it relies on the same order as rowOf().
auto rowsOfPack(int pack)
{
    return std::span(kLevelRows).subspan((pack - 1) * kLevelsPerPack, kLevelsPerPack);
}

constexpr int kPackCount = 5;

// Runs once for each row of the table. The tests of the curve below only read the table, so what
// they say holds for the game itself as long as these pass.
class DifficultyTest : public testing::TestWithParam<LevelRow> {};

TEST_P(DifficultyTest, TheLevelAsksWhatItsRowSays)
{
    const LevelRow& expected = GetParam();
    // On a failure both rows are printed by PrintTo, and the measured one can be pasted over the
    // old.
    EXPECT_EQ(measureRow(expected.pack, expected.level), expected);
}

// Names the tests after their level, such as Level3_2, so that one level can be run by itself.
INSTANTIATE_TEST_SUITE_P(Levels, DifficultyTest, testing::ValuesIn(kLevelRows), [](const auto& level) {
    return fmt::format("Level{}_{}", level.param.pack, level.param.level);
});

TEST(DifficultyCurveTest, ThreeStarsAskAFasterPaceFromLevelToLevelAndFromPackToPack)
{
    for (int pack = 1; pack <= kPackCount; ++pack) {
        for (int level = 1; level <= kLevelsPerPack; ++level) {
            SCOPED_TRACE(fmt::format("level {}-{}", pack, level));
            const double pace = rowOf(pack, level).paceForThreeStars;
            // The first level of a pack has none before it, so its pace need only be above 0.
            EXPECT_GT(pace, level > 1 ? rowOf(pack, level - 1).paceForThreeStars : 0);
            // Compares the same level in two packs, not the end of one with the start of the next:
            // 2-1 asks for 0.93, more than the 0.76 of 1-1 but less than the 0.99 of 1-9.
            EXPECT_GT(pace, pack > 1 ? rowOf(pack - 1, level).paceForThreeStars : 0);
        }
    }
}

TEST(DifficultyCurveTest, AWinAsksMoreFromPackToPackAndMostAtTheEndOfEach)
{
    // The 0.0 matters: the sum has the type of the start value, and an int 0 would make accumulate
    // cut off the fraction at every step.
    const auto meanPaceToWin = [](int pack) {
        const auto rows = rowsOfPack(pack);
        return std::accumulate(rows.begin(), rows.end(), 0.0,
                               [](double sum, const LevelRow& r) { return sum + r.paceToWin; }) /
               kLevelsPerPack;
    };
    for (int pack = 1; pack <= kPackCount; ++pack) {
        SCOPED_TRACE(fmt::format("pack {}", pack));
        EXPECT_GT(meanPaceToWin(pack), pack > 1 ? meanPaceToWin(pack - 1) : 0);
        // Only the last level has to stand out. Between the others the pace may drop, as from 0.48
        // in level 1-2 to 0.46 in 1-3.
        for (int level = 1; level < kLevelsPerPack; ++level)
            EXPECT_LT(rowOf(pack, level).paceToWin, rowOf(pack, kLevelsPerPack).paceToWin) << level;
    }
}

TEST(DifficultyCurveTest, ACasualPlayerWinsTheFirstPackAtTheFirstTryAndThreeStarsItWithCare)
{
    for (const LevelRow& level : rowsOfPack(1)) {
        SCOPED_TRACE(fmt::format("level 1-{}", level.level));
        EXPECT_GE(level.casualStars, 1);
        // Wins without a single mistake would say little about a casual player, so each level must
        // be won in spite of at least one.
        EXPECT_GE(level.casualMistakes, 1);
        EXPECT_EQ(level.carefulStars, 3);
        // The careful player is measured at a pace of 1, so three stars have to be within reach
        // there. Level 1-9 is the closest, at 0.99.
        EXPECT_LE(level.paceForThreeStars, 1);
    }
}

class DifficultyUnlockTest : public test::GameTest {
protected:
    // Sums one column of a pack's rows; the column is given as a pointer to an int field of
    // LevelRow.
    static int stars(int pack, int LevelRow::*column)
    {
        const auto rows = rowsOfPack(pack);
        return std::accumulate(rows.begin(), rows.end(), 0,
                               [&](int sum, const LevelRow& r) { return sum + r.*column; });
    }
};

TEST_F(DifficultyUnlockTest, FirstTriesInTheFirstPackOpenTheSecondAndCarefulPlayInBothOpensTheThird)
{
    const Catalogue& catalogue = app().catalogue;
    // The casual stars of pack 1 add up to 16, the most that pack 2 may ask for. With care, packs
    // 1 and 2 give 27 + 14 = 41, the most for pack 3. Both packs must have a count, as the
    // optional is read without a check.
    EXPECT_GE(stars(1, &LevelRow::casualStars), *catalogue.pack(2).starsToUnlock);
    EXPECT_GE(stars(1, &LevelRow::carefulStars) + stars(2, &LevelRow::carefulStars), *catalogue.pack(3).starsToUnlock);
}

} // namespace
} // namespace game
