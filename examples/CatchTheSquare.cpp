// A tiny game on the library alone: a square hops about, and each catch counts. Escape pauses and resumes.
#include "engine/display/Rect.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "program/ExampleProgram.hpp"
#include "rkgamekit/RKLibrary.hpp"

#include <cstdlib>

namespace {

// Runs the game by notifications: a touch on the square sends kCaught, which raises the score, and
// a key press sends kPause or kResume according to the square's state. The square keeps itself
// moving, as each hop sets the timer for the next. play sets up the host, the library and the
// stage, starts the square and then hands control to the host's loop.
constexpr rk::Notification<> kCaught{"caught"};
constexpr rk::Notification<> kPause{"pause"};
constexpr rk::Notification<> kResume{"resume"};

/// As a game object it needs no code for pausing or cleaning up: its timer and its transition follow its state.
class Square : public engine::Rect, public rk::RKGameObject {
public:
    explicit Square(rk::RKLibrary& lib)
        : Rect({60, 60}, lib.screen.center()), RKGameObject(lib.objects, {.pause = kPause, .resume = kResume}),
          lib_(lib)
    {
        setFillColor({1, 0.8, 0.2});
        touch.connect(*this, [this](const engine::TouchEvent& event) {
            // Only the start of a touch counts, so a finger held down scores once, and a touch
            // while paused scores nothing.
            if (event.phase == engine::TouchPhase::began && gameObject_state() == State::kStateAlive)
                lib_.notifications.notify(kCaught);
            return true;
        });
    }

private:
    void onStart() override { hop(); }

    void hop()
    {
        engine::Random& random = lib_.engine.random;
        // The ranges are for the centre of a square 60 wide: x from 40 to 280 leaves its edges
        // between 10 and 310 once it lands.
        transitionTo(*this, {.time = 300,
                             .easing = engine::easing::outBack,
                             .x = random.between(40, 280),
                             .y = random.between(100, 440)});
        // The move takes 300 of these 1000, so the square rests for 700 before the next hop.
        startTimer(1000, [this] { hop(); });
    }

    rk::RKLibrary& lib_;
};

int play()
{
    // Locals are destroyed in reverse order: the library goes before the host whose engine it
    // uses, and the host before its documents.
    const engine::TemporaryDirectory documents;
    engine::WindowHost host({.directories = engine::prepareDirectories("catch-the-square", documents.path())},
                            {.title = "Catch the square"});
    rk::RKLibrary lib(host.engine(), {});
    engine::Group& stage = lib.engine.stage.content;

    auto& score = stage.insert(lib.style.newUpdatableText(
        {.style = rk::TextStyle{.size = 40, .color = engine::kWhite}, .value = 0, .x = 160, .y = 40}));
    lib.notifications.registerListener(kCaught, score, [&] { score.setValue(score.value() + 1); });

    auto& square = stage.add<Square>(lib);
    square.gameObject_start();
    lib.engine.runtime.key.connect(square, [&](const engine::KeyEvent& event) {
        if (event.phase == engine::KeyPhase::down)
            lib.notifications.notify(square.gameObject_state() == Square::State::kStateAlive ? kPause : kResume);
        return true;
    });

    host.run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App options("Catch the square, a tiny game on the library alone: tap the square as it hops about, and Escape "
                     "pauses and resumes.",
                     "catch-the-square");
    return examples::runProgram(options, argc, argv, play);
}
