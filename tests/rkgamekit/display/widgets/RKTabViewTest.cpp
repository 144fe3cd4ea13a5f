/*
 * Shows a view with three tabs and checks how choosing one affects its sound, its content and its
 * callbacks. show() fills in the places, the buttons and the callbacks around the options a test
 * gives. Asking for a content, inserting it and removing it each append to the string log, so a
 * single comparison proves their order. Screenshots confirm which tab looks chosen and where the
 * content stands.
 */
#include "rkgamekit/display/widgets/RKTabView.hpp"

#include "engine/display/Rect.hpp"
#include "rkgamekit/core/audio/SoundInfo.hpp"
#include "support/Recording.hpp"
#include "support/SheetTest.hpp"

#include <fmt/format.h>

namespace test {
namespace {

using engine::Point;
using rk::ListOrientation;

constexpr Point kBar{20, 40};
constexpr Point kContentArea{20, 100};
/// The tabs are 20 units square, 10 apart.
constexpr double kTabStep = 30;
const rk::SoundInfo kTabSound{.file = "tab.wav"};

class RKTabViewTest : public SheetTest {
protected:
    // Writes the sound file before a test builds a view, so that kTabSound names a file that
    // exists.
    RKTabViewTest() { writeWav(resources.path() / kTabSound.file, 100, steady(0.4)); }

    /// Three tabs, red until chosen and green then. The first two have a content; the third none.
    rk::RKTabView& show(rk::TabViewOptions options = {})
    {
        options.buttonViewParams.x = kBar.x;
        options.buttonViewParams.y = kBar.y;
        options.contentViewParams.x = kContentArea.x;
        options.contentViewParams.y = kContentArea.y;
        // A zero offset counts as not given, so this helper cannot show tabs that touch. With 20
        // units a tab, the 10 here make up kTabStep.
        if (options.buttonOffset == Point{})
            options.buttonOffset = {10, 0};
        for (int i = 1; i <= 3; ++i)
            options.buttons.push_back(
                {.label = fmt::format("{}", i),
                 .defaultStyle = rk::ButtonStyle{.sheet = kSheet, .defaultImage = "red", .overImage = "white"},
                 .selectedStyle = rk::ButtonStyle{.sheet = kSheet, .defaultImage = "green", .overImage = "white"},
                 .sound = i == 2 ? &kTabSound : nullptr});
        options.contentCallback = [this](int index) -> std::unique_ptr<engine::DisplayObject> {
            // Logged before the decision, so a tab that has no content to give still leaves its
            // "ask".
            log += fmt::format("ask {} ", index);
            if (index > 2)
                return nullptr;
            auto content = std::make_unique<engine::Rect>(engine::Size{100, 60});
            content->setFillColor(index == 1 ? kBlue : kRed);
            return content;
        };
        options.callbacks = {
            .onInsert =
                [this](rk::RKTabView& view, engine::DisplayObject& content) {
                    // "shown" means that getContent() already returns the new content when the
                    // callback runs.
                    log += fmt::format("insert {} ", &content == view.getContent() ? "shown" : "other");
                },
            .onRemove =
                [this](rk::RKTabView& view, engine::DisplayObject& content) {
                    // "in" means that the old content is still a child of contentView, so onRemove
                    // runs before it is taken out.
                    log += fmt::format("remove {} ", content.parent() == &view.contentView ? "in" : "out");
                }};
        return stage().add<rk::RKTabView>(rk::TabViewServices{style(), lib().audio}, std::move(options));
    }

    // The 10 leads from a tab's corner to its middle: the second tab is tapped at {20 + 10 + 30,
    // 40 + 10} = {60, 50}.
    static Point tabAt(int index) { return kBar + Point{10 + (index - 1) * kTabStep, 10}; }

    /// One letter a tab: + chosen, - not, by the colour on the screen.
    std::string looks()
    {
        const Screenshot shot(host());
        std::string letters;
        for (int i = 1; i <= 3; ++i)
            // Beside the label, which stands in the middle.
            letters += shot.at(tabAt(i) + Point{-7, -7}) == kGreen ? '+' : '-';
        return letters;
    }

    std::string log;
};

TEST_F(RKTabViewTest, ChoosingATabPlaysItsSoundAndSwapsTheContentAfterOnRemoveAndBeforeOnInsert)
{
    std::vector<std::string> played;
    const auto listening = engine().audio.began().subscribe([&](std::string_view file) { played.emplace_back(file); });
    auto& tabs = show();
    EXPECT_EQ(log, "ask 1 insert shown ");
    EXPECT_EQ(looks(), "+--");
    // The content stands with its top left corner at the area's origin.
    EXPECT_EQ(Screenshot(host()).at(kContentArea + Point{2, 2}), kBlue);
    EXPECT_EQ(Screenshot(host()).at(kContentArea + Point{-2, -2}), engine::kBlack);

    log.clear();
    tap(tabAt(2));
    // The new content is asked for before the old one is removed. That order lets a tab with
    // nothing to give leave the present content in place.
    EXPECT_EQ(log, "ask 2 remove in insert shown ");
    EXPECT_EQ(looks(), "-+-");
    EXPECT_THAT(played, testing::ElementsAre("tab.wav"));
    EXPECT_EQ(Screenshot(host()).at(kContentArea + Point{50, 30}), kRed);
    EXPECT_EQ(tabs.contentView.numChildren(), 1U);

    // A tab without a content is not chosen, and the chosen one does nothing.
    log.clear();
    tap(tabAt(3));
    tap(tabAt(2));
    // Only the third tab asks; the tap on the second, already chosen, does not reach the content
    // callback.
    EXPECT_EQ(log, "ask 3 ");
    EXPECT_EQ(looks(), "-+-");
    EXPECT_EQ(Screenshot(host()).at(kContentArea + Point{50, 30}), kRed);
}

TEST_F(RKTabViewTest, TabsFollowEachOtherByTheirSizeAndTheOffsetAndTheChosenComesToTheFront)
{
    auto& row = show({.buttonOffset = {10, 0}});
    // Positions are relative to the bar: two tabs of 20 and two offsets of 10 put the third at 60,
    // whatever kBar is.
    EXPECT_EQ(row.buttons[2]->position(), (Point{60, 0}));
    row.removeSelf();

    auto& column = show({.buttonViewParams = {.orientation = ListOrientation::vertical}, .buttonOffset = {0, 5}});
    EXPECT_EQ(column.buttons[1]->position(), (Point{0, 25}));
    EXPECT_EQ(column.buttons[2]->position(), (Point{0, 50}));
    // Child 2 is the frontmost of the three. The first tab is chosen at the start, so it has moved
    // there, while the order in buttons stays as it was.
    EXPECT_EQ(&column.buttonView.child(2), column.buttons[0]);

    column.selectButton(2);
    EXPECT_EQ(&column.buttonView.child(2), column.buttons[1]);
    EXPECT_EQ(column.buttons[0]->currentState(), rk::StateKey(false));
    EXPECT_EQ(column.buttons[1]->currentState(), rk::StateKey(true));
    column.deselectAllButtons(0);
    EXPECT_EQ(column.buttons[1]->currentState(), rk::StateKey(false));
}

TEST_F(RKTabViewTest, TheBarAndTheContentStandAtTheirPlacesOnTheirBackgrounds)
{
    const auto& above = show({.buttonViewParams = {.backgroundImage = kSheet.frame("white")},
                              .contentViewParams = {.backgroundImage = kSheet.frame("white")}});
    // With no zIndex given, the bar is the later of the two children and so lies in front of the
    // content.
    EXPECT_EQ(&above.child(1), &above.buttonView);
    // The background is the first child, behind the tabs, and its edge, not its middle, stands at
    // the bar's place.
    EXPECT_EQ(above.buttonView.child(0).contentBounds().xMin, kBar.x);
    EXPECT_EQ(above.contentView.child(0).contentBounds().yMin, kContentArea.y);

    // The higher zIndex goes in front, which reverses the default order.
    const auto& below = show({.buttonViewParams = {.zIndex = 1}, .contentViewParams = {.zIndex = 2}});
    EXPECT_EQ(&below.child(1), &below.contentView);
}

TEST_F(RKTabViewTest, ContentsAreInsertedAndRemovedByHandAndMayKeepTheirAnchors)
{
    auto& tabs = show({.initialContentIndex = 3, .ignoreReferencePoint = true});
    // The initial tab shows as chosen, even though it had no content to give.
    EXPECT_EQ(tabs.getContent(), nullptr);
    EXPECT_EQ(looks(), "--+");
    // With no content there is nothing to remove, and onRemove is not called: the log still holds
    // only the first question.
    tabs.removeTabViewContent();
    EXPECT_EQ(log, "ask 3 ");

    auto content = std::make_unique<engine::Rect>(engine::Size{40, 40});
    // The view takes over ownership in the next call, so the plain pointer is kept to recognise
    // the content afterwards.
    engine::Rect* kept = content.get();
    tabs.insertTabViewContent(std::move(content));
    EXPECT_EQ(tabs.getContent(), kept);
    // With ignoreReferencePoint the anchor stays in the middle, so the content is centred on the
    // area's origin instead of having its corner there.
    EXPECT_EQ(kept->anchorX, 0.5);
    EXPECT_EQ(kept->position(), (Point{0, 0}));

    log.clear();
    tabs.removeTabViewContent();
    EXPECT_EQ(log, "remove in ");
    EXPECT_EQ(tabs.getContent(), nullptr);
}

} // namespace
} // namespace test
