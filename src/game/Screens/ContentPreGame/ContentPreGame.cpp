/*
 * Presents a level before it is played and leads either into it or back to the level selection.
 * The constructor builds the box at a tiny scale, and onStart starts the stars and brings the box
 * to full size, at once or by a transition. Play and Back both close the card through finish; Play
 * gives it the caller's callback, while Back calls it from within the return to the level
 * selection.
 */
#include "game/Screens/ContentPreGame/ContentPreGame.hpp"

#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/GoalPictures.hpp"
#include "game/Screens/LevelLaunch.hpp"

#include <fmt/format.h>

namespace game {
namespace {

const rk::SpriteSheet kPreGameSheet = sheetIn("ContentPreGame", "ContentPreGame");
constexpr rk::GameObjectNotifications kBestStarNotifications{
    {{"kContentPreGamePauseObjects"}}, {{"kContentPreGameResumeObjects"}}, {{"kContentPreGameStopObjects"}}};

constexpr double kBoxSide = 250;
constexpr double kBestStarStep = 35;
constexpr double kShrinkTime = 150;

} // namespace

// The parameters are copied, but their level and background are references, so the caller's
// objects must outlive the card.
ContentPreGame::ContentPreGame(Application& application, rk::RKContentStack& stack, const ContentPreGameParams& params)
    : ScreenContent(application, stack, {.children = kBestStarNotifications}), params_(params),
      box_(insert(style.newBox({.style = cardBox(), .width = kBoxSide, .height = kBoxSide})))
{
    fillBox();
    box_.setScale(kTinyScale);

    // The button is made first and placed afterwards, because its place depends on its size: one
    // 40 wide is centred at screenLeft + 4 + 20.
    backButton_ = &addButton(*this, "btBack", buttonOn(kPreGameSheet, "bt_back"), {}, leaving([this] { goBack(); }));
    backButton_->setPosition(
        {screen.screenLeft + 4 + backButton_->width() / 2, screen.screenBottom - 4 - backButton_->height() / 2});
}

void ContentPreGame::fillBox()
{
    const LevelEntry& level = params_.currentLevel;
    box_.insert(style.newText({.style = magical(20),
                               .label = fmt::format("Level {}-{}", level.packIndex, level.index),
                               .y = -kBoxSide / 2 + 10 + kTextYOffset,
                               .anchorY = 0}));

    for (int i = 0; i < level.totalStars; ++i) {
        stars_.push_back(&box_.add<ContentPreGameStar>(lib, kPreGameSheet, kBestStarNotifications));
        // Centres the row on the box for whatever number of stars: three stand at -35, 0 and 35,
        // two at -17.5 and 17.5.
        stars_.back()->setPosition({kBestStarStep * (i - (level.totalStars - 1) / 2.0), -62});
    }

    box_.insert(style.newImage(kPreGameSheet.frame("holder_bg_highscore"), {0, -25}));
    box_.insert(style.newText(
        {.style = magical(15), .label = fmt::format("Best: {}", params_.highScore), .y = -25 + kTextYOffset}));
    GoalPictures{style, kPreGameSheet, params_.objective}.addPanel(box_, 0, 60);
    addButton(box_, "btPlay", buttonOn(kPreGameSheet, "bt_playmedium"), {0, kBoxSide / 2 + 20},
              leaving([this] { play(); }));
}

void ContentPreGame::onStart()
{
    ScreenContent::onStart();
    // With 2 stars won out of 3, the first two get true and the last gets false.
    for (int i = 0; i < std::ssize(stars_); ++i)
        stars_[i]->start(0, i < params_.currentLevel.stars());

    if (params_.disableAnimation) {
        box_.setScale(1);
    } else {
        box_.alpha = 0;
        lockStackDuring(box_, {.time = 500, .easing = engine::easing::inExpo, .scale = 1, .alpha = 1});
    }
}

// The box shrinks for 150 ms, and only then does the whole card fade for 200. The callback goes
// with the fade, the last to end, at 350 ms.
void ContentPreGame::finish(Callback callback)
{
    transitionTo(box_, {.time = kShrinkTime, .scale = kTinyScale, .alpha = 0});
    transitionTo(*backButton_, {.time = kShrinkTime, .scale = kTinyScale});
    finishWith(*this, {.time = 200, .delay = kShrinkTime, .alpha = 0}, std::move(callback));
}

void ContentPreGame::play()
{
    audio.playSound(sounds::kPreGamePlayButton);
    finish(params_.play);
}

void ContentPreGame::goBack()
{
    audio.playSound(sounds::kButton);
    returnToLevelSelection(app, *this, params_.background, {.delay = 100, .callback = [this] { finish(); }});
}

} // namespace game
