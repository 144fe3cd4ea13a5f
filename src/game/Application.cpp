/*
 * Starts the game's services, defines its screens and opens the game screen, and renews the
 * reminders whenever the player leaves.
 */
#include "game/Application.hpp"

#include "engine/Engine.hpp"
#include "game/Constants.hpp"
#include "game/RKConfig/RKLocalNotificationsConfig.hpp"
#include "game/Screens/ScreenModules.hpp"

namespace game {
namespace {

/// Calls the player back a day from now, and three more times an hour apart.
void renewReminders(rk::RKLocalNotifications& reminders)
{
    constexpr double kHour = 3600;
    constexpr int kRepeats = 3;
    reminders.clearBadge();
    // Old reminders go first, or each leaving would add another set.
    reminders.unregisterAll();
    // In seconds: the first comes after 86400, the repeats 25, 26 and 27 hours from now.
    reminders.registerIfEnabled(BasicLocalNotification, 24 * kHour, kRepeats, kHour);
}

} // namespace

Application::Application(engine::Engine& engine) : lib(engine, libraryConfig(engine.config.settings))
{
    lib.fbService.start();
    engine.runtime.isStatusBarHidden = true;
    engine.runtime.keepsScreenAwake = true;
    leavingListener_ = rk::saveOnLeaving(engine.runtime, [this] { renewReminders(lib.localNotifications); });

    // The screens must be defined before the loading screen is sent to one.
    defineScreenModules(*this);
    engine.scenes.purgeOnSceneChange = true;
    lib.loadingScreen.gotoSceneWithLoading(gameScreenModule);
    lib.analytics.sendEventHit("RK-General", "Experiments Test", std::nullopt,
                               lib.tags.getNumber("experimentTest").value_or(0));
}

} // namespace game
