#include "rkgamekit/display/lists/RKTableView.hpp"

#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

#include <fmt/format.h>

namespace test {
namespace {

using engine::Point;
using engine::TouchPhase;
using rk::RKTableView;
using rk::TableListOptions;
using rk::TableRow;
using testing::ElementsAre;
using testing::ElementsAreArray;

using Names = RKTableView<std::string>;

constexpr double kRowSize = 60;
/// The list's top, where the first row begins while the list rests.
constexpr double kListTop = 20;
constexpr double kBounceTime = 400;

std::vector<std::string> namesUpTo(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(fmt::format("Row {}", i));
    return names;
}

class RKTableViewTest : public EngineTest {
protected:
    /// Rows of water blue, so that a finger finds them anywhere across the screen.
    Names& show(TableListOptions<std::string> options)
    {
        if (!options.backgroundColor)
            options.backgroundColor = engine::Color::fromBytes(66, 214, 255);
        if (!options.onRelease)
            options.onRelease = [this](const engine::TouchEvent&) {
                ++taps;
                return true;
            };
        return stage().insert(Names::newList(engine(), std::move(options)));
    }

    Names& showNames(int count) { return show({.data = namesUpTo(count)}); }

    /// The numbers of the entries that the rows show, from the top.
    static std::vector<int> shownIds(const Names& list)
    {
        std::vector<int> ids;
        for (const TableRow* row : list.rows())
            ids.push_back(row->id);
        return ids;
    }

    /// The middle of the row that shows entry `id` at rest.
    static Point middleOf(int id) { return {160, kListTop + (id - 0.5) * kRowSize}; }

    int taps = 0;
};

TEST_F(RKTableViewTest, TheViewIsAsHighAsTheScreenLeavesAndHoldsTwoRowsMoreThanItShows)
{
    struct Case {
        int entries;
        int rows;
    };
    for (const auto [entries, rows] : {Case{20, 9}, Case{9, 9}, Case{5, 5}, Case{1, 1}}) {
        Names& list = showNames(entries);
        EXPECT_EQ(list.viewSize, 412);
        EXPECT_EQ(list.numRender, rows) << entries;
        EXPECT_EQ(list.rows().size(), static_cast<std::size_t>(rows));
        EXPECT_EQ(list.itemData.back().yInit, (entries - 1) * kRowSize);
        EXPECT_EQ(list.y, kListTop);
        list.removeSelf();
    }
}

} // namespace
} // namespace test
