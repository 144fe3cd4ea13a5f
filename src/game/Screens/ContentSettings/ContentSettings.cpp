/*
 * Lays out the settings as rows that wait one screen below their places, slides them in on start
 * and sinks them again on leaving. Each switch flips its own checkbox and passes the new state to
 * a member function, which stores it and acts on it. The login row is a game object of its own,
 * started and stopped along with the page. All rows share one list, whose order decides both their
 * places and the timing of the slides.
 */
#include "game/Screens/ContentSettings/ContentSettings.hpp"

#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/RKConfig/RKConfig.hpp"
#include "game/RKConfig/RKLocalNotificationsConfig.hpp"
#include "game/Screens/Background/Background.hpp"
#include "game/Screens/ContentSettings/ContentSettingsStylesheet.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

namespace game {
namespace {

constexpr rk::GameObjectNotifications kRowNotifications{
    {{"kSettingsPauseGameObjects"}}, {{"kSettingsResumeGameObjects"}}, {{"kSettingsStopGameObjects"}}};

constexpr double kFirstRowY = 80;
constexpr double kSwitchStep = 67;
/// From a row's centre to its label, and to its checkbox.
constexpr double kRowGap = 15;
constexpr double kRowStagger = 50;
constexpr double kOneWeek = 604'800;

// Both pictures are the same frame, so the box does not change while it is held down, only when
// its state does.
rk::ButtonStyle checkbox(bool isOn)
{
    const char* frame = isOn ? "bt_checkbox_pressed" : "bt_checkbox_notpressed";
    return {.sheet = kSettingsSheet, .defaultImage = frame, .overImage = frame};
}

} // namespace

ContentSettings::ContentSettings(Application& application, rk::RKContentStack& stack, const MenuParams& params)
    : ScreenContent(application, stack, {.own = params.gameObjectNotifications}), background_(params.background)
{
    insert(rk::newGlobalLocker(screen));
    addSwitch("btMusic", "Music", audio.getEnableBgm(), &ContentSettings::switchMusic);
    addSwitch("btSound", "Sound", audio.getEnableSfx(), &ContentSettings::switchSound);
    addSwitch("btAlerts", "Alerts", lib.localNotifications.getEnableLocalNotifications(),
              &ContentSettings::switchAlerts);

    facebookConnector_ = &add<FacebookConnector>(lib, kRowNotifications);
    // Measured from the last switch, so the switches must be added first. They rest at 80, 147 and
    // 214, which puts this row at 214 + 100.5 - 15 = 299.5; the extra screen height is already in
    // the y that is read.
    facebookConnector_->setPosition({screen.centerX, rows_.back()->y + 1.5 * kSwitchStep - 15});
    rows_.push_back(facebookConnector_);

    backButton_ = &addButton(*this, "btBack", buttonOn(kSettingsSheet, "bt_back"),
                             {screen.screenLeft + 5, screen.screenBottom - 5}, leaving([this] { goBack(); }));
    backButton_->setAnchor({0, 1});
    backButton_->alpha = 0;
}

// The row's place comes from the size of rows_ before the row joins it: the first gets 80, the
// second 147. The order of the calls is thus the order on the page.
void ContentSettings::addSwitch(const char* id, const char* label, bool isOn, void (ContentSettings::*onSwitched)(bool))
{
    // Out of sight, one screen under its place.
    auto& row = add<engine::Group>();
    row.setPosition(
        {screen.centerX, kFirstRowY + kSwitchStep * static_cast<double>(rows_.size()) + screen.screenHeight});
    rows_.push_back(&row);
    row.insert(style.newText({.style = magical(27), .label = label, .x = -kRowGap, .anchorX = 1}));

    // Both states share this handler. It moves the box on first and then reads it, so onSwitched
    // gets the new value: a tap on a ticked box passes false.
    const auto toggle = [this, onSwitched](const rk::ButtonEvent& event) {
        rk::RKStateButton& box = *event.button->stateButton;
        box.goToNextState();
        (this->*onSwitched)(box.currentState() == rk::StateKey(true));
    };
    auto& box = row.insert(
        style.newStateButton({.states = {{.state = true, .id = id, .style = checkbox(true), .onRelease = toggle},
                                         {.state = false, .id = id, .style = checkbox(false), .onRelease = toggle}},
                              .initialState = isOn,
                              .x = kRowGap}));
    box.anchorChildren = true;
    box.anchorX = 0;
}

void ContentSettings::onStart()
{
    ScreenContent::onStart();
    facebookConnector_->gameObject_start();

    // The four rows set off at 0, 50, 100 and 150 ms. Each target is reckoned from the row's
    // present y, so the rows must still be standing one screen low.
    double delay = 0;
    for (engine::DisplayObject* row : rows_) {
        transitionTo(
            *row, {.time = 500, .delay = delay, .easing = engine::easing::outBack, .y = row->y - screen.screenHeight});
        delay += kRowStagger;
    }
    transitionTo(*backButton_, {.time = 500, .alpha = 1});
}

void ContentSettings::onStop()
{
    ScreenContent::onStop();
    facebookConnector_->gameObject_stop();
}

void ContentSettings::finish(Callback callback)
{
    transitionTo(*backButton_, {.time = 600, .alpha = 0});

    // The lowest row goes first, and the page with the highest.
    double delay = 0;
    // Here the delay grows before it is used, so the rows leave at 50, 100, 150 and 200 ms. The
    // top row is the last to arrive, at 200 + 600 = 800 ms, and therefore carries the callback; on
    // an earlier row it would run while others were still moving.
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        delay += kRowStagger;
        const engine::TransitionParams sink{
            .time = 600, .delay = delay, .easing = engine::easing::inBack, .delta = true, .y = screen.screenHeight};
        if (*row == rows_.front())
            finishWith(**row, sink, callback);
        else
            transitionTo(**row, sink);
    }
}

void ContentSettings::switchMusic(bool isOn)
{
    // The setting changes first, so both sounds below are asked for under the new one.
    audio.setEnableBgm(isOn);
    audio.playSound(sounds::kButton);
    audio.playSound(sounds::kBGM);
}

void ContentSettings::switchSound(bool isOn)
{
    audio.setEnableSfx(isOn);
    audio.playSound(sounds::kButton);
}

void ContentSettings::switchAlerts(bool isOn)
{
    // Stored before the branch, because registerIfEnabled depends on the setting.
    lib.localNotifications.setEnableLocalNotifications(isOn);
    audio.playSound(sounds::kButton);
    if (isOn)
        lib.localNotifications.registerIfEnabled(BasicLocalNotification, kOneWeek);
    else
        lib.localNotifications.unregisterAll();
}

void ContentSettings::goBack()
{
    audio.playSound(sounds::kButton);
    background_.changeColor(1);
    // The home page is pushed from the callback, once the rows have sunk, and not on top of them.
    finish([this] { contentStack().pushContentAndStart(homeContentModule, {background_}); });
}

} // namespace game
