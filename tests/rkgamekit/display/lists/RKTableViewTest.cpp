#include "rkgamekit/display/lists/RKTableView.hpp"

#include "engine/display/Rect.hpp"
#include "support/PictureTest.hpp"

#include <fmt/format.h>

#include <span>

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

class RKTableViewTest : public PictureTest {
protected:
    RKTableViewTest()
    {
        writePicture("released.png", {"g"});
        writePicture("pressed.png", {"r"});
    }

    /// Rows with a released and a pressed picture.
    Names& showPictured(int count)
    {
        return show({.data = namesUpTo(count),
                     .defaultImage = "released.png",
                     .over = "pressed.png",
                     .bgWidth = 320,
                     .bgHeight = kRowSize});
    }

    /// Which entries show their pressed picture.
    static std::vector<int> pressedIds(const Names& list)
    {
        std::vector<int> ids;
        for (const TableRow* row : list.rows()) {
            EXPECT_NE(row->over->isVisible, row->defaultImage->isVisible);
            if (row->over->isVisible)
                ids.push_back(row->id);
        }
        return ids;
    }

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

TEST_F(RKTableViewTest, ADragMovesTheRowsThatLeaveTheTopToTheBottomWithTheNextEntries)
{
    int made = 0;
    Names& list = show({.data = namesUpTo(30), .callback = [&](const std::string& name) {
                            ++made;
                            auto text =
                                std::make_unique<engine::Text>(engine().fonts, engine::TextOptions{.text = name});
                            return text;
                        }});
    EXPECT_EQ(made, 9);
    const std::vector<TableRow*> before = list.rows();

    drag({160, 400}, {160, 100}, 300);

    EXPECT_EQ(list.listItems.y, -300);
    EXPECT_THAT(shownIds(list), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12, 13));
    for (const TableRow* row : list.rows())
        EXPECT_EQ(row->y, (row->id - 1) * kRowSize);
    // The same rows, and one content made for each that came back.
    EXPECT_THAT(list.rows(), testing::UnorderedElementsAreArray(before));
    EXPECT_EQ(made, 9 + 4);
    EXPECT_EQ(dynamic_cast<engine::Text&>(list.rows().front()->child(1)).text(), "Row 5");

    // And back down: the rows that leave the bottom come back at the top.
    drag({160, 100}, {160, 400}, 300);
    EXPECT_THAT(shownIds(list), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(RKTableViewTest, AListThatIsAllRenderedFollowsTheFingerAtHalfSpeed)
{
    // Its first and last entries are both rendered, and its y is less than `bottom` or more than `top`.
    for (const int entries : {5, 1}) {
        Names& list = showNames(entries);
        touch(TouchPhase::began, middleOf(1));
        touch(TouchPhase::moved, middleOf(1) + Point{0, 40});
        EXPECT_EQ(list.listItems.y, 20);
        touch(TouchPhase::moved, middleOf(1) + Point{0, 10});
        EXPECT_EQ(list.listItems.y, 5);
        touch(TouchPhase::moved, middleOf(1) + Point{0, -60});
        EXPECT_EQ(list.listItems.y, -30);
        touch(TouchPhase::ended, middleOf(1) + Point{0, -60});
        EXPECT_EQ(list.rows().size(), static_cast<std::size_t>(entries));
        list.removeSelf();
    }
}

TEST_F(RKTableViewTest, ALongListFollowsTheFingerFullyUntilItIsPulledPastAnEnd)
{
    Names& list = showNames(30);
    touch(TouchPhase::began, middleOf(3));
    touch(TouchPhase::moved, middleOf(3) + Point{0, -40});
    EXPECT_EQ(list.listItems.y, -40);
    // Pulled down by more than `top`: half of each move from then on.
    touch(TouchPhase::moved, middleOf(3) + Point{0, 30});
    EXPECT_EQ(list.listItems.y, 30);
    touch(TouchPhase::moved, middleOf(3) + Point{0, 50});
    EXPECT_EQ(list.listItems.y, 40);
    touch(TouchPhase::ended, middleOf(3) + Point{0, 50});
}

TEST_F(RKTableViewTest, AfterAFlickTheSpeedFallsByATenthEachFrameOnWholeUnitsUntilItStops)
{
    Names& list = showNames(200);
    drag({160, 400}, {160, 200}, 100);
    const double thrown = list.velocity();
    EXPECT_LT(thrown, -1);

    std::vector<double> speeds;
    int frames = 0;
    while (list.velocity() != 0 && frames < 1000) {
        host().step();
        ++frames;
        speeds.push_back(list.velocity());
        EXPECT_EQ(list.listItems.y, std::floor(list.listItems.y));
    }
    ASSERT_LT(frames, 1000);
    EXPECT_NEAR(speeds[0], thrown * 0.9, 1e-9);
    EXPECT_NEAR(speeds[1], speeds[0] * 0.9, 1e-9);
    // The last frame that moves is the one that finds the speed below 0.01.
    EXPECT_GE(std::abs(speeds[speeds.size() - 2]), 0.01 * 0.9);
    EXPECT_LT(std::abs(speeds[speeds.size() - 3] * 0.9), 0.01);
    const double restingY = list.listItems.y;
    wait(500);
    EXPECT_EQ(list.listItems.y, restingY);
    EXPECT_LT(restingY, -400);
    EXPECT_EQ(taps, 0);
}

TEST_F(RKTableViewTest, PulledDownAndLetGoTheListReturnsToRestIn400Ms)
{
    Names& list = showNames(30);
    drag(middleOf(2), middleOf(2) + Point{0, 200}, 500);
    const double pulled = list.listItems.y;
    EXPECT_GT(pulled, 80);

    host().step();
    wait(kBounceTime / 2);
    EXPECT_GT(list.listItems.y, 0);
    EXPECT_LT(list.listItems.y, pulled / 2);
    wait(kBounceTime / 2);
    EXPECT_EQ(list.listItems.y, 0);
    EXPECT_THAT(shownIds(list), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(RKTableViewTest, PushedPastItsLastRowTheListReturnsToWhereTheLastRowMeetsTheViewsBottom)
{
    Names& list = showNames(12);
    // 12 rows are 720 high; the view is 412, so the last row rests against its bottom at -308.
    drag(middleOf(8), middleOf(8) + Point{0, -420}, 400);
    wait(600);
    EXPECT_EQ(list.listItems.y, -308);
    EXPECT_EQ(list.rows().back()->id, 12);

    // Less than half a row beyond the last, it stays.
    drag({160, 300}, {160, 280}, 2000);
    wait(600);
    EXPECT_LT(list.listItems.y, -308);
    EXPECT_GT(list.listItems.y, -308 - kRowSize / 2);
}

TEST_F(RKTableViewTest, APressHeldLongerThan100MsHighlightsItsRowUntilTheFingerMoves)
{
    Names& list = showPictured(20);
    touch(TouchPhase::began, middleOf(2));
    wait(100);
    EXPECT_THAT(pressedIds(list), testing::IsEmpty());
    wait(2 * kFrame);
    EXPECT_THAT(pressedIds(list), ElementsAre(2));
    EXPECT_EQ(list.highlighted(), list.rows()[1]);

    touch(TouchPhase::moved, middleOf(2) + Point{0, -30});
    EXPECT_THAT(pressedIds(list), testing::IsEmpty());
    touch(TouchPhase::ended, middleOf(2) + Point{0, -30});
    EXPECT_EQ(taps, 0);
}

TEST_F(RKTableViewTest, AQuickTapCallsOnReleaseWithoutTheHighlightAndTheRowShowsItsReleasedPicture)
{
    std::vector<int> tapped;
    Names& list = show({.data = namesUpTo(20),
                        .defaultImage = "released.png",
                        .over = "pressed.png",
                        .onRelease = [&](const engine::TouchEvent& event) {
                            tapped.push_back(static_cast<int>(event.y));
                            return true;
                        }});
    tap(middleOf(3));
    EXPECT_THAT(tapped, ElementsAre(static_cast<int>(middleOf(3).y)));
    EXPECT_THAT(pressedIds(list), testing::IsEmpty());

    // Released off the row, or 10 units or more from where it went down, it is no tap.
    for (const Point end : {middleOf(3) + Point{0, 10}, middleOf(3) + Point{0, -10}, Point{500, middleOf(3).y}}) {
        touch(TouchPhase::began, middleOf(3));
        touch(TouchPhase::moved, end);
        touch(TouchPhase::ended, end);
        wait(600);
    }
    touch(TouchPhase::began, middleOf(3));
    touch(TouchPhase::moved, middleOf(3) + Point{0, 9});
    touch(TouchPhase::ended, middleOf(3) + Point{0, 9});
    EXPECT_EQ(tapped.size(), 2U);
}

TEST_F(RKTableViewTest, InSelectionModeATappedRowStaysHighlightedUntilAnotherIsTapped)
{
    Names& list = showPictured(20);
    list.enableSelected();
    tap(middleOf(1));
    EXPECT_THAT(pressedIds(list), ElementsAre(1));
    tap(middleOf(4));
    EXPECT_THAT(pressedIds(list), ElementsAre(4));

    // A held press moves the highlight too, and a drag leaves it where it is.
    touch(TouchPhase::began, middleOf(2));
    wait(150);
    EXPECT_THAT(pressedIds(list), ElementsAre(2));
    touch(TouchPhase::moved, middleOf(2) + Point{0, -40});
    touch(TouchPhase::ended, middleOf(2) + Point{0, -40});
    EXPECT_THAT(pressedIds(list), ElementsAre(2));
    EXPECT_EQ(taps, 2);
}

TEST_F(RKTableViewTest, EachListKeepsItsOwnTouchesAndGlides)
{
    Names& first = show({.data = namesUpTo(20), .top = 0, .bottom = 240});
    Names& second = show({.data = namesUpTo(20), .top = 240, .bottom = 0});
    EXPECT_EQ(first.viewSize, 240);

    drag({160, 200}, {160, 100}, 300);
    EXPECT_EQ(first.listItems.y, -100);
    EXPECT_EQ(second.listItems.y, 0);
    wait(1000);
    EXPECT_LT(first.listItems.y, -100);
    EXPECT_EQ(second.listItems.y, 0);
    EXPECT_EQ(second.velocity(), 0);

    tap({160, 270});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(second.listItems.y, 0);
}

TEST_F(RKTableViewTest, AFrameThatTakesNoTimeLeavesTheSpeedAsItWas)
{
    Names& list = showNames(50);
    touch(TouchPhase::began, middleOf(4));
    for (int frame = 1; frame <= 5; ++frame) {
        host().step();
        touch(TouchPhase::moved, middleOf(4) + Point{0, -20.0 * frame});
    }
    host().step();
    const double speed = list.velocity();
    EXPECT_NEAR(speed, -20 / kFrame, 1e-9);
    // Two frames at one moment, as a host may give after a stall.
    touch(TouchPhase::moved, middleOf(4) + Point{0, -120});
    engine().update();
    EXPECT_EQ(list.velocity(), speed);
    EXPECT_TRUE(std::isfinite(list.velocity()));
    touch(TouchPhase::ended, middleOf(4) + Point{0, -120});
}

TEST_F(RKTableViewTest, ScrollToAlwaysFliesToTheTopAndSettlesThere)
{
    Names& list = showNames(40);
    drag({160, 400}, {160, 100}, 300);
    wait(2000);
    ASSERT_LT(list.listItems.y, -400);

    list.scrollTo(-900, 50);
    EXPECT_EQ(list.yVal, -900);
    EXPECT_EQ(list.velocity(), 100);
    wait(kFrame + kBounceTime + kFrame);
    EXPECT_EQ(list.listItems.y, 0);
    EXPECT_THAT(shownIds(list), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(RKTableViewTest, CleanUpStopsEverythingAndEmptiesTheList)
{
    Names& list = showPictured(30);
    drag(middleOf(2), middleOf(2) + Point{0, 200}, 300);
    list.cleanUp();
    const double speed = list.velocity();
    EXPECT_EQ(list.numChildren(), 0U);
    EXPECT_TRUE(list.c.empty());
    wait(kBounceTime);
    tap(middleOf(1));
    EXPECT_EQ(taps, 0);

    // A list that has been cleaned up stays still, and so does a row that was made for it by hand.
    auto& row = stage().insert(list.newListItem({{.onRelease =
                                                      [this](const engine::TouchEvent&) {
                                                          ++taps;
                                                          return true;
                                                      }},
                                                 "Late",
                                                 {},
                                                 1}));
    list.scrollTo();
    wait(kBounceTime);
    drag({30, 24}, {30, 100}, 200);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(list.rows().empty());
    EXPECT_EQ(list.velocity(), speed);
    row.removeSelf();
}

/// The first word of a row names its category.
std::string firstWord(const std::string& row)
{
    return row.substr(0, row.find(' '));
}

TEST_F(RKTableViewTest, CategoriesStandInTheirOrderEachUnderAHeaderThatStaysAtTheTopWhileItsRowsPass)
{
    std::vector<std::string> data{"Reef 1", "Reef 2", "Kelp 1", "Reef 3", "Wreck 1"};
    // Enough rows that the last is not rendered, so that the list follows the finger fully.
    for (int i = 2; i <= 30; ++i)
        data.push_back(fmt::format("Kelp {}", i));
    Names& list = show({.data = data, .cat = firstWord, .order = {"Wreck", "Cave"}});
    EXPECT_THAT(list.order, ElementsAre("Wreck", "Cave", "Reef", "Kelp"));
    std::vector<std::string> entries;
    for (const auto& item : std::span(list.itemData).first(9))
        entries.push_back(
            fmt::format("{}{}@{}", item.typeData == rk::TypeData::header ? "# " : "", item.objectData, item.yInit));
    EXPECT_THAT(entries, ElementsAre("# Wreck@0", "Wreck 1@24", "# Cave@84", "# Reef@108", "Reef 1@132", "Reef 2@192",
                                     "Reef 3@252", "# Kelp@312", "Kelp 1@336"));
    ASSERT_EQ(list.c.size(), 4U);
    EXPECT_EQ(list.c[2]->yInit, 108);

    // A header rests on its entry until the view's top reaches it; the next one pushes it up and out.
    const auto headerYs = [&] {
        std::vector<double> ys;
        for (const rk::TableHeader* header : list.c)
            ys.push_back(header->y);
        return ys;
    };
    EXPECT_THAT(headerYs(), ElementsAre(0, 84, 108, 312));
    touch(TouchPhase::began, {160, 200});
    touch(TouchPhase::moved, {160, 100});
    host().step();
    EXPECT_EQ(list.listItems.y, -100);
    EXPECT_THAT(headerYs(), ElementsAre(-40, -16, 8, 212));
    touch(TouchPhase::moved, {160, 90});
    host().step();
    EXPECT_THAT(headerYs(), ElementsAre(-48, -24, 0, 202));
    touch(TouchPhase::ended, {160, 90});

    // A row on a header's entry keeps its place, and shows neither its background nor any content.
    const auto headers = std::ranges::count_if(list.rows(), [](const TableRow* row) {
        if (row->isHeader()) {
            EXPECT_FALSE(row->colorRect->isVisible);
            EXPECT_EQ(row->numChildren(), 1U);
        }
        return row->isHeader();
    });
    EXPECT_GE(headers, 1);
}

TEST_F(RKTableViewTest, RowsUnderHeadersAreRecycledAtTheirEntriesPlaces)
{
    std::vector<std::string> data;
    for (const char* category : {"Reef", "Kelp", "Wreck"})
        for (int i = 1; i <= 10; ++i)
            data.push_back(fmt::format("{} {}", category, i));
    Names& list = show({.data = data, .cat = firstWord});
    // A view can hold a header and seven rows, one more entry than rows alone.
    EXPECT_EQ(list.numRender, 10);

    for (const double distance : {-700.0, -700.0, 500.0}) {
        drag({160, 250}, {160, 250 + distance / 2}, 400);
        drag({160, 250}, {160, 250 + distance / 2}, 400);
        wait(3000);
        const std::vector<int> ids = shownIds(list);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            EXPECT_EQ(ids[k], ids.front() + static_cast<int>(k));
            EXPECT_EQ(list.rows()[k]->y, list.itemData[ids[k] - 1].yInit);
            EXPECT_EQ(list.rows()[k]->isHeader(), list.itemData[ids[k] - 1].typeData == rk::TypeData::header);
        }
        // The view is covered.
        EXPECT_LE(list.rows().front()->y, -list.listItems.y);
        EXPECT_GE(list.rows().back()->y + kRowSize, list.viewSize - list.listItems.y);
    }
    tap({160, 250});
    EXPECT_EQ(taps, 1);
}

TEST_F(RKTableViewTest, ARowMadeByHandAnswersThroughItsList)
{
    Names& list = showNames(3);
    std::vector<std::string> tapped;
    auto& row = stage().insert(list.newListItem({{.defaultImage = "released.png",
                                                  .over = "pressed.png",
                                                  .bgWidth = 100,
                                                  .bgHeight = 40,
                                                  .onRelease =
                                                      [&](const engine::TouchEvent&) {
                                                          tapped.emplace_back("by hand");
                                                          return true;
                                                      }},
                                                 "Bonus",
                                                 {},
                                                 7}));
    row.setPosition({0, 440});
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(dynamic_cast<engine::Text&>(row.child(2)).text(), "Bonus");
    EXPECT_FALSE(row.over->isVisible);

    list.enableSelected();
    tap({50, 460});
    EXPECT_THAT(tapped, ElementsAre("by hand"));
    EXPECT_TRUE(row.over->isVisible);
    EXPECT_EQ(list.highlighted(), &row);
}

TEST_F(RKTableViewTest, InTableFindsAValueAmongThoseOfATable)
{
    const std::vector<std::string> packs{"Reef", "Kelp"};
    EXPECT_TRUE(rk::in_table(std::string("Kelp"), packs));
    EXPECT_FALSE(rk::in_table(std::string("Wreck"), packs));
    EXPECT_FALSE(rk::in_table(1, std::vector<int>{}));
}

} // namespace
} // namespace test
