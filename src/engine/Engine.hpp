// One running app: the engine's services, and the few calls through which a host drives them.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/MediaPlayer.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/ErrorBoundary.hpp"
#include "engine/base/Random.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Viewport.hpp"
#include "engine/files/Files.hpp"
#include "engine/graphics/Fonts.hpp"
#include "engine/graphics/Textures.hpp"
#include "engine/host/BuildSettings.hpp"
#include "engine/input/Sensors.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/native/Device.hpp"
#include "engine/native/GameService.hpp"
#include "engine/native/NativeModules.hpp"
#include "engine/native/RatingPopup.hpp"
#include "engine/native/Reminders.hpp"
#include "engine/native/SocialNetwork.hpp"
#include "engine/native/TextBoxes.hpp"
#include "engine/native/UrlOpener.hpp"
#include "engine/net/Http.hpp"
#include "engine/scenes/Scenes.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/Timers.hpp"
#include "engine/time/Transitions.hpp"
#include "engine/web/WebPopup.hpp"

#include <cstdint>
#include <optional>

namespace engine {

/// Everything that comes from outside.
struct EngineConfig {
    ContentConfig content;
    Size screenPixels{640, 960};
    Directories directories;
    Device device;
    BuildSettings settings;
    /// Seconds since 1970 at the start.
    double wallTime = 0;
    /// Fixes the game's chance. Without it the game seeds itself.
    std::optional<std::uint64_t> seed;
};

class Engine {
public:
    explicit Engine(EngineConfig engineConfig);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The services, each after those that it uses.
    const EngineConfig config;
    const Viewport viewport;
    Console console;
    ErrorBoundary errors;
    Clock clock;
    Random random;
    Runtime runtime;
    Sensors sensors;
    Files files;
    NativeModules nativeModules;
    Http http{files, errors};
    Textures textures{files, config.content, viewport.pixelScale};
    Fonts fonts{files};
    Audio audio{files, clock, console, errors};
    MediaPlayer media{audio};
    Timers timers;
    Transitions transitions;
    Stage stage;
    Scenes scenes{stage.content, transitions};
    Alerts alerts{*this};
    TextBoxes textBoxes{stage.panels, fonts, runtime, clock, alerts};
    UrlOpener urls;
    RatingPopup ratingPopup{urls, config.settings};
    Reminders reminders{files, console, clock};
    WebPopup webPopup{*this};

    /// Hands a web, mail or store address to the system, and tells whether that worked.
    bool openURL(std::string_view url) const { return urls.open(url); }

    /// The app shell's social network, or else a stand-in at which nobody can log in.
    SocialNetwork& social();
    /// The app shell's game service, or else a stand-in at which nobody signs in.
    GameService& gameService();

    // The host's side. It sets the clock first; no exception comes back.

    /// One frame, without drawing it: web answers, ended sounds, timers, transitions, frame listeners, and the freeing
    /// of what was removed.
    void update();
    void sendTouch(TouchPhase phase, TouchId id, Point position);
    /// A pinch of the wheel or the touchpad, about a point of the content.
    void sendPinch(Point position, double scale);
    void sendKey(const KeyEvent& event);
    /// What the keyboard types, and what an input method is composing, for the text box that has the keyboard.
    void sendText(std::string_view characters);
    void sendComposition(std::string_view characters);
    void sendSystemEvent(SystemEvent event);
    /// Stamps the reading with the clock, and with the time since the reading before when it has none.
    void sendAcceleration(AccelerometerEvent event);
    /// Tells the listeners only when the device is held otherwise than before.
    void sendOrientation(Orientation orientation);

private:
    /// Calls every listener, whatever the others throw.
    template <class Signature, class Event>
    void emitToEach(const SignalView<Signature>& signal, const Event& event);

    NoSocialNetwork noSocialNetwork_{timers};
    NoGameService noGameService_{timers};
};

} // namespace engine
