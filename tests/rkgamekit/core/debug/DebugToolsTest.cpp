/*
 * Checks the debugging aids by what they put out: the table dump, the logger and the leak detector
 * by their console lines, the logger also by its log file, and the overlay by the text of its
 * display objects. Loading the library prints lines of its own, so tests that compare the whole
 * console go through quietLib() first.
 */
#include "engine/display/Text.hpp"
#include "rkgamekit/core/debug/PrintTable.hpp"
#include "rkgamekit/core/debug/RKLeakDetector.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct DebugToolsTest : test::LibraryTest {
    /// The library, with what it printed as it loaded out of the way.
    RKLibrary& quietLib()
    {
        lib();
        console.clear();
        return lib();
    }

    std::optional<std::string> logFile() { return engine().files.read("log.txt", engine::Directory::documents); }
};

TEST_F(DebugToolsTest, ADumpIndentsEachLevelAndSkipsWhatItIsTold)
{
    const Json value{{"a", "1"}, {"b", {1, {2}}}, {"c", {3}}, {"d", {4}}};
    // Depth 2 opens the outer table and b, but not the table inside b. A skipped key hides its
    // value altogether, whereas a skipped value, given by pointer, is still named. Positions in a
    // list are printed from 1, so element [1] in C++ appears as [2].
    printTable(engine().console, value,
               {.maxDepth = 2, .skipKeys = {"c"}, .skipValues = {&value["d"]}, .customIndent = "."});

    const std::vector<std::string> expected{"printTable call :",
                                            toString(value) + " {",
                                            R"(..["a"] = "1",)",
                                            R"(..["b"] = )" + toString(value["b"]) + " {",
                                            "...[1] = 1,",
                                            "...[2] = " + toString(value["b"][1]) + " {",
                                            "....(max depth limit reached)",
                                            "...},",
                                            "..},",
                                            R"(..["c"] = (skipped),)",
                                            R"(..["d"] = )" + toString(value["d"]) + " { (skipped) },",
                                            ".}"};
    EXPECT_EQ(console, expected);
}

TEST_F(DebugToolsTest, ALongDumpComesInChunksAndAProxyShowsWhatItReads)
{
    const Json zeros(7000, 0);
    printTable(engine().console, RKTableProxy<>(zeros, [](const TableKey&) { return Json(true); }), {.indentSize = -1});

    // The heading, the opening brace, 7000 entries, one continued heading and the closing brace
    // make 7004. The brace and 6999 entries fill the first chunk of 7000 lines, which is why the
    // break falls just before [7000]. The proxy's reader turns the stored zeros into true.
    ASSERT_EQ(console.size(), 7004);
    EXPECT_THAT(std::vector(console.end() - 4, console.end()),
                ElementsAre("[6999] = true,", "printTable call (cont.) :", "[7000] = true,", "}"));
}

TEST_F(DebugToolsTest, WithoutTheDebugFlagOnlyACustomPrintLogs)
{
    quietLib().logger.error("unseen");
    EXPECT_THAT(console, IsEmpty());
    // The read comes back empty, so the suppressed message did not even create the file.
    EXPECT_FALSE(logFile());

    lib().logger.customPrint("MINE", "seen", nullptr, "after a null");
    // A null ends the list of values: what follows it reaches neither the console nor the file.
    EXPECT_THAT(console, ElementsAre("", "MINE:1: seen"));
    EXPECT_EQ(logFile(), "seen\n");
}

TEST_F(DebugToolsTest, TheLogGrowsByEveryValueButTables)
{
    // Has to be set before quietLib() loads the library.
    libraryConfig.configRK.debug = true;
    engine().files.write("log.txt", engine::Directory::documents, "earlier\n");
    RKLogger& logger = quietLib().logger;

    logger.warning("slow", 2.0);
    logger.log(kLoggerCritical, "fire");
    // The first argument is no known level, so it is itself logged as INFO and the value after it
    // is discarded.
    logger.log("no level", "dropped");
    EXPECT_THAT(console,
                ElementsAre("", "WARNING:1: slow", "WARNING:2: 2", "", "CRITICAL:1: fire", "", "INFO:1: no level"));

    logger.log(kLoggerDebug, Json{{"a", 1}});
    EXPECT_THAT(console, testing::IsSupersetOf({"INFO:1: printTable call :", R"(        ["a"] = 1,)"}));
    // New lines are added after the existing text. The table went to the console through the dump
    // and left no trace here.
    EXPECT_EQ(logFile(), "earlier\nslow\n2\nfire\nno level\n");
}

TEST_F(DebugToolsTest, TheOverlayStepsInFrontAndRemembersASlowFrameForThirtyFrames)
{
    lib().debug.showFPS(OverlayPosition::bottom, OverlayPosition::right);
    const auto children = stage().numChildren();
    lib().debug.showFPS();
    ASSERT_EQ(stage().numChildren(), children);
    auto& overlay = dynamic_cast<engine::Group&>(stage().child(children - 1));
    const auto line = [&](std::size_t place) { return dynamic_cast<engine::Text&>(overlay.child(place)).text(); };
    // Covers the overlay with a newer object, so that the check at the end can show it moved back
    // to the front.
    stage().add<engine::Group>();

    double now = 0;
    const auto run = [&](int frames, double frameTime) {
        for (int i = 0; i < frames; ++i) {
            // Sets the clock by hand before each update, which makes the frame times exact and the
            // figures repeatable.
            engine().clock.set(now += frameTime, 0);
            engine().update();
        }
    };
    // A frame of 0 ms must not divide by zero; it shows as 1000. The frame of 250 ms gives 1000 /
    // 250 = 4, which stays the minimum while it is among the last 30 frames: 29 more keep it, and
    // the next five push it out.
    run(1, 0);
    EXPECT_EQ(line(2), "FPS: 1000 (min: 1000)");
    run(1, 250);
    run(29, test::kFrame);
    EXPECT_EQ(line(2), "FPS: 60 (min: 4)");
    run(5, test::kFrame);
    EXPECT_EQ(line(2), "FPS: 60 (min: 60)");
    EXPECT_EQ(line(1), "Tex: 0 mb");
    EXPECT_THAT(line(3), StartsWith("Mem: "));

    EXPECT_EQ(stage().children().back().get(), &overlay);
    EXPECT_EQ(overlay.child(0).contentBounds(), (engine::Bounds{215, 0, 320, 45}));
}

TEST_F(DebugToolsTest, TheLeakDetectorListsWhatIsStillAliveUntilItIsStopped)
{
    RKLeakDetector detector(quietLib().timer, engine().console);
    auto& kept = stage().add<engine::Group>();
    auto& removed = stage().add<engine::Group>();
    const engine::Tracked excused;
    detector.track(kept);
    detector.track(removed);
    detector.track(excused);
    detector.untrack(excused);
    // Removing the group destroys it, so the detector must drop it unasked; only kept remains to
    // be listed.
    removed.removeSelf();

    detector.start();
    // Has no effect while the detector runs: a delay of 1 would fill the 500 ms with reports, but
    // a single one is expected.
    detector.start({.delay = 1});
    wait(500);
    detector.stop();
    wait(1000);
    EXPECT_THAT(console, ElementsAre(StartsWith("= RKLeakDetector START = : "), testing::HasSubstr("Group"),
                                     StartsWith("= RKLeakDetector  END  = : ")));

    int printed = 0;
    detector.start({.delay = 100, .print = [&](const engine::Tracked&) { ++printed; }});
    wait(300);
    detector.untrackAll();
    wait(300);
    // One object printed every 100 ms gives 3 in 300 ms, and nothing is added once the tracking is
    // cleared.
    EXPECT_EQ(printed, 3);
}

} // namespace
} // namespace rk
