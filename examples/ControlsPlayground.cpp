// A playground for the library's input controls, in the game's look. A pad steers the yellow gloop about the pond and
// a finger leads the pink one; the tilt of the device moves the green one in its dish; a tap or a swipe over the top
// card, with one finger or several, is named there. Each control's event is printed as a line.
//
//     controls-playground                 in a window
//     controls-playground --shots DIR     without one: plays each control on the headless host and draws it into DIR
#include "engine/display/Rect.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "program/ExampleProgram.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/controls/RKAccelerometerControl.hpp"
#include "rkgamekit/controls/RKDPad.hpp"
#include "rkgamekit/controls/RKGestureRecognizer.hpp"
#include "rkgamekit/controls/RKTouchControl.hpp"
#include "tour/StockPad.hpp"
#include "tour/TourLook.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using engine::Point;

/// The three places of the screen, each a card of its own.
constexpr Point kGestureCard{160, 82};
constexpr engine::Size kGestureCardSize{296, 124};
constexpr Point kPond{160, 236};
constexpr engine::Size kPondSize{296, 164};
constexpr Point kDish{240, 395};
constexpr engine::Size kDishSize{136, 130};
constexpr Point kPadAt{82, 395};
/// Where the pad's gloop swims: the pond below its card's title.
constexpr engine::Bounds kPadPond{kPond.x - kPondSize.width / 2, kPond.y - kPondSize.height / 2 + 18,
                                  kPond.x + kPondSize.width / 2, kPond.y + kPondSize.height / 2};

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
        : lib_(lib), stage_(lib.engine.stage.content), follow_(lib.engine.runtime, {.group = &pond_}),
          tilt_(lib.engine.sensors, lib.engine.runtime, lib.screen,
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
        steered_.pad.toFront();
        listen();
        follow_.activate();
        tilt_.activate();
        gestures_.start();
    }

private:
    void listen()
    {
        auto& runtime = lib_.engine.runtime;
        auto& console = lib_.engine.console;
        padListener_ = runtime.custom<rk::DPadEvent>().subscribe([&console](const rk::DPadEvent& event) {
            console.print(fmt::format("dPad {} {}", rk::dPadPhaseName(event.phase), event.button.value_or("none")));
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

    rk::RKLibrary& lib_;
    engine::Group& stage_;
    engine::Image& backdrop_{
        stage_.insert(lib_.sheets.bgImageFromImageName("assets/ScreenGame/Backgrounds/background3.png"))};
    engine::Group& gestureCard_{
        tour::card(lib_, stage_, kGestureCard, kGestureCardSize, "Tap or swipe, with one finger or more")};
    /// Half the card: the recogniser's area reaches as far again on every side.
    engine::Group& gestureArea_{gestureCard_.add<engine::Group>()};
    rk::StyledText& gestureWords_{tour::label(lib_, gestureCard_, "No gesture yet", kGestureCard + Point{0, 12}, 24)};
    engine::Group& pond_{tour::card(lib_, stage_, kPond, kPondSize, "Drag a finger, or steer with the pad")};
    engine::Group& pinkGloop_{tour::gloop(lib_, pond_, tour::kPink, kPond + Point{-60, 20})};
    engine::Group& dish_{tour::card(lib_, stage_, kDish, kDishSize, "Tilt")};
    engine::Group& greenGloop_{tour::gloop(lib_, dish_, tour::kGreen, kDish + Point{0, 9})};
    /// The yellow gloop, which the pad steers about the pond.
    tour::SteeredGloop steered_{lib_, stage_, kPadAt, kPadPond};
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
    CLI::App options("Controls playground, the library's input controls in the game's look: a pad and a finger steer "
                     "two gloops, the tilt of the device a third, and a tap or a swipe over the top card is named. It "
                     "prints a line for each control's event.",
                     "controls-playground");
    std::string shots;
    options.add_option("--shots", shots, "Without a window: plays each control and draws it into DIR")
        ->type_name("DIR");
    return examples::runProgram(options, argc, argv, [&] {
        if (!shots.empty())
            return drawShots(shots);

        const engine::TemporaryDirectory documents;
        engine::WindowHost host({.directories = engine::prepareDirectories("gloop-groove", documents.path())},
                                {.title = "Controls playground"});
        rk::RKLibrary lib(host.engine(), {});
        Playground playground(lib);
        host.run();
        return EXIT_SUCCESS;
    });
}
