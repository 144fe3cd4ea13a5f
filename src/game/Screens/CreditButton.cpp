/*
 * Keeps a button's label equal to one credit's balance, written at the start and again after each
 * purchase notification until the stop drops the listener.
 */
#include "game/Screens/CreditButton.hpp"

#include <fmt/format.h>

namespace game {

CreditButton::CreditButton(rk::RKLibrary& lib, const CreditButtonParams& params)
    : RKGameObject(lib.objects, params.gameObjectNotifications), lib_(lib), credit_(params.credit),
      button_(insert(lib.style.newButton(params.button)))
{
    // The group takes over the button's place and the button goes to the group's origin, so the
    // offset counts once.
    setPosition(button_.position());
    button_.setPosition({});
}

void CreditButton::update()
{
    button_.setLabel(fmt::format("{}", lib_.credits.getCredits(credit_)));
}

void CreditButton::onStart()
{
    update();
    shopListener_ =
        lib_.notifications.registerListener(rk::kNotificationDidBuy, *this, [this](const auto&) { update(); });
}

} // namespace game
