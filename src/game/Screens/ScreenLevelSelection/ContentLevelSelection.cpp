/*
 * Builds a paged list of packs with dots, arrows, a star count and a back button, and runs the
 * slides that bring them in and out. When a page gains focus its cell calls pageFocused, which
 * brings currentPage_, the dots, the sea and the arrows into step. The arrows only ask the table
 * to move and leave the rest to that call. goBack slides everything out through finish and then
 * pushes the title, while openLevel records the choice and hands over to the sea.
 */
#include "game/Screens/ScreenLevelSelection/ContentLevelSelection.hpp"

#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/LevelLaunch.hpp"
#include "game/Screens/ScreenLevelSelection/LevelSelectionCell.hpp"
#include "game/Screens/ScreenLevelSelection/ScreenLevelSelectionStylesheet.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr double kSlideTime = 400;
constexpr double kArrowMargin = 6;

} // namespace

// Pages and packs count from 1, so currentPage_ can take a pack's index as it is. The dots and
// arrows are made before the table, because a page is started as soon as it is built and its focus
// leads to pageFocused, which uses them.
ContentLevelSelection::ContentLevelSelection(Application& application, rk::RKContentStack& stack,
                                             const ContentLevelSelectionParams& params)
    : ScreenContent(application, stack,
                    {.own = params.gameObjectNotifications, .children = LevelSelectionCell::kNotifications}),
      background_(params.background), disableAnimation_(params.disableAnimation),
      numberOfPages_(static_cast<int>(app.catalogue.packs().size())), currentStars_(app.catalogue.earnedStars()),
      currentPage_(app.catalogue.currentPack().index), contentGroup_(add<engine::Group>())
{
    const rk::PageMarkerStyle dots{kSelectionSheet.frame("page_marker_off"), kSelectionSheet.frame("page_marker_on")};
    pageMarker_ = &contentGroup_.insert(style.newPageMarker({.style = dots,
                                                             .pageNumber = numberOfPages_,
                                                             .y = screen.screenBottom - 0.18 * screen.screenHeight,
                                                             .xOffset = 20}));
    addArrows();
    addStarsCounter();

    // Behind the arrows, which would otherwise lose their touches to the pages.
    tableView_ = &contentGroup_.insert(
        style.newTableView({.style = rk::TableViewStyle{},
                            .numItems = numberOfPages_,
                            .itemCallback = [this](int pack, int) { return newTableViewItem(pack); },
                            .initialFocus = currentPage_,
                            .y = screen.centerY - 10}),
        0);

    // Starts below the screen: the anchor set next makes y its bottom edge, here 45 past the
    // screen's own. onStart brings it up to 5 above that edge.
    backButton_ = &addButton(*this, "btBack", buttonOn(kGeneralSheet, "bt_back"),
                             {screen.screenLeft + 5, screen.screenBottom + 45}, leaving([this] { goBack(); }));
    backButton_->setAnchor({0, 1});
    // Starts transparent unless the animation is off, so that the fade in onStart has something to
    // bring in.
    contentGroup_.alpha = disableAnimation_ ? 1 : 0;
}

void ContentLevelSelection::addArrows()
{
    const double bottom = screen.centerY + 2;
    navigateLeftButton_ = &addButton(contentGroup_, "btNavigateLeft", buttonOn(kSelectionSheet, "bt_arrowleft"),
                                     {screen.screenLeft + kArrowMargin, bottom}, whileActive([this] { turnPage(-1); }));
    navigateLeftButton_->setAnchor({0, 1});
    navigateRightButton_ =
        &addButton(contentGroup_, "btNavigateRight", buttonOn(kSelectionSheet, "bt_arrowright"),
                   {screen.screenRight - kArrowMargin, bottom}, whileActive([this] { turnPage(1); }));
    // Anchored by its right edge, so that the margin counts inwards from the right side as it does
    // from the left for the other arrow.
    navigateRightButton_->setAnchor({1, 1});
}

void ContentLevelSelection::addStarsCounter()
{
    starsGroup_ = &add<engine::Group>();
    const auto& holder = starsGroup_->insert(style.newImage(kSelectionSheet.frame("holder_bg_stars")));
    // The text box is 14 narrower than the holder and moved 7 to the left, which leaves the whole
    // gap on the right. In a holder 100 wide, it runs from -50 to 36.
    starsGroup_->insert(style.newText({.style = magical(24, engine::kWhite),
                                       .label = fmt::format("{}/{}", currentStars_, app.catalogue.possibleStars()),
                                       .x = -7,
                                       .width = holder.width() - 14,
                                       .align = engine::TextAlign::right}));
    starsGroup_->anchorChildren = true;
    // Makes y the top edge of the group, the edge that onStart and finish place against the top of
    // the screen.
    starsGroup_->anchorY = 0;
    starsGroup_->setPosition({screen.centerX, screen.screenTop - 30});
}

std::unique_ptr<rk::ScrollListItem> ContentLevelSelection::newTableViewItem(int pack)
{
    // The wrapper is made anew for each tap and called at once, so capturing the level by
    // reference is enough.
    const auto open = [this](const LevelEntry& level) { leaving([&] { openLevel(level); })(); };
    // Only unlockedButton is filled in, so a tap on a locked level has no effect.
    auto page = std::make_unique<LevelSelectionCell>(
        app, app.catalogue.pack(pack), currentStars_,
        LevelSelectionCell::Callbacks{.buttons = {.unlockedButton = open},
                                      .gotFocus = [this, pack] { pageFocused(pack); }});
    // The page subscribes to touch and focus in its own onStart, so without this call it would
    // never report that it has come into view.
    page->gameObject_start();
    return page;
}

void ContentLevelSelection::onStart()
{
    ScreenContent::onStart();
    lib.analytics.setScreenName("Level Selection");
    // Sets the arrows for the first page without a fade, whether or not the table has reported a
    // focus by now.
    updateNavigationButtons(currentPage_, false);

    const double starsY = screen.screenTop + 10;
    const double backY = screen.screenBottom - 5;
    // The constructor has already made the pages opaque in this case, so only the two sliding
    // parts need placing. The rating check is left out on this path.
    if (disableAnimation_) {
        starsGroup_->y = starsY;
        backButton_->y = backY;
        swipeSoundsActive_ = true;
        return;
    }

    // Swipe sounds wait until now, so that the focus given to the first page while the screen is
    // opening stays silent.
    const auto arrived = [this] {
        lib.rating.checkConditionsAndDisplay();
        swipeSoundsActive_ = true;
    };
    // The fade takes 500 against 400 for the two slides, so arrived runs when all three are over.
    lockStackDuring(contentGroup_, {.time = 500, .alpha = 1, .onComplete = arrived});
    transitionTo(*starsGroup_, {.time = kSlideTime, .y = starsY});
    transitionTo(*backButton_, {.time = kSlideTime, .y = backY});
}

// The three transitions take the same time, and only the back button's carries the callback.
// Lengthening one of the others would let the callback run before it is done.
void ContentLevelSelection::finish(Callback callback)
{
    transitionTo(contentGroup_, {.time = kSlideTime, .y = 20, .alpha = 0});
    transitionTo(*starsGroup_, {.time = kSlideTime, .y = screen.screenTop - 50});
    finishWith(*backButton_, {.time = kSlideTime, .y = screen.screenBottom + 40}, std::move(callback));
}

// Swipes and arrows both end here, through the cell's gotFocus. turnPage counts from currentPage_
// and openLevel compares with it, so it has to be kept up here.
void ContentLevelSelection::pageFocused(int page)
{
    // A finger that is still dragging must not change the sea that another has dived into.
    if (gameObject_state() == State::kStateAlive && !isActive())
        return;

    if (swipeSoundsActive_)
        audio.playSound(sounds::kSwipe);
    currentPage_ = page;
    pageMarker_->setIndex(page);
    background_.setIndex(page);
    updateNavigationButtons(page, true);
}

void ContentLevelSelection::updateNavigationButtons(int page, bool animated)
{
    const auto show = [&](engine::DisplayObject& arrow, bool isShown, const char* name) {
        // Stops a fade still running from an earlier turn, which would otherwise go on changing
        // the alpha after the new value is set.
        cancelTransition(name);
        if (animated)
            transitionTo(arrow, {.time = kSlideTime, .alpha = isShown ? 1 : 0}, name);
        else
            arrow.alpha = isShown ? 1 : 0;
    };
    // With three pages, page 1 shows the right arrow only, page 2 both and page 3 the left only. A
    // single page shows neither.
    show(*navigateLeftButton_, page > 1, "navigateLeftButtonTransition");
    show(*navigateRightButton_, page < numberOfPages_, "navigateRightButtonTransition");
}

void ContentLevelSelection::turnPage(int step)
{
    // On page 1 a step of -1 gives 0, which is clamped back to 1. currentPage_ is not changed
    // here; it follows when the page gains focus.
    tableView_->focusOnItem(std::clamp(currentPage_ + step, 1, numberOfPages_), true);
}

void ContentLevelSelection::openLevel(const LevelEntry& level)
{
    audio.playSound(sounds::kSelectLevel);
    if (level.packIndex != currentPage_) // Caught as its page was sliding away.
        background_.setIndex(level.packIndex);
    // goToLevel is not told which level was tapped, so the choice must be in the catalogue before
    // it is called.
    app.catalogue.select(level);

    // The sea takes this content off its stack when the dive is over.
    goToLevel(app, background_);
}

void ContentLevelSelection::goBack()
{
    audio.playSound(sounds::kButton);
    // The title is pushed only when the slides have ended. The callback uses this content's stack,
    // so the content must still exist then.
    finish([this] { contentStack().pushContentAndStart(homeContentModule, {background_}); });
}

} // namespace game
