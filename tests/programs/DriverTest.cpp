/*
 * Checks the driver, which plays the game by text commands and answers each with a JSON object, in
 * two ways. The DriverProgramTest cases run the built program and talk to it through pipes; the
 * others hold a Driver in the test itself, call execute, and look at the engine behind it. Time
 * moves by commands such as wait, so times can be compared exactly. Reading the log also empties
 * it, and several tests therefore read it once before they act, to drop what was logged at the
 * start.
 */
#include "drive/Driver.hpp"

#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"
#include "engine/host/Launch.hpp"
#include "engine/native/TextBoxes.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "programs/Process.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"
#include "support/Recording.hpp"
#include "support/server/LoopbackServer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace engine;

class DriverProgramTest : public testing::Test {
protected:
    // Each command is followed by reading one line, which keeps questions and answers in step. A
    // command that printed two lines would shift all the answers after it.
    Json ask(const std::string& command)
    {
        program.writeLine(command);
        return json::parse(program.readLine().value_or(""));
    }

    // The folder comes before the program, since its path goes into the command line and it must
    // still be there until the program has ended.
    TemporaryDirectory scratch;
    Process program{{builtProgram("gloop-drive"), "--data-dir", scratch.path() / "data", "--seed", "7", "--clock",
                     "1700000000", "--size", "320x568", "--device", "android"}};
};

TEST_F(DriverProgramTest, AnswersEachLineWithOneObjectUntilItQuits)
{
    const auto shot = scratch.path() / "a shot.png";
    // A space before the command and a carriage return after it do no harm, and the path of a shot
    // may hold a space.
    for (const std::string& command : {std::string("wait 1000"), std::string(" tap 1 2.5\r"), "shot " + shot.string()})
        EXPECT_EQ(ask(command), Json::object()) << command;
    EXPECT_EQ(pngSize(shot), (Size{320, 568}));

    // Each refusal is an answer like any other, so the program lives on. The last one is not valid
    // UTF-8, and its answer must still parse as JSON.
    for (const char* bad : {"", "jump", "wait", "wait -1", "wait nan", "wait 5 more", "tap 1", "tap x y",
                            "down 1 2 3.5", "key home", "alert 9", "shot /no/such/folder.png", "state now", "\xFF"})
        EXPECT_TRUE(json::stringAt(ask(bad), "error")) << bad;

    // The exact time would also give away a refused wait that had been carried out after all.
    EXPECT_EQ(ask("state")["time"], 1033);
    EXPECT_TRUE(ask("log")["log"].is_array());
    EXPECT_EQ(ask("quit"), Json::object());
    // The input is still open here, so it is quit that ends the program, not the end of its input.
    EXPECT_EQ(program.readLine(), std::nullopt);
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST_F(DriverProgramTest, EndsWellWithItsInput)
{
    program.closeInput();
    EXPECT_EQ(program.readLine(), std::nullopt);
    EXPECT_EQ(program.exitStatus(), 0);
}

class DriverTest : public testing::Test {
protected:
    Engine& engine() { return driver.engine(); }

    Text& addText(Group& parent, std::string words, Point position)
    {
        return parent.add<Text>(engine().fonts, TextOptions{std::move(words), position.x, position.y});
    }

    // The driver uses this folder, so it is declared first and removed last.
    TemporaryDirectory documents;
    drive::Driver driver{{.engine = {.directories = prepareDirectories(game::kAppName, documents.path()), .seed = 1}}};
};

TEST_F(DriverTest, FingersAreRealTouchesAndASuspendCancelsThem)
{
    std::vector<std::tuple<TouchPhase, TouchId, double>> seen;
    auto& pad = engine().stage.overlay.add<Rect>(Size{100, 100}, Point{50, 50});
    pad.touch.connect(pad, [&](const TouchEvent& event) {
        seen.emplace_back(event.phase, event.id, event.x);
        return true;
    });

    // A command without a number moves finger 1. Each x differs from the one before it, which
    // shows what position an event carries: the suspend cancels finger 1 at 30, where it last
    // moved. The up that follows is accepted but finds no finger, and gives no event.
    for (const char* command : {"down 10 10", "down 20 20 2", "move 30 30", "up 40 40 2", "suspend", "up 30 30"})
        EXPECT_EQ(driver.execute(command), Json::object());

    using enum TouchPhase;
    using Seen = decltype(seen);
    EXPECT_EQ(seen, (Seen{{began, 1, 10}, {began, 2, 20}, {moved, 1, 30}, {ended, 2, 40}, {cancelled, 1, 30}}));
    // Touches are delivered at once, without a frame, so the clock has not moved.
    EXPECT_EQ(driver.execute("state")["time"], 0);
}

TEST_F(DriverTest, SensorsAreToldAsThePlatformWouldTellThem)
{
    std::vector<AccelerometerEvent> readings;
    const Subscription accelerometer =
        engine().sensors.accelerometer.subscribe([&](const AccelerometerEvent& event) { readings.push_back(event); });
    std::vector<Orientation> turns;
    const Subscription orientation = engine().sensors.orientationChanged.subscribe(
        [&](const OrientationEvent& event) { turns.push_back(event.type); });

    // Two numbers give gravity alone and leave the instant values at zero; four give both. One,
    // three or five are refused below.
    for (const char* command :
         {"accelerometer 0.25 -0.5", "accelerometer 0 -1 0.1 -0.2", "orientation landscapeRight", "orientation faceUp"})
        EXPECT_EQ(driver.execute(command), Json::object()) << command;
    for (const char* bad : {"accelerometer", "accelerometer 1", "accelerometer 1 2 3", "accelerometer 1 x",
                            "accelerometer 1 2 3 4 5", "orientation", "orientation sideways"})
        EXPECT_TRUE(json::stringAt(driver.execute(bad), "error")) << bad;

    // Two readings in all: none of the refused commands reached the listeners.
    ASSERT_EQ(readings.size(), 2U);
    EXPECT_EQ(std::tuple(readings[0].xGravity, readings[0].yGravity, readings[0].xInstant),
              std::tuple(0.25, -0.5, 0.0));
    EXPECT_EQ(std::tuple(readings[1].yGravity, readings[1].xInstant, readings[1].yInstant),
              std::tuple(-1.0, 0.1, -0.2));
    EXPECT_EQ(turns, (std::vector{Orientation::landscapeRight, Orientation::faceUp}));
}

TEST_F(DriverTest, StateListsEachVisibleTextOnce)
{
    // Hides the game's own texts, so that the list holds only those added here.
    engine().stage.content.isVisible = false;
    auto& group = engine().stage.overlay.add<Group>();
    // Two equal texts one unit apart are a text and its shadow, and are listed once. The two that
    // are 100 units apart further down are both listed.
    addText(group, "shadowed", {99, 101});
    addText(group, "shadowed", {100, 100});
    addText(group, "outside", {-1, 100});
    addText(group, "hidden", {100, 100}).isVisible = false;
    // The text itself keeps its full alpha; it is the group around it that makes it invisible.
    addText(group.add<Group>(), "faded", {100, 100}).parent()->alpha = 0;
    addText(group, "twice", {100, 200});
    addText(group, "twice", {200, 200});

    EXPECT_EQ(driver.execute("state")["texts"], Json({"shadowed", "twice", "twice"}));
}

TEST_F(DriverTest, AlertIsShownAndAnsweredAndItsEffectsAreLoggedOnce)
{
    // Moves the clock off zero, so that the entries below show the time of the answer, 50.
    driver.execute("wait 50");
    driver.execute("log");
    // Buttons are counted from 1, so "alert 2" is Yes and the address ends in 2. The exception
    // comes after the address is opened: both must be logged, and the driver must live through it.
    engine().alerts.showAlert("Title", "Message", {"No", "Yes"}, [this](int index) {
        engine().openURL("https://example.org/" + std::to_string(index));
        throw std::runtime_error("oops");
    });
    EXPECT_EQ(driver.execute("state")["alert"],
              json::parse(R"({"title": "Title", "message": "Message", "buttons": ["No", "Yes"]})"));

    driver.execute("alert 2");

    EXPECT_EQ(driver.execute("state")["alert"], nullptr);
    EXPECT_EQ(driver.execute("log")["log"], json::parse(R"([
        {"time": 50, "kind": "open", "url": "https://example.org/2"},
        {"time": 50, "kind": "console", "text": "oops"},
        {"time": 50, "kind": "error", "text": "oops"}])"));
    EXPECT_EQ(driver.execute("log")["log"], Json::array());
}

TEST_F(DriverTest, TypedTextGoesToTheTextBoxThatHasTheKeyboard)
{
    // No text box has the keyboard yet, so even a plain letter is refused.
    for (const char* bad : {"type", "type x", "type \\q"})
        EXPECT_TRUE(json::stringAt(driver.execute(bad), "error")) << bad;

    TextBox& box = engine().textBoxes.newTextBox({.text = "Sea"});
    std::vector<std::string> edits;
    box.userInput.connect(box, [&](const TextInputEvent& event) { edits.push_back(event.text); });
    engine().textBoxes.setKeyboardFocus(&box);

    // The steps are a space, b, é, a backspace, d and a backslash: "Sea bé" goes back to "Sea b"
    // and ends as "Sea bd\". That makes six edits, with é as one letter though it takes two bytes.
    // The bare space at the end is dropped, which is why a typed space is written \s.
    EXPECT_EQ(driver.execute("type \\sbé\\bd\\\\ "), Json::object());
    EXPECT_EQ(box.text(), "Sea bd\\");
    EXPECT_EQ(edits.size(), 6U);
    EXPECT_EQ(driver.execute("type !\\n"), Json::object());
    EXPECT_EQ(box.text(), "Sea bd\\!\n");
}

TEST_F(DriverTest, WaitLetsEachRequestFinishBeforeTheNextFrame)
{
    LoopbackServer server;
    driver.execute("log");
    int answers = 0;
    // The second request is sent from the answer to the first, so both must be answered within the
    // wait of 33 ms. The log puts the second at 17, the first frame, and masks the value of its
    // access token.
    engine().http.get({}, server.url("/first"), [&](const HttpResponse&) {
        engine().http.get({}, server.url("/second?access_token=secret&a=1"), [&](const HttpResponse&) { answers = 2; });
    });

    driver.execute("wait 33");

    EXPECT_EQ(answers, 2);
    EXPECT_THAT(
        driver.execute("log")["log"],
        testing::Contains(Json{
            {"time", 17}, {"kind", "http"}, {"method", "GET"}, {"url", server.url("/second?access_token=***&a=1")}}));
}

TEST_F(DriverTest, TrackerModuleRecordsScreensAndHits)
{
    driver.execute("log");
    auto& tracker = *engine().nativeModules.find<rk::AnalyticsTracker>(rk::AnalyticsTracker::kName);
    // Setting the name logs nothing by itself; the view hit logs it. A label that is not given is
    // logged as null.
    tracker.setScreenName("Home");
    tracker.sendViewHit();
    tracker.sendEventHit({.category = "Game", .action = "Win", .value = 3});

    EXPECT_EQ(driver.execute("log")["log"], json::parse(R"([
        {"time": 0, "kind": "screen", "name": "Home"},
        {"time": 0, "kind": "hit", "category": "Game", "action": "Win", "label": null, "value": 3}])"));
}

TEST(DriverSoundTest, SoundIsLoggedAndRecorded)
{
    const TemporaryDirectory scratch;
    drive::Driver driver({.engine = {.directories = prepareDirectories(game::kAppName, scratch.path())},
                          .wavFile = scratch.path() / "mix.wav"});

    driver.application().lib.audio.playSound(game::sounds::kNotes[0]);
    driver.execute("wait 200");

    EXPECT_THAT(driver.execute("log")["log"],
                testing::Contains(Json{{"time", 0}, {"kind", "sound"}, {"file", "snd_piano_nota_01.mp3"}}));
    SoundFile wav = SoundFile::open(scratch.path() / "mix.wav").value();
    std::vector<StereoFrame> frames(wav.format().frames);
    wav.read(frames);
    // The recording is as long as the time waited, not as the time that the test really took.
    EXPECT_DOUBLE_EQ(wav.format().length(), 200);
    EXPECT_GT(Recording(frames).peak(0, 20), 0.05);
}

} // namespace
} // namespace test
