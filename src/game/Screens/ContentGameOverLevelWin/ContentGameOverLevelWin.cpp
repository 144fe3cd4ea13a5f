/*
 * Plays the card of a won level as a chain of animations that hand over to each other through
 * callbacks and timers. onShown starts the chain and, beside it, fades in the buttons; the score
 * lines run one by one, then the stars, then the high score. The constructor builds the lasting
 * parts beforehand, with the badge and the buttons at alpha 0, while the score labels and the
 * label of a new best are made on the way. countPlay is called on both ways through the high
 * score.
 */
#include "game/Screens/ContentGameOverLevelWin/ContentGameOverLevelWin.hpp"

#include "engine/Engine.hpp"
#include "game/Application.hpp"
#include "game/GeneralStylesheet.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"

#include <fmt/format.h>
#include <fmt/printf.h>

namespace game {
namespace {

namespace easing = engine::easing;

const rk::SpriteSheet kWinSheet = sheetIn("ContentGameOverLevelWin", "ContentGameOverLevelWin");
constexpr rk::GameObjectNotifications kStarNotifications{{{"kContentGameOverLevelWinPauseObjects"}},
                                                         {{"kContentGameOverLevelWinResumeObjects"}},
                                                         {{"kContentGameOverLevelWinStopObjects"}}};
constexpr double kStarStep = 80;
constexpr double kStarsY = -64;
constexpr double kHighScoreY = 50;
constexpr double kWinButtonsY = 110;
/// From one star to the next, and from one button to the next, in ms.
constexpr double kStarStagger = 200;

} // namespace

ContentGameOverLevelWin::ContentGameOverLevelWin(Application& application, rk::RKContentStack& stack,
                                                 const ContentGameOverLevelWinParams& params)
    : ResultCard(application, stack, params.background, params.currentLevel, kStarNotifications, "GameOverWinScreen"),
      result_(params.result), box_(insert(style.newBox({.style = cardBox(), .width = 260, .height = 320})))
{
    box_.insert(style.newText({.style = magical(22),
                               .label = fmt::format("LEVEL {}-{}", level_.packIndex, level_.index),
                               .y = -130 + kTextYOffset}));
    addStars();
    totalScoreText_ = &box_.insert(style.newUpdatableText(
        {.style = magical(30), .value = static_cast<double>(result_.initialScore), .y = 8 + kTextYOffset}));
    addHighScore();
    addButtons();
}

void ContentGameOverLevelWin::addStars()
{
    for (int index = 1; index <= result_.totalStars; ++index) {
        stars_.push_back(&box_.add<Star>(lib, kWinSheet, kStarNotifications, index));
        // With three stars the middle index is 2, so x runs -80, 0, 80; odd stars sit 20 lower
        // than even ones, at y -54 against -74.
        stars_.back()->setPosition(
            {kStarStep * (index - (result_.totalStars + 1) / 2.0), kStarsY + (index % 2 == 1 ? 10 : -10)});
    }
}

void ContentGameOverLevelWin::addHighScore()
{
    const auto& holder = box_.insert(style.newImage(kWinSheet.frame("holder_bg_highscore"), {0, kHighScoreY}));
    bestLabel_ = &addBestLabel(result_.previousHighScore);

    newHighScoreImage_ =
        &box_.insert(style.newImage(kWinSheet.frame("newhighscore_badge"), {-holder.width() / 2 + 10, kHighScoreY}));
    newHighScoreImage_->alpha = 0;

    facebookButton_ = &addButton(box_, "btFacebook", buttonOn(kWinSheet, "bt_share"), {59, kHighScoreY - 2},
                                 whileActive([this] { share(); }));
    facebookButton_->setAnchor({0, 0.8});
    facebookButton_->alpha = 0;
}

void ContentGameOverLevelWin::addButtons()
{
    auto& menu = addButton(box_, "btMenu", buttonOn(kWinSheet, "bt_menusmall"), {-40, kWinButtonsY},
                           leaving([this] { goToMenu(); }));
    auto& again = addButton(box_, "btRetry", buttonOn(kWinSheet, "bt_retrysmall"), {0, kWinButtonsY},
                            leaving([this] { retry(); }));
    auto& onward =
        addButton(box_, "btNext", buttonOn(kWinSheet, "bt_next"), {40, kWinButtonsY}, leaving([this] { next(); }));
    menu.anchorX = 1;
    onward.anchorX = 0;
    // Shown while the pack has another level or, after its last one, another pack follows.
    onward.isVisible = level_.nextIndex || app.catalogue.packOf(level_).nextIndex;

    buttons_ = {&menu, &again, &onward};
    for (engine::DisplayObject* button : buttons_)
        button->alpha = 0;
}

// Builds the label for the old best and again for the new one, so both stand in the same place.
rk::StyledText& ContentGameOverLevelWin::addBestLabel(int score)
{
    return box_.insert(style.newText(
        {.style = magical(18), .label = fmt::format("Best: {}", score), .y = kHighScoreY + kTextYOffset}));
}

void ContentGameOverLevelWin::onShown()
{
    startScoreAnimation(0);
    double delay = 0;
    for (engine::DisplayObject* button : buttons_) {
        transitionTo(*button, {.time = 400, .delay = delay, .alpha = 1});
        delay += kStarStagger;
    }
}

void ContentGameOverLevelWin::startScoreAnimation(std::size_t step)
{
    // With no scores at all, the stars start at once.
    if (step == result_.scores.size())
        return startLevelWinAnimation();
    // A negative running total shows as 0, so -50 never reaches the card.
    totalScoreText_->setValue(std::max(0, result_.scores[step].total), 500, 10);
    makeScoreLabelAnimation(result_.scores[step].label, [this, step] { startScoreAnimation(step + 1); });
}

void ContentGameOverLevelWin::makeScoreLabelAnimation(const std::string& label, Callback onDone)
{
    constexpr const char* kFade = "kScoreTransitionId";
    auto& text = box_.insert(style.newText({.style = magical(12), .label = label, .y = -14 + kTextYOffset}));
    text.alpha = 0;
    audio.playSound(sounds::kCounting);

    // Removes the label before going on, so two score labels do not overlap; one takes 250 + 350 +
    // 1000 = 1600 ms.
    const auto done = [&text, onDone = std::move(onDone)] {
        text.removeSelf();
        onDone();
    };
    const auto fadeOut = [this, &text, done] {
        transitionTo(text, {.time = 1000, .delay = 350, .easing = easing::inQuad, .alpha = 0, .onComplete = done},
                     kFade);
    };
    transitionTo(text, {.time = 250, .easing = easing::inQuad, .alpha = 1, .onComplete = fadeOut}, kFade);
}

void ContentGameOverLevelWin::startLevelWinAnimation()
{
    // With three stars and two earned, the delays are 200, 400 and 600, and the third star gets
    // the dark animation. The timer below also ends at 600, so the high score starts along with
    // the last star.
    for (int index = 1; index <= result_.totalStars; ++index)
        stars_[index - 1]->start(kStarStagger * index, index <= result_.earnedStars);
    startTimer(kStarStagger * result_.totalStars, [this] { startHighScoreAnimation(); });
}

void ContentGameOverLevelWin::startHighScoreAnimation()
{
    // A score equal to the old best is no new record; the play is counted at once and the share
    // button stays hidden.
    if (result_.currentHighScore <= result_.previousHighScore)
        return countPlay();

    const auto swapLabels = [this] {
        // The new label is built and stored before the old one, returned by the exchange, is
        // removed, so bestLabel_ is not left pointing at a removed label.
        std::exchange(bestLabel_, &addBestLabel(result_.currentHighScore))->removeSelf();
        bestLabel_->setScale(kTinyScale);
        transitionTo(*bestLabel_, {.time = 400, .easing = easing::outBack, .scale = 1});
    };
    // Times from here: the old label shrinks from 400 to 800 ms, the new one grows until 1200, the
    // badge lands from 1200 to 1400 and the share button pops up from 1500 to 1700.
    transitionTo(*bestLabel_, {.time = 400,
                               .delay = 400,
                               .easing = easing::inBack,
                               .scale = kTinyScale,
                               .onStart = playing(sounds::kNewBest),
                               .onComplete = swapLabels});

    newHighScoreImage_->setScale(3);
    transitionTo(*newHighScoreImage_, {.time = 200, .delay = 1200, .easing = easing::inQuart, .scale = 1, .alpha = 1});

    const auto offered = [this] {
        rockShareButton(10);
        countPlay();
    };
    facebookButton_->setScale(kTinyScale);
    transitionTo(*facebookButton_, {.time = 200,
                                    .delay = 1500,
                                    .easing = easing::outBack,
                                    .scale = 1,
                                    .alpha = 1,
                                    .onStart = playing(sounds::kShare),
                                    .onComplete = offered});
}

// Each swing calls the next with the angle reversed, so the button goes on between 10 and -10
// degrees.
void ContentGameOverLevelWin::rockShareButton(double angle)
{
    transitionTo(*facebookButton_,
                 {.time = 600, .rotation = angle, .onComplete = [this, angle] { rockShareButton(-angle); }});
}

void ContentGameOverLevelWin::next()
{
    audio.playSound(sounds::kNextLevel);
    lib.notifications.notify(kReplayEnd);

    Catalogue& catalogue = app.catalogue;
    // Another level in the pack is launched straight away; after the last one the next pack is
    // chosen and the level selection shown, and after the last pack the card just finishes.
    if (level_.nextIndex) {
        catalogue.select(catalogue.level(level_.packIndex, *level_.nextIndex));
        launch();
    } else if (const auto nextPack = catalogue.packOf(level_).nextIndex) {
        catalogue.packsManager().setLevel(*nextPack);
        finish([this] { showLevelSelection(); });
    } else {
        finish();
    }
}

void ContentGameOverLevelWin::share()
{
    engine::SocialParams post = lib.config.fb.shareLevelWin;
    // The configured text is a printf pattern that takes the high score, the pack and the level in
    // this order; post is a copy, so the pattern itself stays for the next time.
    post["description"] = fmt::sprintf(post["description"], result_.currentHighScore, level_.packIndex, level_.index);
    // Captures the alerts and not the card, since the answer may come after the card is gone.
    lib.fb.postToWall(std::move(post), [&alerts = lib.engine.alerts](const rk::RKFBAnswer& answer) {
        if (answer.isError)
            alerts.showAlert("Error", "Sorry, we could not post your message...", {"Ok"});
        else
            alerts.showAlert("Success", "Message posted!", {"Ok"});
    });
}

} // namespace game
