/*
 * Puts scroll lists on a stage, drives them by calls and simulated touches, and checks which items
 * exist, where they are and which one has the focus. The fixture builds the items: its callback
 * logs each number it is asked for, and a listener on the item logs focus gained and lost. Item
 * numbers count from 1, while places in getItems() count from 0. Movement takes simulated time, so
 * tests wait before reading a final position, or read at once to catch the state before the move.
 */
#include "rkgamekit/display/lists/RKScrollList.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"

#include <fmt/format.h>

namespace {

using engine::Point;
using engine::TouchPhase;
using rk::ListOrientation;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr Point kCenter{160, 240};
// Milliseconds to wait for a page to settle at the centre before its position is compared exactly.
constexpr double kSnapTime = 120;

class RKScrollListTest : public test::LibraryTest {
protected:
    std::unique_ptr<rk::ScrollListItem> newItem()
    {
        auto item = std::make_unique<rk::ScrollListItem>();
        // The rectangle gives the item its extent. itemSize is read now, so a test has to set it
        // before show() and leave it while a lazy list may still build items.
        item->add<engine::Rect>(itemSize);
        item->focus.connect(*item, [this](const rk::FocusEvent& event) {
            // Logs the number the item has at that moment, which after an insertion or removal may
            // differ from the one it was built with.
            events.push_back(
                fmt::format("{} {}", event.phase == rk::FocusPhase::got ? "got" : "lost", event.target.index));
        });
        return item;
    }

    // Sets the centre and the item callback over whatever the options hold. The stage owns the
    // list, and list refers to the newest one. Older lists stay on the stage until removed, and
    // neither made nor events is cleared here.
    rk::RKScrollList& show(rk::ScrollListOptions options, ListOrientation orientation = ListOrientation::horizontal)
    {
        options.centerX = kCenter.x;
        options.centerY = kCenter.y;
        options.itemCallback = [this](int index, int) {
            made.push_back(index);
            return newItem();
        };
        list = &stage().add<rk::RKScrollList>(engine(), lib().screen, orientation, std::move(options));
        return *list;
    }

    /// Two sections of two items, 20 high, under headers 10 high.
    void showSections()
    {
        itemSize = {100, 20};
        show({.numItems = 2,
              .disableLazy = true,
              .yOffset = 2,
              .sectionHeaderCallback =
                  [this](int) {
                      auto header = std::make_unique<engine::Rect>(engine::Size{100, 10});
                      // The list takes ownership of the header, so this pointer is good only while
                      // the list keeps it.
                      headers.push_back(header.get());
                      return header;
                  },
              .sectionSizeCallback = [](int) { return 2; },
              .headerNextOffSet = 4},
             ListOrientation::vertical);
    }

    // Collects one value per item in list order. std::invoke lets the caller pass a plain pointer
    // to a member.
    template <class Property>
    std::vector<double> each(Property property) const
    {
        std::vector<double> values;
        for (const rk::ScrollListItem* item : list->getItems())
            values.push_back(std::invoke(property, item));
        return values;
    }

    Point centerOf(std::size_t place) const { return list->getItems().at(place)->contentBounds().center(); }
    // Item numbers start at 1, so 0 can stand for no focus.
    int focusedIndex() const { return list->getFocusedItem() ? list->getFocusedItem()->index : 0; }

    engine::Size itemSize{300, 200};
    rk::RKScrollList* list = nullptr;
    std::vector<engine::DisplayObject*> headers;
    std::vector<int> made;
    std::vector<std::string> events;
};

// Pages are 300 wide around x 160, so page 1 ends at 310 and page 2 still shows on a screen of
// 320. Building goes out from the focused page, onwards first and then back: 3, 4, 2, 1.
TEST_F(RKScrollListTest, MakesOnlyThePagesNearTheScreenAndFocusesTheFirst)
{
    show({.numItems = 5});
    EXPECT_THAT(made, ElementsAre(1, 2));
    EXPECT_THAT(events, ElementsAre("got 1"));

    made.clear();
    show({.numItems = 5, .initialFocus = 3});
    EXPECT_THAT(made, ElementsAre(3, 4, 2, 1));
    // Items are kept in the order of their numbers, not the order in which they were built.
    EXPECT_THAT(each(&rk::ScrollListItem::index), ElementsAre(1, 2, 3, 4));
    // The first page built sits at half its width, 150, and the others are 300 apart to both
    // sides, so earlier pages get negative positions.
    EXPECT_THAT(each(&rk::ScrollListItem::x), ElementsAre(-450, -150, 150, 450));
    EXPECT_EQ(list->getFocusedItem()->contentBounds().center(), kCenter);
}

// Focusing 20 and then 1 from page 10 has to build everything in between without a gap. A count of
// 20 shows that no page was built twice.
TEST_F(RKScrollListTest, FocusingAFarPageMakesThePagesOnTheWayInBothDirections)
{
    show({.numItems = 20, .initialFocus = 10, .xOffset = 5});
    for (const int number : {20, 1}) {
        list->focusOnItem(number);
        EXPECT_EQ(focusedIndex(), number);
        EXPECT_EQ(list->getFocusedItem()->contentBounds().center(), kCenter);
    }
    EXPECT_EQ(made.size(), 20u);
    // An offset of 5 makes the step 305, and there are 19 steps from the first page to the last.
    EXPECT_EQ(centerOf(19).x - centerOf(0).x, 19 * 305);
}

TEST_F(RKScrollListTest, RefusesMissingInputAndNumbersOutOfBounds)
{
    EXPECT_THAT([&] { rk::newVerticalScrollList(engine(), lib().screen, {.numItems = 1}); },
                ThrowsMessage<engine::Error>(StrEq("Error: missing input arguments!")));
    const auto isOutOfBounds = ThrowsMessage<engine::Error>(StrEq(" Index out of bounds"));
    // An empty list fails already when it is made, since its initial focus has no item to go to.
    EXPECT_THAT([&] { show({.numItems = 0}); }, isOutOfBounds);
    show({.numItems = 3});
    EXPECT_THAT([&] { list->focusOnItem(0); }, isOutOfBounds);
    EXPECT_THAT([&] { list->focusOnItem(4); }, isOutOfBounds);
}

// 40 units turn the page in 300 ms but not in 600, while 155, just over half a page, turns it even
// in 900. A swipe that is both quick and long still turns one page only, and at the first and last
// page there is nowhere to go.
TEST_F(RKScrollListTest, ASwipeTurnsThePageWhenItIsQuickOrLong)
{
    const struct {
        int from;
        double distance;
        double time;
        int to;
    } swipes[] = {{2, -40, 300, 3},  {2, 40, 300, 1},  {2, -40, 600, 2}, {2, -155, 900, 3},
                  {2, -155, 100, 3}, {5, -40, 300, 5}, {1, 40, 300, 1}};

    // Square pages let the same distances serve both orientations.
    itemSize = {300, 300};
    for (const auto orientation : {ListOrientation::horizontal, ListOrientation::vertical}) {
        for (const auto& [from, distance, time, to] : swipes) {
            SCOPED_TRACE(fmt::format("{} units in {} ms from page {}", distance, time, from));
            show({.numItems = 5, .initialFocus = from}, orientation);
            events.clear();

            // Axis turns the signed distance into a step along the list's own direction.
            drag(kCenter, kCenter + rk::Axis{orientation}.step(distance), time);
            // The focus is settled when the finger lifts, before the snap. Staying on the same
            // page is also logged as lost and got.
            EXPECT_THAT(events, ElementsAre(fmt::format("lost {}", from), fmt::format("got {}", to)));
            wait(kSnapTime);
            EXPECT_EQ(list->getFocusedItem()->contentBounds().center(), kCenter);
            // Takes the list away, so the next round's touches can't meet an old one.
            list->removeSelf();
        }
    }
}

TEST_F(RKScrollListTest, ATouchThatIsNoDragReachesTheNeighbouringPage)
{
    itemSize = {200, 200};
    show({.numItems = 3});
    rk::ScrollListItem& neighbour = *list->getItems()[1];
    neighbour.touch.connect(neighbour, [&](const engine::TouchEvent& event) {
        // Focuses the page on touch end but returns false, so the listener doesn't claim the touch
        // for itself.
        if (event.phase == TouchPhase::ended)
            neighbour.list()->focusOnItem(neighbour, true);
        return false;
    });

    // Starts on the neighbour, which begins at x 260. The list takes this as a drag, so the
    // neighbour doesn't hear the end; at 20 units in 600 ms it is too short and slow to turn the
    // page.
    drag({300, 240}, {280, 240}, 600);
    EXPECT_EQ(focusedIndex(), 1);
    wait(kSnapTime);

    // Mostly vertical on a horizontal list, so it is no drag and the neighbour's listener gets the
    // end.
    drag({300, 240}, {290, 200}, 100);
    EXPECT_EQ(focusedIndex(), 2);
    EXPECT_GT(centerOf(1).x, 300) << "the focus comes before the move";
    wait(kSnapTime);
    EXPECT_EQ(centerOf(1), kCenter);
}

// No time passes between the focus call and the touch, so the list is still at its start. The
// finger then pulls it 20 units, and 160 - 20 = 140 must hold after the time a snap would take.
TEST_F(RKScrollListTest, AFingerThatCatchesASnappingListHoldsIt)
{
    show({.numItems = 3});
    list->focusOnItem(2, true);
    touch(TouchPhase::began, kCenter);
    touch(TouchPhase::moved, kCenter + Point{-20, 0});
    wait(kSnapTime);
    EXPECT_EQ(centerOf(0).x, 140);
}

TEST_F(RKScrollListTest, ASecondFingerDoesNotDisturbADrag)
{
    engine().stage.touches.isMultitouch = true;
    show({.numItems = 3});
    touch(TouchPhase::began, kCenter);
    touch(TouchPhase::moved, kCenter + Point{-40, 0});
    // The second finger begins and ends in the middle of the first one's drag. If it ended that
    // drag, the last touch couldn't turn the page.
    touch(TouchPhase::began, kCenter, 2);
    touch(TouchPhase::ended, kCenter, 2);
    touch(TouchPhase::ended, kCenter + Point{-40, 0});
    EXPECT_EQ(focusedIndex(), 2);
}

// With borders at 0 and 320 the first item rests against the left one, at 50, instead of at the
// centre.
TEST_F(RKScrollListTest, AFlickGlidesToRestOrToABorder)
{
    itemSize = {100, 100};
    show({.numItems = 10, .disableFocus = true, .leftBorder = 0, .rightBorder = 320});
    EXPECT_EQ(centerOf(0).x, 50) << "focusing keeps to the borders";

    // 4 units in the first frame, and a tenth less in each of the 28 that follow.
    touch(TouchPhase::began, kCenter);
    wait(200);
    touch(TouchPhase::moved, kCenter + Point{-40, 0});
    touch(TouchPhase::ended, kCenter + Point{-40, 0});
    wait(2000);
    // The finger takes the item from 50 to 10. The glide adds 4 + 3.6 + 3.24 and so on, about 38.1
    // in all, so it rests near -28.1.
    EXPECT_NEAR(centerOf(0).x, 10 - 40 * (1 - std::pow(0.9, 29)), 1e-6);

    drag({300, 240}, {20, 240}, 50);
    wait(2000);
    // A much faster flick would run past the end, but the last item's right edge stops at 320,
    // which puts its centre at 270.
    EXPECT_NEAR(centerOf(9).x, 270, 1e-6);

    drag({200, 240}, {100, 240}, 200);
    EXPECT_NEAR(centerOf(9).x, 270, 1e-6) << "nor can a finger pull the end in";
}

TEST_F(RKScrollListTest, AFlickOfNoDurationAndWithoutBordersStaysFiniteAndATouchStopsIt)
{
    // Wide enough that the finger at the centre still meets the item after it has moved by 420
    // units.
    itemSize = {30000, 100};
    show({.numItems = 1, .disableFocus = true});
    touch(TouchPhase::began, kCenter);
    touch(TouchPhase::moved, kCenter + Point{20, 0});
    touch(TouchPhase::ended, kCenter + Point{20, 0});
    wait(test::kFrame);
    // The 20 units took no time, so a plain division would give an endless speed. The glide is
    // held to 400 units in its first frame.
    EXPECT_EQ(centerOf(0).x, 160 + 20 + 400);

    touch(TouchPhase::began, kCenter);
    // The touch ends the glide, so half a second later the item hasn't moved on.
    wait(500);
    EXPECT_EQ(centerOf(0).x, 580);
}

// The borders at 40 and 440 limit focusing, so the last item rests with its bottom at 440 and the
// first with its centre at 40 + 50 = 90.
TEST_F(RKScrollListTest, AlignsMovesAndFocusesWithinItsBorders)
{
    itemSize = {100, 100};
    show({.numItems = 12, .initialFocus = 8, .disableFocus = true, .topBorder = 40, .bottomBorder = 440},
         ListOrientation::vertical);
    list->focusOnItem(12);
    EXPECT_EQ(list->getFocusedItem()->contentBounds().yMax, 440);
    list->focusOnItem(1);
    EXPECT_EQ(centerOf(0).y, 90);

    // A vertical list takes the second number only: x stays 160 and y goes from 90 to 60. Unlike
    // focusing, this move may pass the border.
    list->moveGroup(7, -30);
    EXPECT_EQ(centerOf(0), (Point{160, 60}));
    list->alignWithMaxBorder();
    EXPECT_EQ(centerOf(11).y, 390);
    list->alignWithMinBorder();
    EXPECT_EQ(centerOf(0).y, 90);
}

// The item that was second becomes third. Without animation it is at 750 when the call returns;
// with it, it is still at 450 and has to arrive within the 300 ms waited.
TEST_F(RKScrollListTest, AnAddedItemPushesTheLaterOnesOnAndTakesTheFocus)
{
    for (const bool animated : {false, true}) {
        show({.numItems = 4, .disableLazy = true});
        const auto& added = list->addItemToList(newItem(), {.index = 2, .animated = animated});
        EXPECT_EQ(list->getFocusedItem(), &added);
        EXPECT_EQ(list->getItems()[2]->x, animated ? 450 : 750);

        wait(300);
        EXPECT_THAT(each(&rk::ScrollListItem::index), ElementsAre(1, 2, 3, 4, 5));
        EXPECT_THAT(each(&rk::ScrollListItem::x), ElementsAre(150, 450, 750, 1050, 1350));
        list->focusOnItem(5);
        // Starts from the new last item and swipes back one page, which proves that the added item
        // took part in touch handling.
        drag(kCenter, kCenter + Point{40, 0}, 100);
        EXPECT_EQ(focusedIndex(), 4) << "the new end takes touches";
        list->removeSelf();
    }
}

// Only some of the five items exist when the new one goes in, and its index may lie before, among
// or after them. It must be counted against the full list and not against the items built so far.
TEST_F(RKScrollListTest, AnItemAddedToALazyListGoesAtItsIndexAmongAllTheItems)
{
    struct Case {
        int initialFocus;
        int index;
    };
    for (const auto& [initialFocus, index] : {Case{1, 6}, Case{1, 4}, Case{5, 1}, Case{5, 2}}) {
        show({.numItems = 5, .initialFocus = initialFocus});
        const auto& added = list->addItemToList(newItem(), {.index = index});
        EXPECT_EQ(added.index, index);
        // Visiting both ends makes the list build what was still lacking, so that the whole order
        // can be compared.
        list->focusOnItem(6);
        list->focusOnItem(1);

        EXPECT_THAT(each(&rk::ScrollListItem::index), ElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_EQ(list->getItems().at(static_cast<std::size_t>(index - 1)), &added) << index;
        const auto xs = each(&rk::ScrollListItem::x);
        // Looks for a neighbouring pair that isn't 300 apart; reaching the end means that there is
        // neither a gap nor an overlap.
        EXPECT_TRUE(std::ranges::adjacent_find(xs, [](double a, double b) { return b - a != 300; }) == xs.end());
        list->removeSelf();
    }
}

// The count passed as an argument beats the 9 in the options, so the builder is asked for 2 and
// then 3 items. The trailing true keeps the horizontal list from focusing an added item; without
// it the vertical list does focus it.
TEST_F(RKScrollListTest, TheOlderFormsTakeTheCountTheBuilderAndTheFocusSwitchOverTheOptions)
{
    const auto builder = [this](int index, int) {
        made.push_back(index);
        return newItem();
    };
    const rk::ScrollListOptions options{.numItems = 9, .centerX = kCenter.x, .centerY = kCenter.y, .disableLazy = true};
    const auto horizontal = rk::newHorizontalScrollList(engine(), lib().screen, 2, builder, "", options, true);
    const auto vertical = rk::newVerticalScrollList(engine(), lib().screen, 3, builder, "", options);

    EXPECT_THAT(made, ElementsAre(1, 2, 1, 2, 3));
    const auto& kept = horizontal->addItemToList(newItem(), {.index = 1});
    EXPECT_NE(horizontal->getFocusedItem(), &kept);
    const auto& focused = vertical->addItemToList(newItem(), {.index = 1});
    EXPECT_EQ(vertical->getFocusedItem(), &focused);
    EXPECT_GT(vertical->getItems()[1]->y, vertical->getItems()[0]->y);
}

// Removing the focused second item gives the focus to the one that takes over number 2, logged
// once and without a "lost".
TEST_F(RKScrollListTest, RemovingAnItemClosesTheGapAndLocksOnce)
{
    for (const bool animated : {false, true}) {
        show({.numItems = 4, .initialFocus = 2, .disableLazy = true});
        events.clear();
        // No item has number 9, so this changes nothing.
        list->removeItemFromList({.index = 9});
        list->removeItemFromList({.index = 2, .animated = animated});
        // An animated removal keeps the item in the list until its animation is over, hence still
        // four here.
        EXPECT_EQ(list->getItems().size(), animated ? 4u : 3u);

        wait(700);
        EXPECT_THAT(events, ElementsAre("got 2"));
        EXPECT_THAT(each(&rk::ScrollListItem::index), ElementsAre(1, 2, 3));
        EXPECT_THAT(each(&rk::ScrollListItem::x), ElementsAre(150, 450, 750));
        EXPECT_THROW(list->focusOnItem(4), engine::Error);
    }
}

TEST_F(RKScrollListTest, CanBeEmptiedAndFilledAgain)
{
    show({.numItems = 2, .disableLazy = true});
    list->removeItemFromList({.index = 1, .animated = true});
    // Item 1 is still fading, so the other one is still number 2. The custom animation must call
    // done for the removal to finish, and here it does so at once.
    list->removeItemFromList({.index = 2, .animated = true, .animation = [](auto&, auto done) { done(); }});
    wait(700);
    EXPECT_THAT(list->getItems(), IsEmpty());
    EXPECT_EQ(list->getFocusedItem(), nullptr);

    // The first item of an emptied list goes back to the centre, not to where the old ones were.
    list->addItemToList(newItem(), {});
    EXPECT_EQ(centerOf(0), kCenter);
}

// Header 1 takes 0 to 10. After 4 + 2 units the first item runs from 16 to 36, centre 26, and the
// next from 38 to 58, centre 48. Header 2 follows at 58 with its centre at 63, and its items are
// at 84 and 106.
TEST_F(RKScrollListTest, SectionsAreNumberedApartAndKeepTheirItemsUnderTheirHeaders)
{
    showSections();
    EXPECT_THAT(each(&rk::ScrollListItem::y), ElementsAre(26, 48, 84, 106));
    EXPECT_EQ(headers[1]->y, 63);
    const Point onHeader = headers[1]->contentBounds().center();
    // A header can be found under a touch as well as an item.
    EXPECT_EQ(list->getItemUnderEvent({.x = onHeader.x, .y = onHeader.y}), headers[1]);

    // Adding to section 1 pushes the second header and its items down by 20 + 2 = 22 and leaves
    // their numbers alone, since numbering restarts in each section.
    list->addItemToList(newItem(), {.index = 3, .section = 1});
    EXPECT_THAT(each(&rk::ScrollListItem::y), ElementsAre(26, 48, 70, 106, 128));
    EXPECT_THAT(each(&rk::ScrollListItem::index), ElementsAre(1, 2, 3, 1, 2));
    EXPECT_EQ(headers[0]->y, 5);
    EXPECT_EQ(headers[1]->y, 85);

    // Taking the first item out undoes that shift, and the remaining items of section 1 are
    // numbered from 1 again.
    list->removeItemFromList({.index = 1, .section = 1});
    EXPECT_THAT(each(&rk::ScrollListItem::y), ElementsAre(26, 48, 84, 106));
    EXPECT_THAT(each(&rk::ScrollListItem::section), ElementsAre(1, 1, 2, 2));
    EXPECT_THAT(each(&rk::ScrollListItem::index), ElementsAre(1, 2, 1, 2));
    EXPECT_EQ(headers[1]->y, 63);
}

} // namespace
