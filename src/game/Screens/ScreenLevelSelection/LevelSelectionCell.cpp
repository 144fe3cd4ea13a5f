/*
 * Builds the page of one pack and reports when it is touched or comes into focus. The constructor
 * settles whether the pack opens before it makes the buttons, because each LevelGroup reads its
 * level's locked state while it is being built. The two subscriptions last from onStart to onStop,
 * so a page that is not running tells its owner nothing.
 */
#include "game/Screens/ScreenLevelSelection/LevelSelectionCell.hpp"

#include "game/Application.hpp"
#include "game/Screens/ScreenLevelSelection/ScreenLevelSelectionStylesheet.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr double kBackingHeight = 215;
constexpr engine::Point kGridCorner{-125, -187};
/// What the star counter needs above the grid; it counts on a short screen only.
constexpr double kHeadroom = 76;
constexpr int kColumns = 3;
constexpr double kColumnStep = 90;
/// As a share of the screen's height.
constexpr double kRowStep = 0.22;

// Built around the centre of the page, with the price as a group of its own so that star and
// number are centred together. The caller decides what it covers.
std::unique_ptr<engine::Group> newLockedPack(const rk::RKStyle& style, int starsToUnlock)
{
    auto notice = style.newBox({.style = cardBox(), .x = 0, .y = -30, .width = 240, .height = 210});
    notice->insert(style.newText({.style = magical(23), .label = "LOCKED!", .y = -70}));
    for (const double x : {-73, 73})
        notice->insert(style.newImage(kSelectionSheet.frame("locker"), {x, -70}));
    notice->insert(style.newText({.style = magical(16),
                                  .label = "You need more stars to unlock this pack!",
                                  .y = -12,
                                  .width = 190,
                                  .align = engine::TextAlign::center}));

    auto& price = notice->add<engine::Group>();
    price.insert(style.newImage(kSelectionSheet.frame("star_small_on")));
    price.insert(style.newText({.style = magical(24), .label = std::to_string(starsToUnlock), .x = 34}));
    price.anchorChildren = true;
    price.y = 48;
    return notice;
}

} // namespace

LevelSelectionCell::LevelSelectionCell(Application& app, const PackEntry& pack, int currentStars, Callbacks callbacks)
    : RKGameObject(app.lib.objects, kNotifications), callbacks_(std::move(callbacks))
{
    rk::RKLibrary& lib = app.lib;
    // With a price of 30 stars, 29 keep the pack shut and 30 open it. A pack without a price never
    // counts as staying locked, and the test for it comes first because the last term reads the
    // price.
    const bool staysLocked = pack.starsToUnlock && pack.locked() && currentStars < *pack.starsToUnlock;
    if (pack.starsToUnlock && !staysLocked) {
        // Asked before unlock is called, so that the event goes out for a pack that is being
        // opened and not for one that was open already.
        if (pack.locked())
            lib.analytics.sendEventHit("Game", "Unlocked Pack with Stars", fmt::format("Pack {}", pack.index));
        app.catalogue.unlock(pack);
    }

    // Unseen, it gives the page its area for swipes and taps.
    insert(lib.style.newBackground({.style = rk::BackgroundStyle{.color = engine::kTransparent},
                                    .width = lib.screen.screenWidth,
                                    .height = kBackingHeight}));

    auto& grid = add<engine::Group>();
    for (const LevelEntry& level : app.catalogue.levels(pack)) {
        // Level 6 becomes 5, which gives row 1 and column 2: x is 180, and y is 105.6 on a screen
        // 480 high.
        const auto [row, column] = std::div(level.index - 1, kColumns);
        grid.add<LevelGroup>(lib.style, level, callbacks_.buttons)
            .setPosition({column * kColumnStep, row * kRowStep * lib.screen.screenHeight});
    }
    const engine::Bounds extent = grid.contentBounds();
    // The page's origin is the middle of the screen. At a height of 480 the headroom gives 76 -
    // 240 = -164, which wins over -187; from 526 upwards the fixed corner holds.
    const double top = std::max(kGridCorner.y, kHeadroom - lib.screen.screenHeight / 2);
    // Taking off the smallest x and y puts the visible corner of the grid in place, wherever the
    // buttons' own origins lie.
    grid.setPosition({kGridCorner.x - extent.xMin, top - extent.yMin});

    // Inserted last, so that it lies in front of the grid.
    if (staysLocked)
        insert(newLockedPack(lib.style, *pack.starsToUnlock));
}

void LevelSelectionCell::onStart()
{
    touchListener_ = touch.subscribe([this](const engine::TouchEvent& event) {
        // A tap on a page at the edge of the view brings it to the middle. The list is checked
        // because a page may be in none.
        if (event.phase == engine::TouchPhase::ended && list())
            list()->focusOnItem(*this, true);
        // Leaves the touch unclaimed, so that others can still act on it.
        return false;
    });
    focusListener_ = focus.subscribe([this](const rk::FocusEvent& event) {
        if (event.phase == rk::FocusPhase::got && callbacks_.gotFocus)
            callbacks_.gotFocus();
    });
}

void LevelSelectionCell::onStop()
{
    touchListener_.reset();
    focusListener_.reset();
}

} // namespace game
