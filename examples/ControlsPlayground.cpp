// A playground for the library's input controls, in the game's look. A pad steers the yellow gloop about the pond and
// a finger leads the pink one; the tilt of the device moves the green one in its dish; a tap or a swipe over the top
// card, with one finger or several, is named there. Each control's event is printed as a line.
//
//     controls-playground                 in a window
//     controls-playground --shots DIR     without one: plays each control on the headless host and draws it into DIR
#include "engine/display/RoundedRect.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/controls/RKAccelerometerControl.hpp"
#include "rkgamekit/controls/RKDPad.hpp"
#include "rkgamekit/controls/RKGestureRecognizer.hpp"
#include "rkgamekit/controls/RKTouchControl.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using engine::Point;

const engine::Color kInk = engine::Color::fromBytes(35, 28, 129);
const rk::SpriteSheet kPadSheet{"assets/RKAssets/DPad-sheet.png", "assets.RKAssets.DPad-sheet"};
const rk::SpriteSheet kGloopSheet{"assets/ScreenGame/Glooptri-sheet.png", "assets.ScreenGame.Glooptri-sheet"};

/// The three places of the screen, each a card of its own.
constexpr Point kGestureCard{160, 82};
constexpr engine::Size kGestureCardSize{296, 124};
constexpr Point kPond{160, 236};
constexpr engine::Size kPondSize{296, 164};
constexpr Point kDish{240, 395};
constexpr engine::Size kDishSize{136, 130};
constexpr Point kPadAt{82, 395};
/// How far one press of the pad moves its gloop.
constexpr double kPadStep = 9;

rk::DPadButtonRecord padKey(const std::string& direction, double x, double y)
{
    return {.sheet = kPadSheet,
            .defaultImageName = "dpad_" + direction + "_notpressed",
            .overImageName = "dpad_" + direction + "_pressed",
            .xButtonOffset = x,
            .yButtonOffset = y};
}

std::string gestureWords(rk::Gesture gesture)
{
    constexpr const char* kWords[] = {
        "Tap",           "Swipe left",     "Swipe right",     "Swipe up",        "Swipe down",
        "Swipe up-left", "Swipe up-right", "Swipe down-left", "Swipe down-right"};
    return kWords[static_cast<int>(gesture)];
}

class Playground {
public:
    explicit Playground(rk::RKLibrary& lib)
        : lib_(lib), stage_(lib.engine.stage.content),
          pad_(stage_.insert(std::make_unique<rk::RKDPad>(
              rk::DPadServices{lib.engine.runtime, lib.screen, lib.timer, lib.sheets, lib.style},
              rk::DPadOptions{.x = kPadAt.x,
                              .y = kPadAt.y,
                              .padding = 6,
                              .holdDelayTime = 250,
                              .buttons = {.left = padKey("left", -38, 0),
                                          .up = padKey("up", 0, -38),
                                          .right = padKey("right", 38, 0),
                                          .down = padKey("down", 0, 38),
                                          .center = kPadSheet.frame("dpad_base")}}))),
          follow_(lib.engine.runtime, {.group = &pond_}), tilt_(lib.engine.sensors, lib.engine.runtime, lib.screen,
                                                                {.xMin = kDish.x - kDishSize.width / 2 + 28,
                                                                 .xMax = kDish.x + kDishSize.width / 2 - 28,
                                                                 .yMin = kDish.y - kDishSize.height / 2 + 40,
                                                                 .yMax = kDish.y + kDishSize.height / 2 - 22}),
          gestures_(lib.engine.stage.touches, {.group = &gestureArea_, .parentGroup = &gestureCard_})
    {
        auto& half =
            gestureArea_.add<engine::Rect>(engine::Size{kGestureCardSize.width / 2, kGestureCardSize.height / 2});
        half.isVisible = false;
        gestureArea_.setPosition(kGestureCard);
        pad_.toFront();
        listen();
        follow_.activate();
        tilt_.activate();
        gestures_.start();
    }

    rk::RKDPad& pad() { return pad_; }

private:
    engine::Group& card(Point center, engine::Size size, const std::string& title)
    {
        auto& group = stage_.add<engine::Group>();
        auto& back = group.add<engine::RoundedRect>(size, 18, center);
        back.setFillColor(engine::Color::fromBytes(228, 251, 255, 60));
        back.strokeWidth = 2;
        back.strokeColor = engine::Color::fromBytes(255, 255, 255, 150);
        label(group, title, {center.x, center.y - size.height / 2 + 16}, 15);
        return group;
    }

    rk::StyledText& label(engine::Group& group, const std::string& words, Point at, double size)
    {
        return group.insert(lib_.style.newText({.style = rk::TextStyle{.font = "magical",
                                                                       .size = size,
                                                                       .color = engine::kWhite,
                                                                       .shadowStyle = rk::TextStyle{.color = kInk},
                                                                       .shadowOffset = {{0, 1.5}}},
                                                .label = words,
                                                .x = at.x,
                                                .y = at.y}));
    }

    engine::Group& gloop(engine::Group& parent, const engine::Color& tint, Point at)
    {
        auto& body = parent.add<engine::Group>();
        auto base = lib_.style.newImage(kGloopSheet.frame("gloop_tri_head_base"));
        base->setFillColor(tint);
        body.insert(std::move(base));
        body.insert(lib_.style.newImage(kGloopSheet.frame("gloop_tri_head_top")));
        body.setPosition(at);
        body.setScale(0.8);
        return body;
    }

    void listen()
    {
        auto& runtime = lib_.engine.runtime;
        auto& console = lib_.engine.console;
        padListener_ = runtime.custom<rk::DPadEvent>().subscribe([this, &console](const rk::DPadEvent& event) {
            console.print(fmt::format("dPad {} {}", rk::dPadPhaseName(event.phase), event.button.value_or("none")));
            if (event.phase == rk::DPadPhase::pressed && event.button)
                stepPadGloop(*event.button);
        });
        followListener_ =
            runtime.custom<rk::TouchControlEvent>().subscribe([this, &console](const rk::TouchControlEvent& event) {
                constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
                console.print(fmt::format("touchControl {} {:.0f} {:.0f}", kPhases[static_cast<int>(event.phase)],
                                          event.x, event.y));
                pinkGloop_.setPosition(event.position());
            });
        tiltListener_ = runtime.custom<rk::AccelerometerControlEvent>().subscribe(
            [this, &console](const rk::AccelerometerControlEvent& event) {
                console.print(fmt::format("accelerometerControl {:.0f} {:.0f}", event.x, event.y));
                greenGloop_.setPosition({event.x, event.y});
            });
        gestures_.callback = [this, &console](rk::Gesture gesture, int fingers, const rk::GestureTouches&) {
            console.print(fmt::format("gesture {} {}", rk::gestureName(gesture), fingers));
            gestureWords_.setText(
                fmt::format("{}, {} finger{}", gestureWords(gesture), fingers, fingers == 1 ? "" : "s"));
        };
    }

    void stepPadGloop(const std::string& button)
    {
        Point step;
        if (button == rk::kDPadLeft)
            step = {-kPadStep, 0};
        else if (button == rk::kDPadRight)
            step = {kPadStep, 0};
        else if (button == rk::kDPadUp)
            step = {0, -kPadStep};
        else if (button == rk::kDPadDown)
            step = {0, kPadStep};
        const Point next = yellowGloop_.position() + step;
        yellowGloop_.setPosition(
            {std::clamp(next.x, kPond.x - kPondSize.width / 2 + 24, kPond.x + kPondSize.width / 2 - 24),
             std::clamp(next.y, kPond.y - kPondSize.height / 2 + 40, kPond.y + kPondSize.height / 2 - 22)});
    }

    rk::RKLibrary& lib_;
    engine::Group& stage_;
    engine::Image& backdrop_{
        stage_.insert(lib_.sheets.bgImageFromImageName("assets/ScreenGame/Backgrounds/background3.png"))};
    engine::Group& gestureCard_{card(kGestureCard, kGestureCardSize, "Tap or swipe, with one finger or more")};
    /// Half the card: the recogniser's area reaches as far again on every side.
    engine::Group& gestureArea_{gestureCard_.add<engine::Group>()};
    rk::StyledText& gestureWords_{label(gestureCard_, "No gesture yet", kGestureCard + Point{0, 12}, 24)};
    engine::Group& pond_{card(kPond, kPondSize, "Drag a finger, or steer with the pad")};
    engine::Group& pinkGloop_{gloop(pond_, engine::Color::fromBytes(255, 35, 200), kPond + Point{-60, 20})};
    engine::Group& yellowGloop_{gloop(pond_, engine::Color::fromBytes(255, 245, 40), kPond + Point{60, 20})};
    engine::Group& dish_{card(kDish, kDishSize, "Tilt")};
    engine::Group& greenGloop_{gloop(dish_, engine::Color::fromBytes(35, 230, 0), kDish + Point{0, 9})};
    rk::RKDPad& pad_;
    rk::RKTouchControl follow_;
    rk::RKAccelerometerControl tilt_;
    rk::RKGestureRecognizer gestures_;
    engine::Subscription padListener_;
    engine::Subscription followListener_;
    engine::Subscription tiltListener_;
};

/// Each control in turn, moved as a player would, and drawn.
int drawShots(const std::filesystem::path& folder)
{
    using engine::TouchPhase;
    const engine::TemporaryDirectory documents;
    engine::HeadlessHost host({.directories = engine::prepareDirectories("gloop-groove", documents.path())});
    engine::Engine& app = host.engine();
    app.console.printed.connect(engine::Lifetime(), [](std::string_view line) { std::cout << line << std::endl; });
    rk::RKLibrary lib(app, {});
    Playground playground(lib);
    std::filesystem::create_directories(folder);
    const auto shot = [&](const char* name) { return host.saveScreenshot(folder / name); };
    host.wait(100);

    // The pad, held up and then right, its gloop stepping on by the repeat.
    app.sendTouch(TouchPhase::began, 1, kPadAt + Point{0, -38});
    host.wait(700);
    app.sendTouch(TouchPhase::moved, 1, kPadAt + Point{38, 4});
    host.wait(600);
    bool isDrawn = shot("pad.png");
    app.sendTouch(TouchPhase::ended, 1, kPadAt + Point{38, 4});

    // A finger leads the pink gloop across the pond.
    app.sendTouch(TouchPhase::began, 2, kPond + Point{-100, 30});
    for (int step = 1; step <= 10; ++step) {
        host.step();
        app.sendTouch(TouchPhase::moved, 2, kPond + Point{-100 + 12.0 * step, 30 - 5.0 * step});
    }
    isDrawn = shot("follow.png") && isDrawn;
    app.sendTouch(TouchPhase::ended, 2, kPond + Point{20, -20});

    // The device tips to the right and towards the player.
    for (const double tip : {0.1, 0.2, 0.3})
        app.sendAcceleration({.xGravity = tip, .yGravity = -tip / 2, .zGravity = -0.9});
    host.step();
    isDrawn = shot("tilt.png") && isDrawn;

    // Two fingers swipe up over the top card.
    for (const engine::TouchId finger : {3, 4})
        app.sendTouch(TouchPhase::began, finger, kGestureCard + Point{static_cast<double>(finger) * 30 - 100, 40});
    for (int step = 1; step <= 5; ++step) {
        host.step();
        for (const engine::TouchId finger : {3, 4})
            app.sendTouch(TouchPhase::moved, finger,
                          kGestureCard + Point{static_cast<double>(finger) * 30 - 100, 40 - 9.0 * step});
    }
    for (const engine::TouchId finger : {3, 4})
        app.sendTouch(TouchPhase::ended, finger, kGestureCard + Point{static_cast<double>(finger) * 30 - 100, -5});
    host.step();
    isDrawn = shot("gesture.png") && isDrawn;
    return isDrawn ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--shots")
        return drawShots(argv[2]);

    const engine::TemporaryDirectory documents;
    engine::WindowHost host({.directories = engine::prepareDirectories("gloop-groove", documents.path())},
                            {.title = "Controls playground"});
    rk::RKLibrary lib(host.engine(), {});
    Playground playground(lib);
    host.run();
}
