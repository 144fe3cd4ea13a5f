/*
 * Draws a button as a fixed shadow with a movable face on top, and turns one finger's touch into a
 * press. The first finger to come down is remembered and given the focus, so its moves and its end
 * arrive even from outside the button. Sliding off raises the face, sliding back lowers it, and
 * the callback runs if the finger ends inside.
 */
#include "engine/native/AlertButton.hpp"

#include "engine/display/RoundedRect.hpp"
#include "engine/display/Text.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr double kLabelSize = 17;
constexpr double kLabelMargin = 12;
/// How far the face stands above its shadow.
constexpr double kTravel = 3;

constexpr Gradient kWarm{Color::fromBytes(255, 232, 92), Color::fromBytes(255, 158, 36)};
constexpr Gradient kCool{Color::fromBytes(236, 250, 255), Color::fromBytes(150, 200, 255)};
constexpr Gradient kGloss{{1, 1, 1, 0.75}, {1, 1, 1, 0.05}};
constexpr Color kShade{kAlertInk.r, kAlertInk.g, kAlertInk.b, 0.25};

} // namespace

AlertButton::AlertButton(Fonts& fonts, const std::string& label, double width, bool isMain,
                         std::function<void()> onRelease)
    : onRelease_(std::move(onRelease))
{
    const Size size{width, kHeight};
    constexpr double radius = kHeight / 2;
    add<RoundedRect>(Size{width + kAlertOutline, kHeight + kAlertOutline}, kHeight, Point{0, kTravel})
        .setFillColor(kShade);
    // The face was added by its member initialiser, before the shadow, and would otherwise be
    // drawn beneath it.
    face_.toFront();

    auto& body = face_.add<RoundedRect>(size, radius);
    body.setGradient(isMain ? kWarm : kCool);
    body.strokeWidth = kAlertOutline;
    body.strokeColor = kAlertInk;
    face_.add<RoundedRect>(Size{width - radius, kHeight * 0.36}, radius, Point{0, -kHeight / 4}).setGradient(kGloss);

    shade_ = face_.add<RoundedRect>(size, radius);
    shade_->setFillColor(kShade);
    showPressed(false);

    auto& text = face_.add<Text>(fonts, TextOptions{.text = label, .font = kGameFont, .fontSize = kLabelSize});
    text.setFillColor(kAlertInk);
    // A label too long for the button shrinks, and a short one is not enlarged: at width 100 there
    // is room for 76, so a text 152 wide gets scale 0.5. The floor of 1 avoids a division by zero
    // for an empty label.
    text.setScale(std::min(1.0, (width - 2 * kLabelMargin) / std::max(text.width(), 1.0)));

    touch.connect(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

double AlertButton::widthFor(Fonts& fonts, const std::string& label)
{
    return fonts.font(kGameFont)->widthOf(label, kLabelSize) + 2 * kLabelMargin;
}

bool AlertButton::onTouch(const TouchEvent& event)
{
    if (event.phase == TouchPhase::began && !finger_) {
        finger_ = event.id;
        takeFocus(event.id);
    }
    // Other fingers are not consumed and go on down the road; an empty finger_ equals no id.
    if (finger_ != event.id)
        return false;

    const bool isInside = contentBounds().contains(event.position());
    showPressed(isInside && !event.isOver());
    if (event.isOver())
        finger_.reset();
    // Comes after all changes to the button, because the callback may close the alert and take the
    // button off the display.
    if (event.phase == TouchPhase::ended && isInside)
        onRelease_();
    return true;
}

void AlertButton::showPressed(bool isPressed)
{
    face_.y = isPressed ? kTravel : 0;
    shade_->isVisible = isPressed;
}

} // namespace engine
