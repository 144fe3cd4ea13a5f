/*
 * Lets a star appear on a card: start sets a timer, and its end picks the lit or the dark
 * animation. The lit one is virtual, and both overrides call the base first, which switches the
 * picture and fades the star in, before adding their own pop and swing. The fade works on the
 * whole star, while the swing turns only picture_.
 */
#include "game/Screens/CardStar.hpp"

#include "game/GeneralStylesheet.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "rkgamekit/core/time/RKEasing.hpp"

#include <array>

namespace game {
namespace {

constexpr const char* kFade = "kStarFadeAnimation";
constexpr const char* kPop = "kStarPopAnimation";
constexpr std::array kChimes{&sounds::kStar1, &sounds::kStar2, &sounds::kStar3};

} // namespace

CardStar::CardStar(rk::RKLibrary& lib, const rk::SpriteSheet& sheet, rk::GameObjectNotifications notifications)
    : RKGameObject(lib.objects, notifications), lib_(lib),
      picture_(insert(lib.style.newStateImage(starOn(sheet, "star_big"))))
{}

void CardStar::start(double delay, bool isActive)
{
    gameObject_start();
    startTimer(delay, [this, isActive] { isActive ? makeOnAnimation() : makeOffAnimation(); });
}

void CardStar::makeOnAnimation()
{
    picture_.setImageState("on");
    transitionTo(*this, {.time = 200, .alpha = 1}, kFade);
}

void CardStar::makeOffAnimation()
{
    picture_.setImageState("off");
    transitionTo(*this, {.time = 1000, .alpha = 1}, kFade);
}

void CardStar::swing(double period)
{
    transitionTo(picture_,
                 {.time = period, .easing = rk::continuousLoop, .iterations = engine::kForever, .rotation = 360},
                 "kStarRotateAnimation");
}

ContentPreGameStar::ContentPreGameStar(rk::RKLibrary& lib, const rk::SpriteSheet& sheet,
                                       rk::GameObjectNotifications notifications)
    : CardStar(lib, sheet, notifications)
{
    // Nothing shows until one of the two animations fades the star in.
    alpha = 0;
}

void ContentPreGameStar::makeOnAnimation()
{
    CardStar::makeOnAnimation();
    setScale(2);
    transitionTo(*this, {.time = 200, .easing = engine::easing::outBack, .scale = 1}, kPop);
    swing(5000);
}

Star::Star(rk::RKLibrary& lib, const rk::SpriteSheet& sheet, rk::GameObjectNotifications notifications, int index)
    : CardStar(lib, sheet, notifications), spinLight_(insert(lib.style.newImage(sheet.frame("spinlight_star")), 0)),
      index_(index)
{
    spinLight_.alpha = 0;
}

void Star::makeOnAnimation()
{
    CardStar::makeOnAnimation();
    // Index 1 plays the first chime and 3 the last; a star from the fourth on lights up without
    // one.
    if (index_ <= std::ssize(kChimes))
        lib_.audio.playSound(*kChimes[index_ - 1]);

    // Only the picture grows, so the light behind it keeps its size and turns by itself.
    picture_.setScale(0.001);
    transitionTo(picture_, {.time = 300, .easing = engine::easing::outBack, .scale = 1}, kPop);
    transitionTo(spinLight_, {.time = 300, .alpha = 1});
    transitionTo(spinLight_, {.time = 15'000, .iterations = engine::kForever, .rotation = -360});
    swing(9000);
}

} // namespace game
