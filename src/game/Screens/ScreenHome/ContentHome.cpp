/*
 * Lays out the home page, plays its entrance and exit, and leads on to the level selection or the
 * settings. The constructor puts most pieces out of place or out of sight, onStart calls enter to
 * move them in, and finish sends them away again. Whoever leaves the page hands finish a callback
 * that pushes the next content, so the old page clears before the new one comes. The entrance and
 * the exit share transition names, and these must match for the exit to take over.
 */
#include "game/Screens/ScreenHome/ContentHome.hpp"

#include "engine/Engine.hpp"
#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/Background/Background.hpp"
#include "game/Screens/ScreenLevelSelection/ContentLevelSelection.hpp"
#include "rkgamekit/core/time/RKEasing.hpp"

namespace game {
namespace {

namespace easing = engine::easing;

const rk::SpriteSheet kHomeSheet = sheetIn("ScreenHome", "ScreenHome");

/// How far under its resting place the Play button waits.
constexpr double kPlayButtonDive = 80;
/// How far beyond its edge a corner button waits, and how far inside it stands.
constexpr double kCornerParking = 52;
constexpr double kCornerMargin = 5;
// The balloon starts at this angle and swings between it and kBalloonSway, so from -8 to 4
// degrees.
constexpr double kBalloonLean = -8;
constexpr double kBalloonSway = 4;

} // namespace

ContentHome::ContentHome(Application& application, rk::RKContentStack& stack, const MenuParams& params)
    : ScreenContent(application, stack, {.own = params.gameObjectNotifications}), background_(params.background)
{
    audio.loadSoundGroup(groups::kGeneralSoundGroup);

    // The notes stand 30 under the button's resting place: 80 for the dive, less 50. They do not
    // move with the button, they only fade in and turn.
    spinNotes_ = &insert(
        style.newImage(kHomeSheet.frame("spinnotes"), {screen.centerX, playButtonRest() + kPlayButtonDive - 50}));
    spinNotes_->alpha = 0;
    gameTitle_ = &insert(style.newImage(kHomeSheet.frame("game_title"), {screen.centerX, screen.screenTop - 30}));
    addButtons();

    playBalloon_ =
        &insert(style.newImage(kHomeSheet.frame("balloon_play"), {screen.centerX - 122, playButtonRest() - 10}));
    // The anchor lies at the bottom, a fifth of the way in from the left, so the balloon grows and
    // sways about that point and not about its middle.
    playBalloon_->setAnchor({0.2, 1});
    playBalloon_->setScale(kTinyScale);
    playBalloon_->rotation = kBalloonLean;

    lib.googlePlus.newPlusOneButton(screen.screenRight - 140, screen.screenBottom - 25,
                                    rk::PlusOneSize::ButtonSizeMedium, rk::PlusOneAnnotation::AnnotationTypeBubble);
}

// The two buttons whose handlers call finish are wrapped in leaving; the two that keep this page
// open use whileActive. All four start away from their resting places, which enter gives them.
void ContentHome::addButtons()
{
    moreGamesButton_ =
        &addButton(*this, "btMoreGames", buttonOn(kHomeSheet, "bt_moregames"),
                   {screen.screenLeft - 100, screen.screenTop + 40}, whileActive([this] { openMoreGames(); }));
    // With the anchor on the left edge, the x of screenLeft in enter sets the button flush with
    // the side of the screen.
    moreGamesButton_->anchorX = 0;

    playButton_ = &addButton(*this, "btPlay", buttonOn(kHomeSheet, "bt_play"),
                             {screen.centerX, playButtonRest() + kPlayButtonDive}, leaving([this] { play(); }));
    playButton_->alpha = 0;

    const double bottom = screen.screenBottom - kCornerMargin;
    settingsButton_ = &addButton(*this, "btSettings", buttonOn(kHomeSheet, "bt_options"),
                                 {screen.screenLeft - kCornerParking, bottom}, leaving([this] { openSettings(); }));
    // Anchored at its own lower corner, the button keeps kCornerMargin from both edges whatever
    // the size of its image. The Facebook button mirrors this on the right.
    settingsButton_->setAnchor({0, 1});

    facebookButton_ = &addButton(*this, "btFacebook", buttonOn(kHomeSheet, "bt_like"),
                                 {screen.screenRight + kCornerParking, bottom}, whileActive([this] { like(); }));
    facebookButton_->setAnchor({1, 1});
}

void ContentHome::onStart()
{
    ScreenContent::onStart();
    enter();
    // A play count of 0 or 1 asks for no ad.
    if (lib.settings.readInt(kPlayCountKey) > 1)
        lib.ads.showInterstitialIfNoCredits("HomeScreen");
    lib.backKeyListeners.addHomeBackKeyListener();
}

void ContentHome::enter()
{
    audio.playSound(sounds::kGameTitle);
    transitionTo(*gameTitle_, {.time = 800, .easing = easing::outBounce, .y = screen.screenTop + 130});

    transitionTo(*playButton_,
                 {.time = 2500,
                  .delay = 300,
                  .easing = easing::outElastic,
                  .y = playButtonRest(),
                  .alpha = 1,
                  .onStart = playing(sounds::kHomeScreenGloop)},
                 "kPlayButton");
    transitionTo(*spinNotes_, {.time = 600, .delay = 600, .alpha = 1}, "kNotes");
    // This turn has no name, so the fades under "kNotes" do not replace it and the notes go on
    // turning while they fade out.
    transitionTo(*spinNotes_, {.time = 7000, .delay = 500, .iterations = engine::kForever, .rotation = 360});

    transitionTo(*moreGamesButton_,
                 {.time = 100, .delay = 800, .x = screen.screenLeft, .onStart = playing(sounds::kHomeScreenButton)});
    transitionTo(*settingsButton_, {.time = 100, .delay = 800, .x = screen.screenLeft + kCornerMargin});
    lockStackDuring(*facebookButton_, {.time = 100, .delay = 800, .x = screen.screenRight - kCornerMargin});

    transitionTo(*playBalloon_,
                 {.time = 500,
                  .delay = 1200,
                  .easing = rk::chopEasing(easing::outElastic, 0.3, 1),
                  .scale = 1,
                  .onStart = playing(sounds::kPlayBalloon)},
                 "kBalloon");
    // The sway begins at 1400 ms, while the balloon is still growing until 1700. The two can
    // overlap because one changes only the rotation and the other only the scale.
    startTimer(1400, [this] { swayBalloon(kBalloonSway, kBalloonLean); });
}

void ContentHome::swayBalloon(double angle, double nextAngle)
{
    // Each swing starts the next with the angles swapped: (4, -8) leads to (-8, 4) and back again.
    // One swing takes 700 ms, a full round 1400, and nothing in here ends it.
    const auto back = [this, angle, nextAngle] { swayBalloon(nextAngle, angle); };
    transitionTo(*playBalloon_, {.time = 700, .easing = easing::inOutSine, .rotation = angle, .onComplete = back});
}

void ContentHome::onStop()
{
    ScreenContent::onStop();
    // Undoes what the constructor and onStart set up outside this content: the ad request, the +1
    // button and the back key listener.
    lib.ads.ignorePendingInterstitial();
    lib.googlePlus.removePlusOneButton();
    lib.backKeyListeners.removeHomeBackKeyListener();
}

void ContentHome::finish(Callback callback)
{
    // The names cancel what is left of the entrance, which a quick player outruns.
    transitionTo(*moreGamesButton_, {.time = 200, .x = screen.screenLeft - 110});
    transitionTo(*settingsButton_, {.time = 200, .x = screen.screenLeft - kCornerParking});
    transitionTo(*facebookButton_, {.time = 200, .x = screen.screenRight + kCornerParking});
    // The dive is counted from where the button is now, so one caught 40 short of its rest sinks
    // to 120 below it.
    transitionTo(*playButton_, {.time = 400, .y = playButton_->y + kPlayButtonDive, .alpha = 0}, "kPlayButton");
    transitionTo(*playBalloon_, {.time = 300, .scale = kTinyScale, .alpha = 0}, "kBalloon");
    transitionTo(*spinNotes_, {.time = 400, .alpha = 0}, "kNotes");
    // The callback goes with the title, whose 400 ms is as long as the longest of the other exits.
    finishWith(*gameTitle_, {.time = 400, .y = screen.screenTop - 100, .alpha = 0}, std::move(callback));
}

void ContentHome::play()
{
    audio.playSound(sounds::kPlayButton);
    // The sea takes the colour of the current pack while this page is still leaving, before the
    // level selection is pushed.
    background_.changeColor(app.catalogue.currentPack().index);
    finish([this] { contentStack().pushContentAndStart(levelSelectionContentModule, {background_}); });
}

void ContentHome::openSettings()
{
    audio.playSound(sounds::kButton);
    // An ad asked for in onStart may still be pending, and it is dropped at once here instead of
    // when onStop runs after the exit.
    lib.ads.ignorePendingInterstitial();
    finish([this] { contentStack().pushContentAndStart(settingsContentModule, {background_}); });
    background_.changeColor();
}

void ContentHome::openMoreGames()
{
    audio.playSound(sounds::kButton);
    lib.ads.ignorePendingInterstitial();
    lib.moreGames.open();
}

void ContentHome::like()
{
    audio.playSound(sounds::kButton);
    const engine::BuildSettings& settings = lib.engine.config.settings;
    // The web address is tried only when openURL returns false for the app link.
    if (!lib.engine.openURL(settings.get("likeAppLink")))
        lib.engine.openURL(settings.get("likeWebUrl"));
}

} // namespace game
