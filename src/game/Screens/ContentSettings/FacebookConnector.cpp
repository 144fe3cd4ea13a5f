/*
 * Keeps a login button and a line of text in step with the social service. A tap only asks the
 * service to connect or disconnect; the button and the name change when its notifications arrive.
 * On start the row subscribes, asks for the current state to be posted, and fetches the user only
 * if there is a login.
 */
#include "game/Screens/ContentSettings/FacebookConnector.hpp"

#include "game/Screens/ContentSettings/ContentSettingsStylesheet.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr double kWidestName = 300;

// The handlers hold the library by reference, so it must outlive the button.
rk::StateButtonParams connectButton(rk::RKLibrary& lib)
{
    rk::ButtonStyle wide = buttonOn(kSettingsSheet, "bt_long");
    wide.labelStyle = {
        .font = kFont, .fontSize = 20, .labelColor = {{engine::kWhite, engine::kWhite}}, .labelYOffset = -2};
    return {.states = {{.state = false,
                        .id = "btLogin",
                        .style = wide,
                        .label = "LOGIN",
                        .onRelease = [&lib] { lib.fbService.connect(); }},
                       {.state = true,
                        .id = "btLogout",
                        .style = wide,
                        .label = "LOGOUT",
                        .onRelease = [&lib] { lib.fbService.disconnect(); }}},
            .initialState = lib.fb.didLogin()};
}

} // namespace

FacebookConnector::FacebookConnector(rk::RKLibrary& lib, rk::GameObjectNotifications notifications)
    : RKGameObject(lib.objects, notifications), lib_(lib),
      connectButton_(insert(lib.style.newStateButton(connectButton(lib)))),
      userName_(insert(lib.style.newText({.style = magical(20), .y = -50})))
{
    anchorChildren = true;
}

void FacebookConnector::onStart()
{
    const auto loggedIn = [this](const engine::Json& isLoggedIn, const std::string&) {
        // Anything that does not equal true counts as logged out and shows LOGIN.
        connectButton_.setState(isLoggedIn == true);
    };
    const auto userInfo = [this](const engine::Json& user, const std::string&) { showUser(user); };
    listeners_ = lib_.notifications.registerListeners(
        {{rk::kFacebookService / "loggedIn", loggedIn}, {rk::kFacebookService / "userInfo", userInfo}}, lifetime());

    // Must follow the registration: an answer posted at once would otherwise find no listener.
    lib_.fbService.broadcastCurrentState();
    if (lib_.fb.didLogin())
        lib_.fbService.fetchUserInfo();
}

void FacebookConnector::showUser(const engine::Json& user)
{
    const auto name = engine::json::stringAt(user, "name");
    userName_.setText(name ? "Logged in as: " + *name : "Log in to Facebook");
    // Shrinks long names and never enlarges short ones: a width of 400 gives 0.75, while 200 would
    // give 1.5 and stays at 1. The new text has to be set before it is measured.
    userName_.setScale(std::min(1.0, kWidestName / userName_.width()));
}

} // namespace game
