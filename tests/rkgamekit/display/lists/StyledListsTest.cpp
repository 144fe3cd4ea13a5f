#include "engine/display/Rect.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"
#include "support/PictureResourcesTest.hpp"

#include <cmath>

namespace {

using engine::Point;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kListCenter{160, 240};

/// Pages of 200 units with a button in the middle, which work as those of the level selection do.
class StyledListsTest : public test::PictureResourcesTest {
protected:
    StyledListsTest() { addPicture("dot.png", 8); }

    rk::RKScrollList& showPages(rk::TableViewParams options)
    {
        options.numItems = 5;
        options.itemCallback = [this](int index, int) { return newPage(index); };
        return stage().insert(lib().style.newTableView(options));
    }

    std::unique_ptr<rk::ScrollListItem> newPage(int index)
    {
        auto page = std::make_unique<rk::ScrollListItem>();
        page->add<engine::Rect>(engine::Size{200, 200});
        page->touch.connect(*page, [&self = *page](const engine::TouchEvent& event) {
            if (event.phase == TouchPhase::ended)
                self.list()->focusOnItem(self, true);
            return false;
        });

        const auto onEvent = [this, index](const rk::ButtonEvent& event) {
            if (std::hypot(event.x - event.xStart, event.y - event.yStart) >= 10)
                event.button->loseFocus();
            else if (event.phase == TouchPhase::ended)
                opened.push_back(index);
        };
        page->insert(lib().widget.newButton(
            {.x = 0, .y = 0, .width = 100, .height = 100, .defaultFile = "dot.png", .onEvent = onEvent}));
        return page;
    }

    const rk::TableViewStyle plain;
    std::vector<int> opened;
};

TEST_F(StyledListsTest, ADragThatBeginsOnAButtonPassesToTheListAndATapDoesNot)
{
    auto& list = showPages({.style = plain, .initialFocus = 2});

    drag(kListCenter, kListCenter + Point{-40, 0}, 200);
    wait(200);
    EXPECT_EQ(list.getFocusedItem()->index, 3);
    EXPECT_EQ(list.getFocusedItem()->contentBounds().center(), kListCenter);
    EXPECT_THAT(opened, IsEmpty());

    drag(kListCenter, kListCenter + Point{5, 0}, 100);
    EXPECT_THAT(opened, ElementsAre(3));
}

TEST_F(StyledListsTest, ATapOnANeighbouringPageBringsItToTheCentre)
{
    auto& list = showPages({.style = plain, .initialFocus = 2});
    tap({20, 240});
    wait(200);
    EXPECT_EQ(list.getFocusedItem()->index, 1);
    EXPECT_EQ(list.getFocusedItem()->contentBounds().center(), kListCenter);
}

TEST_F(StyledListsTest, ATouchThatStraysInDoesNotGoOnFromAnEarlierTapOnAButton)
{
    auto& list = showPages({.style = plain, .initialFocus = 2});
    tap(kListCenter);
    touch(TouchPhase::began, {250, 450});
    touch(TouchPhase::moved, {250, 240});

    ASSERT_NE(list.getFocusedItem(), nullptr);
    EXPECT_EQ(list.getFocusedItem()->contentBounds().center(), kListCenter);
}

TEST_F(StyledListsTest, ATableViewTakesWhatItsOptionsLeaveOpenFromItsStyle)
{
    const rk::StyleSheet sheet{.tableView = {{{"Tall",
                                               {.orientation = rk::ListOrientation::vertical,
                                                .mask = "dot.png",
                                                .maskY = 7,
                                                .yOffset = 10,
                                                .disableFocus = true,
                                                .topBorder = 40,
                                                .bottomBorder = 400}}}}};
    auto& list = showPages({.style = "Tall", .styleSheet = &sheet, .x = 100, .disableLazy = true, .topBorder = 20});
    ASSERT_TRUE(list.mask);
    EXPECT_EQ((Point{list.mask->x, list.mask->y}), (Point{100, 7}));

    list.moveGroup(0, 5000);
    EXPECT_EQ(list.getItems()[1]->contentBounds(), (engine::Bounds{0, 230, 200, 430}));
    list.moveGroup(0, -5000);
    EXPECT_EQ(list.getItems()[4]->contentBounds().yMax, 400);
}

TEST_F(StyledListsTest, ThePageMarkerIsCentredAndIgnoresPagesThatItLacks)
{
    const rk::ImageDescriptor dot{.name = "dot.png", .width = 8, .height = 8};
    const auto marker =
        lib().style.newPageMarker({.style = rk::PageMarkerStyle{dot, dot}, .pageNumber = 5, .xOffset = 20});
    EXPECT_EQ(marker->currentMarker().contentBounds().center(), (Point{120, 480}));

    for (const int page : {4, 6, 0}) {
        marker->setIndex(page);
        EXPECT_EQ(marker->currentMarker().contentBounds().center(), (Point{180, 480}));
    }
}

TEST_F(StyledListsTest, AScrollViewTakesItsSizesFromTheOptionsAlone)
{
    const auto view =
        lib().style.newScrollView({.style = rk::ScrollViewStyle{.scrollWidth = 600, .friction = 0.5}, .top = 50});
    EXPECT_EQ(view->contentBounds(), (engine::Bounds{0, 50, 320, 530}));
    EXPECT_EQ(view->options().scrollWidth, std::nullopt);
    EXPECT_EQ(view->options().friction, 0.5);
}

TEST_F(StyledListsTest, ACellStyleComesBackAsItWasFiled)
{
    const rk::CellStyle row = std::make_shared<rk::CellRecord>();
    const rk::StyleSheet sheet{.cell = {{{"Row", row}}}};
    EXPECT_EQ(lib().style.getCellStyle("Row", &sheet), row);
}

} // namespace
