// The stock tour on the headless host: every page is built, played a little and drawn in its turn, leaves nothing
// behind, and the arrows, the keys and the markers go between pages. With GLOOP_PICTURES set, each page is kept as
// "tour-NN-<page>.png" there, to be looked at.
#include "tour/StockTour.hpp"

#include "rkgamekit/display/texts/StyledText.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"
#include "tour/Rehearsal.hpp"

#include <fmt/format.h>

#include <set>

namespace test {
namespace {

using engine::Point;

/// The texts that the stage shows, wherever they stand in it.
void collectTexts(const engine::DisplayObject& object, std::set<std::string>& texts)
{
    if (const auto* text = dynamic_cast<const engine::Text*>(&object); text && object.isVisible)
        texts.insert(text->text());
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children())
            collectTexts(*child, texts);
}

class StockTourTest : public LibraryTest {
protected:
    StockTourTest() { libraryConfig = tour::tourLibraryConfig(); }

    std::set<std::string> shownTexts()
    {
        std::set<std::string> texts;
        collectTexts(stage(), texts);
        return texts;
    }
};

TEST_F(StockTourTest, EveryPageIsBuiltPlayedAndDrawnAndLeavesNothingBehind)
{
    tour::StockTour tour(lib());
    tour::Rehearsal player(host());
    const std::size_t bareStage = stage().numChildren();
    const std::vector<tour::PageRow>& pages = tour::tourPages();
    ASSERT_LE(pages.size(), 9u) << "a digit key for each page";

    for (std::size_t index = 0; index < pages.size(); ++index) {
        SCOPED_TRACE(std::string(pages[index].slug));
        host().pressKey(std::to_string(index + 1));
        ASSERT_EQ(tour.current(), index);
        player.frame();
        tour.page().rehearse(player);

        const Screenshot shot(host());
        keepPicture(shot, fmt::format("tour-{:02}-{}", index + 1, pages[index].slug));
        EXPECT_THAT(shownTexts(),
                    testing::IsSupersetOf({std::string(pages[index].title), std::string(pages[index].hint)}));
        EXPECT_EQ(stage().numChildren(), bareStage) << "whatever a page adds stays in its layer";
    }
    // The first page again, once the last has let go of everything.
    host().pressKey("1");
    wait(100);
    EXPECT_EQ(stage().numChildren(), bareStage);
}

TEST_F(StockTourTest, AnEndedTourTakesItsFrameAndPageAlongAndLeavesTheStageToWhatFollows)
{
    const std::size_t bareStage = stage().numChildren();
    auto tour = std::make_unique<tour::StockTour>(lib());
    wait(100);
    tour.reset();

    EXPECT_EQ(stage().numChildren(), bareStage);
    // Where its arrow and a marker stood.
    tap({300, 28});
    tap({160, 473});
    host().pressKey(engine::kRightKey);
    EXPECT_EQ(stage().numChildren(), bareStage);
}

TEST_F(StockTourTest, TheArrowsTheKeysAndTheMarkersGoBetweenPages)
{
    tour::StockTour tour(lib());
    const std::size_t last = tour::tourPages().size() - 1;
    wait(100);

    tap({300, 28});
    EXPECT_EQ(tour.current(), 1u) << "the right arrow";
    host().pressKey(engine::kLeftKey);
    EXPECT_EQ(tour.current(), 0u);
    tap({20, 28});
    EXPECT_EQ(tour.current(), last) << "the left arrow goes round to the last page";
    host().pressKey(engine::kRightKey);
    EXPECT_EQ(tour.current(), 0u) << "and the right key round to the first";

    const double markers = 20.0 * static_cast<double>(last);
    tap({160 + markers / 2, 473});
    EXPECT_EQ(tour.current(), last) << "a marker opens its page";
    host().pressKey(std::to_string(last + 2));
    EXPECT_EQ(tour.current(), last) << "a digit past the pages does nothing";
}

} // namespace
} // namespace test
