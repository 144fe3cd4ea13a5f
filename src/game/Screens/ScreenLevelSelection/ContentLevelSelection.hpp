// One page of levels for each pack, turned by swipes or arrows. The page in view decides the sea's colour and picture.
#pragma once

#include "game/Configs/Catalogue.hpp"
#include "game/Screens/ScreenContent.hpp"

namespace game {

struct ContentLevelSelectionParams {
    Background& background;
    /// Shows at once, for a player who comes up from under water.
    bool disableAnimation = false;
    /// Names on which a caller may pause, resume and stop it. The game gives none.
    rk::GameObjectNotifications gameObjectNotifications;
};

class ContentLevelSelection : public ScreenContent {
public:
    ContentLevelSelection(Application& application, rk::RKContentStack& stack,
                          const ContentLevelSelectionParams& params);

    void finish(Callback callback = {});

private:
    void onStart() override;

    void addArrows();
    void addStarsCounter();
    std::unique_ptr<rk::ScrollListItem> newTableViewItem(int pack);

    void pageFocused(int page);
    void updateNavigationButtons(int page, bool animated);
    void turnPage(int step);
    void openLevel(const LevelEntry& level);
    void goBack();

    Background& background_;
    const bool disableAnimation_;
    const int numberOfPages_;
    /// Counted once, so that a page that is built later sees the same number.
    const int currentStars_;
    int currentPage_;
    bool swipeSoundsActive_ = false;

    /// The dots, the arrows and the pages, which fade together.
    engine::Group& contentGroup_;
    rk::PageMarker* pageMarker_ = nullptr;
    rk::RKScrollList* tableView_ = nullptr;
    engine::DisplayObject* navigateLeftButton_ = nullptr;
    engine::DisplayObject* navigateRightButton_ = nullptr;
    engine::Group* starsGroup_ = nullptr;
    engine::DisplayObject* backButton_ = nullptr;
};

} // namespace game
