// The real window, on an X server of the test's own.
#include "engine/files/TemporaryDirectory.hpp"
#include "programs/Process.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Words = std::vector<std::string>;

class WindowTest : public testing::Test {
protected:
    /// SDL drops a click that comes within a few milliseconds of the focus, as one that only brings the window
    /// forward. The test's first click comes as the pointer enters, and on a busy machine the program reads both in
    /// one go, so every click is let through.
    Words onDisplay(Words command) const
    {
        command.insert(command.begin(),
                       {"env", "SDL_VIDEODRIVER=x11", "SDL_MOUSE_FOCUS_CLICKTHROUGH=1", "DISPLAY=:" + display});
        return command;
    }

    /// Gives the first line that it prints.
    std::string xdotool(Words arguments) const
    {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(onDisplay(arguments));
        const auto output = tool.readLine();
        EXPECT_EQ(tool.exitStatus(), 0);
        return output.value_or("");
    }

    std::string findWindow(const std::string& title) const
    {
        return xdotool({"search", "--sync", "--onlyvisible", "--name", title});
    }

    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1130x24"}};
    const std::string display = server.readLine().value_or("");
};

TEST_F(WindowTest, MouseKeysFocusAndSignalsReachTheApp)
{
    Process app(onDisplay({"SDL_AUDIODRIVER=none", builtProgram("window-probe")}));
    ASSERT_THAT(app.readLine(), testing::Optional(HasSubstr("playing without sound")));
    ASSERT_EQ(app.readLine(), "start");
    ASSERT_EQ(app.readLine(), "running at 640x960");
    const std::string window = findWindow("Probe");

    xdotool({"mousemove", "--window", window, "100", "200", "click", "1"});
    EXPECT_EQ(app.readLine(), "began 50 100");
    EXPECT_EQ(app.readLine(), "ended 50 100");

    xdotool({"key", "Escape"});
    EXPECT_EQ(app.readLine(), "back down");
    EXPECT_EQ(app.readLine(), "back up");

    // At one pixel to the unit, between bars of 240 pixels that take no click.
    xdotool({"windowsize", "--sync", window, "800", "480"});
    xdotool({"mousemove", "--window", window, "100", "200", "click", "1"});
    xdotool({"mousemove", "--window", window, "250", "200", "mousedown", "1"});
    EXPECT_EQ(app.readLine(), "began 10 200");
    xdotool({"mousemove", "--window", window, "300", "220"});
    EXPECT_EQ(app.readLine(), "moved 60 220");

    xdotool({"windowunmap", window});
    EXPECT_EQ(app.readLine(), "cancelled 60 220");
    EXPECT_EQ(app.readLine(), "suspend");
    xdotool({"mouseup", "1", "windowmap", "--sync", window, "windowfocus", window});
    EXPECT_EQ(app.readLine(), "resume");

    app.signal(SIGTERM);
    EXPECT_THAT(app.readAllLines(), ElementsAre("exit"));
    EXPECT_EQ(app.exitStatus(), 0);
}

TEST_F(WindowTest, ThePadIsPressedHeldAndReleasedWithTheMouse)
{
    Process app(onDisplay({"SDL_AUDIODRIVER=none", builtProgram("controls-playground")}));
    const std::string window = findWindow("Controls playground");
    const auto nextPadLine = [&] {
        for (auto line = app.readLine(); line; line = app.readLine())
            if (line->starts_with("dPad"))
                return *line;
        return std::string();
    };
    // A held key repeats for as long as the test takes to move the mouse on, which on a busy machine is any number of
    // times: the next change is the next line that is not the one before.
    std::string lastChange;
    const auto nextPadChange = [&] {
        auto line = nextPadLine();
        while (!line.empty() && line == lastChange)
            line = nextPadLine();
        return lastChange = line;
    };

    // Two pixels to the unit: the up key stands 38 units above the pad's centre, at (82, 395).
    xdotool({"mousemove", "--window", window, "164", "714", "mousedown", "1"});
    EXPECT_EQ(nextPadChange(), "dPad pressed kDPadUp");
    EXPECT_EQ(nextPadLine(), "dPad pressed kDPadUp"); // Held, it repeats.
    xdotool({"mousemove", "--window", window, "240", "790"});
    EXPECT_EQ(nextPadChange(), "dPad released kDPadUp");
    EXPECT_EQ(nextPadChange(), "dPad pressed kDPadRight");
    xdotool({"mouseup", "1"});
    EXPECT_EQ(nextPadChange(), "dPad released kDPadRight");

    app.signal(SIGTERM);
    EXPECT_EQ(app.exitStatus(), 0);
}

TEST_F(WindowTest, GameOpensKeepsItsDataAmongTheUsersAndEndsWellOnAnInterrupt)
{
    const engine::TemporaryDirectory data;
    Process game(onDisplay({"XDG_DATA_HOME=" + data.path().string(), builtProgram("gloop-groove")}));
    findWindow("Gloop Groove");

    game.signal(SIGINT);
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "gloop-groove"));
}

TEST_F(WindowTest, InstalledGameRunsFromAnyFolder)
{
    namespace fs = std::filesystem;
    const engine::TemporaryDirectory scratch;
    const fs::path buildTree = fs::path(builtProgram("gloop-groove")).parent_path().parent_path();
    Process installer({"cmake", "--install", buildTree, "--prefix", scratch.path() / "installed"});
    installer.readAllLines();
    ASSERT_EQ(installer.exitStatus(), 0);

    const fs::path prefix = scratch.path() / "moved since";
    fs::rename(scratch.path() / "installed", prefix);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix))
        EXPECT_FALSE(entry.is_symlink()) << entry;
    for (const char* file : {"share/applications/gloop-groove.desktop", "share/doc/gloop-groove/CREDITS.md",
                             "share/icons/hicolor/256x256/apps/gloop-groove.png"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;

    // The game checks every file of its manifest before it opens the window.
    Process game(
        onDisplay({"env", "--chdir", "/", prefix / "bin/gloop-groove", "--data-dir", scratch.path() / "data"}));
    findWindow("Gloop Groove");
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(WindowTest, AGameInstalledAmongTheUsersOwnDataKeepsItsFilesApartFromTheSaves)
{
    namespace fs = std::filesystem;
    const engine::TemporaryDirectory home;
    const fs::path saves = home.path() / ".local/share/gloop-groove";
    const fs::path resources = home.path() / ".local/share/games/gloop-groove";

    // An earlier install put the game's files into the folder of the saves.
    fs::create_directories(saves / "assets/Gloops");
    std::ofstream(saves / "manifest.txt") << "assets/Gloops/Old.png\nfonts/Old.ttf\n";
    std::ofstream(saves / "assets/Gloops/Old.png") << "old";
    fs::create_directories(saves / "fonts");
    std::ofstream(saves / "fonts/Old.ttf") << "old";
    std::ofstream(saves / "Kept.json") << "{}";

    const fs::path buildTree = fs::path(builtProgram("gloop-groove")).parent_path().parent_path();
    Process installer({"cmake", "--install", buildTree, "--prefix", home.path() / ".local"});
    installer.readAllLines();
    ASSERT_EQ(installer.exitStatus(), 0);
    EXPECT_TRUE(fs::is_regular_file(resources / "manifest.txt"));
    EXPECT_TRUE(fs::is_regular_file(saves / "Kept.json"));
    for (const char* earlier : {"manifest.txt", "assets", "fonts"})
        EXPECT_FALSE(fs::exists(saves / earlier)) << earlier;

    const Words game = onDisplay({"HOME=" + home.path().string(), "SDL_AUDIODRIVER=none", "env", "-u", "XDG_DATA_HOME",
                                  home.path() / ".local/bin/gloop-groove"});
    for (const char* run : {"first", "after the saves were deleted"}) {
        Process played(game);
        findWindow("Gloop Groove");
        played.signal(SIGTERM);
        EXPECT_EQ(played.exitStatus(), 0) << run;
        EXPECT_TRUE(fs::is_regular_file(saves / "RKSettingsFile.json")) << run;
        EXPECT_FALSE(fs::exists(resources / "RKSettingsFile.json")) << run;
        fs::remove_all(saves);
    }
}

TEST_F(WindowTest, AChartOfLevelsTakesTapsThroughItsOverlayAndGlidesOnAfterAFlick)
{
    Process chart(onDisplay({"SDL_AUDIODRIVER=none", builtProgram("sea-chart")}));
    const auto next = [&chart](const std::string& start) {
        for (auto line = chart.readLine(); line; line = chart.readLine())
            if (line->starts_with(start))
                return *line;
        return std::string();
    };
    ASSERT_EQ(next("at "), "at 0 0");
    const std::string window = findWindow("Sea chart");

    // The window shows two pixels to the unit; the first shell stands at (82, 348).
    xdotool({"mousemove", "--window", window, "164", "696", "click", "1"});
    EXPECT_EQ(next("level "), "level 1");

    // A flick of 300 pixels, or 150 units, in about 100 ms: one run of xdotool, so that a busy machine cannot slow it.
    Words flick{"mousemove", "--window", window, "450", "600", "mousedown", "1"};
    for (const char* x : {"400", "340", "270", "200", "150"})
        flick.insert(flick.end(), {"sleep", "0.02", "mousemove", "--window", window, x, "600"});
    flick.insert(flick.end(), {"mouseup", "1"});
    xdotool(flick);
    int x = 0;
    int y = 1;
    ASSERT_EQ(std::sscanf(next("at ").c_str(), "at %d %d", &x, &y), 2);
    EXPECT_LT(x, -150) << "the chart glides on past where the finger let go";
    EXPECT_EQ(y, 0);

    chart.signal(SIGTERM);
    EXPECT_EQ(chart.exitStatus(), 0);
}

TEST_F(WindowTest, TheWheelZoomsAChartOfLevelsAStepAClick)
{
    Process chart(onDisplay({"SDL_AUDIODRIVER=none", builtProgram("sea-chart")}));
    const auto reaches = [&chart](const std::string& wanted) {
        for (auto line = chart.readLine(); line; line = chart.readLine())
            if (line == wanted)
                return true;
        return false;
    };
    ASSERT_TRUE(reaches("at 0 0"));
    const std::string window = findWindow("Sea chart");

    // Button 4 turns the wheel away from the user, and 5 towards. A busy machine may read two clicks in one frame.
    xdotool({"mousemove", "--window", window, "320", "600", "click", "--repeat", "3", "4"});
    EXPECT_TRUE(reaches("zoom 1.16"));
    xdotool({"click", "5"});
    EXPECT_TRUE(reaches("zoom 1.10"));

    chart.signal(SIGTERM);
    EXPECT_EQ(chart.exitStatus(), 0);
}

TEST_F(WindowTest, TheStockTourGoesBetweenPagesByKeysAndArrowsAndItsNameTakesTyping)
{
    Process tour(onDisplay({"SDL_AUDIODRIVER=none", builtProgram("stock-tour")}));
    const auto next = [&tour](const std::string& start) {
        for (auto line = tour.readLine(); line; line = tour.readLine())
            if (line->starts_with(start))
                return *line;
        return std::string();
    };
    ASSERT_EQ(next("page "), "page 1 particles");
    const std::string window = findWindow("Stock tour");

    xdotool({"key", "--window", window, "Right"});
    EXPECT_EQ(next("page "), "page 2 latch");
    xdotool({"key", "--window", window, "7"});
    EXPECT_EQ(next("page "), "page 7 text");

    // Two pixels to the unit: the name stands at (160, 262). Clicked and typed into while the tour is stopped, so that
    // it reads both in one go, the box takes the keys that come after the click.
    tour.signal(SIGSTOP);
    xdotool({"mousemove", "--window", window, "320", "524", "click", "1"});
    xdotool({"key", "--window", window, "BackSpace", "BackSpace"});
    tour.signal(SIGCONT);
    EXPECT_EQ(next("name "), "name Gloop");
    EXPECT_EQ(next("name "), "name Gloo");
    // Inside the box a digit is typed, and opens no page.
    xdotool({"key", "--window", window, "1", "o"});
    EXPECT_EQ(next("name "), "name Gloo1");
    EXPECT_EQ(next("name "), "name Gloo1o");
    xdotool({"key", "--window", window, "Return", "Left"});
    EXPECT_EQ(next("page "), "page 6 table") << "outside the box, the arrows go between pages again";
    xdotool({"mousemove", "--window", window, "40", "56", "click", "1"});
    EXPECT_EQ(next("page "), "page 5 bars");

    tour.signal(SIGTERM);
    EXPECT_EQ(tour.exitStatus(), 0);
}

TEST(LaunchTest, WhatKeepsTheGameFromStartingIsToldInOneLine)
{
    namespace fs = std::filesystem;
    const engine::TemporaryDirectory scratch;
    const std::string game = builtProgram("gloop-groove");

    // An installation that has lost a file.
    const fs::path damaged = scratch.path() / "bin" / "gloop-groove";
    fs::create_directories(damaged.parent_path());
    fs::create_directories(scratch.path() / "share/games/gloop-groove");
    fs::copy_file(game, damaged);
    std::ofstream(scratch.path() / "share/games/gloop-groove/manifest.txt") << "assets/Lost.png\n";

    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{game}, "cannot open the display"},
        {{"DISPLAY=:none", game}, "cannot open the display"},
        {{game, "--fast"}, "--fast"},
        {{game, "--settings", "nowhere.json"}, "nowhere.json"},
        {{game, "--data-dir", damaged / "below"}, "cannot save in"},
        {{game, "--data-dir", fs::path(game).parent_path() / "../share/games/gloop-groove/saves"},
         "among the game's files"},
        {{damaged}, "assets/Lost.png is missing"},
    };
    for (auto [command, message] : cases) {
        command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                         "XDG_DATA_HOME=" + scratch.path().string()});
        Process program(command, Process::Errors::read);
        EXPECT_THAT(program.readAllLines(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(program.exitStatus(), 1) << message;
    }
}

TEST(LaunchTest, ASettingThatIsNotTextOrThatNoPartReadsIsToldOfByItsKey)
{
    const engine::TemporaryDirectory scratch;
    const auto file = scratch.path() / "settings.json";
    std::ofstream(file) << R"({"appstoreID": 12345, "typoHost": "https://games.example"})";

    Process game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                  "XDG_DATA_HOME=" + scratch.path().string(), builtProgram("gloop-groove"), "--settings", file},
                 Process::Errors::read);
    EXPECT_THAT(game.readAllLines(), ElementsAre(HasSubstr("appstoreID is left out: its value must be text"),
                                                 HasSubstr("typoHost is not one that the game reads"),
                                                 HasSubstr("cannot open the display")));
    EXPECT_EQ(game.exitStatus(), 1);
}

TEST(LaunchTest, EachExampleTellsItsUsageAndWhatKeepsItFromStartingAsTheGameDoes)
{
    for (const char* example : {"catch-the-square", "sea-chart", "controls-playground", "stock-tour"}) {
        SCOPED_TRACE(example);
        const std::string program = builtProgram(example);
        const auto run = [&](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin(),
                             {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", program});
            Process process(arguments, Process::Errors::read);
            return std::pair(process.readAllLines(), process.exitStatus());
        };

        const auto [usage, helped] = run({"--help"});
        EXPECT_THAT(usage, Contains(HasSubstr("Usage: " + std::string(example))));
        EXPECT_THAT(usage, Contains(HasSubstr("--help")));
        EXPECT_EQ(helped, 0);

        for (const auto& [arguments, message] :
             std::vector<std::pair<Words, std::string>>{{{}, "cannot open the display"}, {{"--fast"}, "--fast"}}) {
            const auto [lines, status] = run(arguments);
            EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith(std::string(example) + ": "), HasSubstr(message))));
            EXPECT_EQ(status, 1) << message;
        }
    }
}

TEST_F(WindowTest, ATextFieldTakesTheKeyboardOfTheWindowWhileItsBoxIsOpen)
{
    Process app(onDisplay({"SDL_AUDIODRIVER=none", builtProgram("text-field-probe")}));
    ASSERT_THAT(app.readLine(), testing::Optional(HasSubstr("playing without sound")));
    ASSERT_EQ(app.readLine(), "ready");
    const std::string window = findWindow("Text field");

    // Keys typed before the box opens reach no text.
    xdotool({"type", "lost"});
    xdotool({"mousemove", "--window", window, "320", "480", "click", "1"});
    EXPECT_EQ(app.readLine(), "open");
    // Letters beyond the keyboard's own are left to the headless tests: xdotool maps a key to each for a moment only,
    // and a busy machine reads the key after that moment.
    xdotool({"type", "Hi!"});
    EXPECT_EQ(app.readLine(), "typed H");
    EXPECT_EQ(app.readLine(), "typed Hi");
    EXPECT_EQ(app.readLine(), "typed Hi!");
    xdotool({"key", "Left", "BackSpace", "End", "a"});
    EXPECT_EQ(app.readLine(), "typed H!");
    EXPECT_EQ(app.readLine(), "typed H!a");

    xdotool({"key", "Return"});
    EXPECT_EQ(app.readLine(), "closed");
    xdotool({"mousemove", "--window", window, "320", "480", "click", "1"});
    EXPECT_EQ(app.readLine(), "open");
    xdotool({"mousemove", "--window", window, "100", "100", "click", "1"});
    EXPECT_EQ(app.readLine(), "closed");

    app.signal(SIGTERM);
    EXPECT_THAT(app.readAllLines(), testing::IsEmpty());
    EXPECT_EQ(app.exitStatus(), 0);
}

} // namespace
} // namespace test
