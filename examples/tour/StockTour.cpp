/*
 * Keeps one page alive at a time between a lasting backdrop and a lasting frame. Arrows, markers
 * and keys all end in `show`, which takes down the old page, changes the backdrop and the texts,
 * makes a new layer and has the page's row build into it. The stage holds the groups, while the
 * tour holds the page object and plain pointers to the groups. A page must therefore go before its
 * layer, and the frame must exist before the first page is shown.
 */
#include "tour/StockTour.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "tour/TourLook.hpp"

#include <fmt/format.h>

#include <string>

namespace tour {

namespace {

constexpr double kTitleY = 28;
constexpr double kHintY = 56;
/// Clear of the arrows; a longer hint takes two lines.
constexpr double kHintWidth = 264;
/// The arrows stand beside the title, the markers along the bottom edge.
constexpr double kArrowInset = 20;
constexpr double kMarkerY = 473;
constexpr double kMarkerGap = 20;
/// The number of seas that the pages take in turn as their backdrop.
constexpr int kSeaCount = 6;

// The name is the middle of both frame names: "left" gives "bt_arrowleft_notpressed" and
// "bt_arrowleft_pressed".
rk::ButtonStyle arrowLook(const char* name)
{
    return {.sheet = kSelectionSheet,
            .defaultImage = fmt::format("bt_arrow{}_notpressed", name),
            .overImage = fmt::format("bt_arrow{}_pressed", name)};
}

} // namespace

// The backdrop is added before the frame, which leaves room for `show` to put each page's layer
// between them.
StockTour::StockTour(rk::RKLibrary& lib, std::size_t firstPage)
    : lib_(lib), stage_(lib.engine.stage.content), backdrop_(stage_.add<engine::Group>()),
      frame_(stage_.add<engine::Group>())
{
    // Comes before `show`, which writes through `title_` and `hint_` without checking them.
    buildFrame();
    keys_ = lib.engine.runtime.key.subscribe([this](const engine::KeyEvent& event) {
        if (event.phase != engine::KeyPhase::down)
            return false;
        // A single character counts as a page number only within the number of pages: with five
        // pages, '1' to '5' match and '5' shows index 4. Keys that the tour doesn't use return
        // false, those it does return true.
        const std::string& key = event.keyName;
        if (key == engine::kLeftKey)
            previous();
        else if (key == engine::kRightKey)
            next();
        else if (key.size() == 1 && key[0] >= '1' && key[0] < static_cast<char>('1' + tourPages().size()))
            show(static_cast<std::size_t>(key[0] - '1'));
        else
            return false;
        return true;
    });
    show(firstPage);
}

StockTour::~StockTour()
{
    // The page goes before its layer, as in `show`. The frame goes too: its arrows and markers call this tour.
    page_.reset();
    // The stage holds these groups, so they would stay on it after the tour if they weren't
    // removed by hand.
    if (layer_)
        layer_->removeSelf();
    frame_.removeSelf();
    backdrop_.removeSelf();
}

void StockTour::buildFrame()
{
    const rk::RKScreenDimensions& screen = lib_.screen;
    title_ = &label(lib_, frame_, "", {screen.centerX, kTitleY}, 24);
    // Built from `lettering` rather than `label`, since the width and the alignment must be set
    // before the text is made.
    rk::TextParams hint = lettering("", {screen.centerX, kHintY}, 14);
    hint.width = kHintWidth;
    hint.align = engine::TextAlign::center;
    hint_ = &frame_.insert(lib_.style.newText(hint));

    frame_.insert(lib_.style.newButton({.id = "btPrevious",
                                        .style = arrowLook("left"),
                                        .x = screen.screenLeft + kArrowInset,
                                        .y = kTitleY,
                                        .onRelease = [this] { previous(); }}));
    frame_.insert(lib_.style.newButton({.id = "btNext",
                                        .style = arrowLook("right"),
                                        .x = screen.screenRight - kArrowInset,
                                        .y = kTitleY,
                                        .onRelease = [this] { next(); }}));

    const std::size_t count = tourPages().size();
    for (std::size_t place = 0; place < count; ++place) {
        auto& marker = frame_.add<engine::Group>();
        // The order matters: `show` switches child 1, the lit image, and leaves the unlit one
        // below it always visible.
        marker.insert(lib_.style.newImage(kSelectionSheet.frame("page_marker_off")));
        marker.insert(lib_.style.newImage(kSelectionSheet.frame("page_marker_on")));
        // Centres the row on the screen. With nine pages the offsets run from -80 through 0 to 80;
        // with an even count no marker stands in the middle. The casts come before the
        // subtraction, because an unsigned difference would wrap for the markers on the left.
        marker.setPosition(
            {screen.centerX + (static_cast<double>(place) - static_cast<double>(count - 1) / 2) * kMarkerGap,
             kMarkerY});
        // A tap on a marker opens its page.
        marker.touch.connect(marker, [this, place](const engine::TouchEvent& event) {
            // `show` replaces the page's layer but not the frame, so the marker outlives the
            // handler that is running.
            if (event.phase == engine::TouchPhase::ended)
                show(place);
            return true;
        });
        // Kept in page order, so that a marker's place is its page's index.
        markers_.push_back(&marker);
    }
}

// An index past the end returns before anything is taken down, so the current page stays. Showing
// the current index again builds that page afresh.
void StockTour::show(std::size_t index)
{
    const std::vector<PageRow>& pages = tourPages();
    if (index >= pages.size())
        return;
    // The page goes before its layer, so that nothing of it outlives what it drew into.
    page_.reset();
    if (layer_)
        layer_->removeSelf();
    // Empties the backdrop but keeps its group, and with it the group's place at the bottom of the
    // stage.
    backdrop_.removeChildren();

    current_ = index;
    const PageRow& row = pages[index];
    // The six seas repeat: index 5 takes background6 and index 6 starts again with background1.
    backdrop_.insert(lib_.sheets.bgImageFromImageName(
        fmt::format("assets/ScreenGame/Backgrounds/background{}.png", index % kSeaCount + 1)));
    title_->setText(std::string(row.title));
    hint_->setText(std::string(row.hint));
    for (std::size_t place = 0; place < markers_.size(); ++place)
        markers_[place]->child(1).isVisible = place == index;

    // Index 1 places the layer over the backdrop and under the frame, so the arrows and markers
    // stay on top of each page.
    layer_ = &stage_.insert(std::make_unique<engine::Group>(), 1);
    page_ = row.make({lib_, *layer_});
    // Printed last, when the page has been built, so whoever waits for the line finds the page in
    // place. The number counts from 1.
    lib_.engine.console.print(fmt::format("page {} {}", index + 1, row.slug));
}

void StockTour::next()
{
    show((current_ + 1) % tourPages().size());
}

void StockTour::previous()
{
    // Adds the number of pages before taking 1 away, since the index is unsigned: from page 0 of
    // nine, (0 + 9 - 1) % 9 gives 8, the last page.
    show((current_ + tourPages().size() - 1) % tourPages().size());
}

} // namespace tour
