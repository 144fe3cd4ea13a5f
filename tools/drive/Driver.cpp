/*
 * Turns one line of text into one action on the headless game and one JSON answer. `execute`
 * splits off the first word, answers "state" and "log" itself and hands the other commands to
 * `perform`, whose success is an empty object. The command functions read their words through the
 * `CommandLine` they are given, and what they or the engine throw as a `std::exception` comes back
 * as the "error" of the answer. The commands of one `Driver` share one engine, so each acts on the
 * game as the earlier ones left it.
 */
#include "drive/Driver.hpp"

#include "drive/CommandLine.hpp"
#include "drive/GameState.hpp"
#include "engine/base/Error.hpp"
#include "engine/native/Push.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace drive {
namespace {

using engine::Error;
using engine::Json;
using engine::SystemEvent;
using engine::TouchPhase;

constexpr engine::TouchId kDefaultFinger = 1;
/// The real time that one wait gives to servers.
constexpr std::chrono::milliseconds kPatience{2000};

engine::EngineConfig withGameContent(engine::EngineConfig config)
{
    config.content = game::contentConfig();
    return config;
}

engine::Point readPoint(CommandLine& line)
{
    // The braces make X be read before Y; as arguments of a call in parentheses, the two could be
    // read in either order.
    return {line.number<double>("X"), line.number<double>("Y")};
}

/// "\n" is Return, "\b" Backspace, "\s" a space and "\\" a backslash.
std::string unescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '\\') {
            plain += text[index];
            continue;
        }
        // Steps onto the character after the backslash. A backslash at the very end gives a null
        // character here, which matches no escape and so ends in the error. For example, `a\sb`
        // becomes "a b".
        const char escaped = ++index < text.size() ? text[index] : '\0';
        if (escaped == 'n')
            plain += '\n';
        else if (escaped == 'b')
            plain += '\b';
        else if (escaped == 's')
            plain += ' ';
        else if (escaped == '\\')
            plain += '\\';
        else
            throw Error("a backslash comes before n, b, s or another backslash");
    }
    return plain;
}

} // namespace

Driver::Driver(const DriverOptions& options) : host_(withGameContent(options.engine))
{
    // Recording is set up before the start event, so that sound made in answer to it is in the
    // file.
    if (!options.wavFile.empty())
        host_.recordAudio(options.wavFile);
    // The members are all built by now, so the log and the game are there when the event goes out.
    engine().sendSystemEvent(SystemEvent::start);
}

// The handler belongs to the whole function, so a failure in reading the line is answered like one
// in the command. An empty line gives "a command is missing".
Json Driver::execute(std::string_view text)
try {
    CommandLine line(text);
    const std::string_view command = line.word("a command");
    if (command != "state" && command != "log") {
        perform(command, line);
        return Json::object();
    }
    // Checked before the log is taken, so that a line such as "log x" fails without emptying it.
    line.expectEnd();
    return command == "state" ? describeState(application_) : Json{{"log", log_.take()}};
} catch (const std::exception& error) {
    return {{"error", error.what()}};
}

void Driver::finish()
{
    engine().sendSystemEvent(SystemEvent::exit);
}

// Each command reads its whole line before it acts, so that a bad one changes nothing.
void Driver::perform(std::string_view command, CommandLine& line)
{
    if (command == "wait") {
        wait(line);
    } else if (command == "tap") {
        const engine::Point position = readPoint(line);
        line.expectEnd();
        host_.tap(position);
    } else if (command == "down") {
        touch(TouchPhase::began, line);
    } else if (command == "move") {
        touch(TouchPhase::moved, line);
    } else if (command == "up") {
        touch(TouchPhase::ended, line);
    } else if (command == "key") {
        // Takes the whole rest and not one word, so "key back again" is refused without a call of
        // `expectEnd`.
        if (line.rest("a key") != engine::kBackKey)
            throw Error("the only key is back");
        host_.pressKey(engine::kBackKey);
    } else if (command == "suspend" || command == "resume") {
        line.expectEnd();
        engine().sendSystemEvent(command == "suspend" ? SystemEvent::suspend : SystemEvent::resume);
    } else if (command == "push") {
        push(line);
    } else if (command == "accelerometer") {
        accelerometer(line);
    } else if (command == "orientation") {
        const std::string_view name = line.rest("NAME");
        const auto orientation = engine::orientationNamed(name);
        if (!orientation)
            throw Error(fmt::format("there is no orientation {}", name));
        engine().sendOrientation(*orientation);
    } else if (command == "type") {
        const std::string text = unescaped(line.rest("TEXT"));
        if (!engine().textBoxes.isKeyboardShown())
            throw Error("no text box has the keyboard");
        host_.typeText(text);
    } else if (command == "alert") {
        const int button = line.number<int>("N");
        line.expectEnd();
        if (!engine().alerts.press(button))
            throw Error(fmt::format("no alert with a button {} is open", button));
    } else if (command == "shot") {
        if (const std::string_view file = line.rest("FILE"); !host_.saveScreenshot(file))
            throw Error(fmt::format("cannot write {}", file));
    } else if (command == "quit") {
        line.expectEnd();
        // Only asks for the end: the exit event is left to `finish`. A "wait" after this steps no
        // frame.
        engine().runtime.requestExit();
    } else {
        throw Error(fmt::format("there is no command {}", command));
    }
}

void Driver::wait(CommandLine& line)
{
    const double milliseconds = line.number<double>("MS");
    line.expectEnd();
    if (milliseconds < 0)
        throw Error("time does not run backwards");

    // Requests that these frames make finish too, so that the frame of an answer never depends on the machine's speed.
    std::chrono::steady_clock::duration patience = kPatience;
    // One allowance of real time is shared by the whole wait, not given anew for each frame. If
    // the first requests take 1500 ms, 500 ms are left for later ones; once it is used up, frames
    // go on without waiting for servers.
    const auto finishRequests = [&] {
        if (!engine().http.isBusy() || patience.count() <= 0)
            return;
        const auto start = std::chrono::steady_clock::now();
        // Rounded up, so that a remainder of 0.4 ms becomes 1 ms and not 0.
        host_.finishRequests(std::chrono::ceil<std::chrono::milliseconds>(patience));
        patience -= std::chrono::steady_clock::now() - start;
    };

    // The tolerance keeps a clock that is a rounding error short of the end from costing one more
    // frame.
    const double end = engine().clock.now() + milliseconds - engine::kTimeTolerance;
    // Requests are finished before the first frame and again after each one, the last included.
    for (finishRequests(); engine().clock.now() < end && !isExitRequested(); finishRequests())
        host_.step();
}

void Driver::push(CommandLine& line)
{
    const std::string_view kind = line.word("token or remote");
    if (kind == "token") {
        // Stays empty for a bare "push token", and the event is then sent without a token.
        std::optional<std::string> token;
        if (!line.isAtEnd())
            token = std::string(line.rest("TOKEN"));
        engine().runtime.custom<engine::RemoteRegistrationEvent>().emit({token});
    } else if (kind == "remote") {
        // Read into variables first, because the line has the state before the text while the
        // event takes the text first. In "push remote A Hello there" the state is "A" and the text
        // "Hello there".
        std::string state(line.word("STATE"));
        std::string text(line.rest("TEXT"));
        engine().runtime.custom<engine::RemoteNotificationEvent>().emit({std::move(text), std::move(state)});
    } else {
        throw Error("a push is a token or a remote one");
    }
}

void Driver::accelerometer(CommandLine& line)
{
    engine::AccelerometerEvent reading{.xGravity = line.number<double>("XG"), .yGravity = line.number<double>("YG")};
    // The instant values come as a pair: a line with XI alone fails with "YI is missing". Without
    // both, the event keeps its defaults.
    if (!line.isAtEnd()) {
        reading.xInstant = line.number<double>("XI");
        reading.yInstant = line.number<double>("YI");
    }
    line.expectEnd();
    engine().sendAcceleration(reading);
}

void Driver::touch(TouchPhase phase, CommandLine& line)
{
    const engine::Point position = readPoint(line);
    // "move 10 20" moves finger 1, and "move 10 20 3" moves finger 3. A touch begun with an ID
    // needs the same ID in its later commands.
    const auto id = line.isAtEnd() ? kDefaultFinger : line.number<engine::TouchId>("ID");
    line.expectEnd();
    engine().sendTouch(phase, id, position);
}

} // namespace drive
