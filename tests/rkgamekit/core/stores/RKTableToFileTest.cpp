/*
 * Checks how tables are written to files and read back when steps on the disk fail or files are
 * damaged. A write goes to a "-new" file, which is synced and read back; then the current file
 * becomes "-previous" and the new one takes its name. Reading falls back on the previous version
 * and sets damaged files aside. The hook beforeStep runs ahead of each file step, so a test can
 * record the steps, make one fail or look at the disk in between. Errors are read from the tracker
 * and warnings about files from the console.
 */
#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Directory;
using engine::FileStep;
using engine::Json;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

const std::error_code kDiskError = std::make_error_code(std::errc::io_error);

struct RKTableToFileTest : test::LibraryTest {
    RKTableToFile& store() { return lib().tableToFile; }
    engine::Files& files() { return lib().engine.files; }
    // Writes through the library's files and so through beforeStep as well; a test calls it while
    // no hook is set.
    void put(const std::string& name, const std::string& text) { files().write(name, Directory::documents, text); }
    std::optional<std::string> textOf(const std::string& name) { return onDisk.read(name, Directory::documents); }
    /// What the console said of the files.
    std::vector<std::string> toldOfFiles() const
    {
        std::vector<std::string> told;
        std::ranges::copy_if(console, std::back_inserter(told),
                             [](const std::string& line) { return line.starts_with("WARNING : TableFiles"); });
        return told;
    }
    /// What a start after a kill at this moment would read, in a copy of the documents.
    std::optional<std::string> foundAfterKill(const std::string& name) const
    {
        // Reading may move files to mend them, so it works on a copy with its own console and
        // leaves the documents and the test's messages alone. Its own Files has no hook, so it can
        // be called from inside one.
        const engine::TemporaryDirectory copy;
        std::filesystem::copy(documents.path(), copy.path(), std::filesystem::copy_options::recursive);
        engine::Files files({.documents = copy.path()});
        engine::Console console;
        const Json table = engine::TableFiles(files, console).read(name, Directory::documents);
        return table.is_null() ? std::nullopt : std::optional(table.dump());
    }

    /// Looks at the documents without passing through a test's faults.
    const engine::Files onDisk{config.directories};
    // Longer than the newer table, so that writing over it in place would leave a tail behind.
    const Json older{{"stars", 1}, {"note", "the longer of the two"}};
    const Json newer{{"stars", 2}};
};

TEST_F(RKTableToFileTest, TablesComeBackAndWholeNumbersHaveNoFraction)
{
    store().write({{"whole", 3.0}, {"half", 0.5}});
    store().write(Json::object(), "empty");

    EXPECT_EQ(textOf("data.txt"), R"({"half":0.5,"whole":3})");
    EXPECT_EQ(store().read("empty"), Json::object());
    // The temporary file took the name of its target and is not left over.
    EXPECT_EQ(textOf("empty-new"), std::nullopt);
    EXPECT_THROW(store().write(Json()), engine::Error);
}

TEST_F(RKTableToFileTest, AMissingFileIsSilentAndADamagedOneIsReported)
{
    put("cut", R"({"stars":)");
    // Valid JSON, but not a table, so it is reported like the one that is cut off.
    put("number", "7");

    for (const char* name : {"missing", "cut", "number"})
        EXPECT_TRUE(store().read(name).is_null());

    EXPECT_THAT(tracker->errors, ElementsAre("RKTableToFile: File 'cut' is not a JSON file.",
                                             "RKTableToFile: File 'number' is not a JSON file."));
}

TEST_F(RKTableToFileTest, OnlyAGoodDefaultIsCopiedOverTheFile)
{
    put("a", "a damaged file, longer than its default");
    put("good", "[1]");
    put("bad", "[");

    // The default is checked before it is copied: a bad one gives null, and the missing file is
    // not created.
    EXPECT_TRUE(store().read("b", Directory::documents, DefaultFile{"bad", Directory::documents}).is_null());
    EXPECT_THAT(tracker->errors, ElementsAre("RKTableToFile: Default file 'bad' is not a JSON file."));
    EXPECT_EQ(textOf("b"), std::nullopt);

    // The damaged file gives way to the default. A list counts as a table here.
    EXPECT_EQ(store().read("a", Directory::documents, DefaultFile{"good", Directory::documents}), Json::array({1}));
    EXPECT_EQ(textOf("a"), "[1]");
}

TEST_F(RKTableToFileTest, AStaleTemporaryFileNeverReachesTheTarget)
{
    store().write(newer, "a");
    // The leftover is complete and readable, so it would pass for a good file if a failed write
    // still renamed it. The target must keep the newer table.
    put("a-new", older.dump());
    files().beforeStep = [](FileStep step, const auto&) {
        return step == FileStep::write ? kDiskError : std::error_code();
    };
    store().write({{"stars", 3}}, "a");
    EXPECT_EQ(store().read("a"), newer);

    files().beforeStep = nullptr;
    tracker->errors.clear();
    // Here the write works and must replace the whole leftover, although the old text is longer.
    put("b-new", older.dump());
    store().write(newer, "b");
    EXPECT_EQ(store().read("b"), newer);
    EXPECT_THAT(tracker->errors, IsEmpty());
}

TEST_F(RKTableToFileTest, TheBytesAreSyncedAndReadBackBeforeTheRenameAndTheSameTextIsNotWrittenAgain)
{
    std::vector<FileStep> steps;
    files().beforeStep = [&](FileStep step, const auto&) {
        // Opening and closing are left out, to keep the expected lists to the steps whose order
        // matters.
        if (step != FileStep::open && step != FileStep::close)
            steps.push_back(step);
        return std::error_code();
    };

    store().write(newer, "a");
    // The sync and the reading back must come before the rename, since after it the new bytes are
    // all that the name leads to. The folder is synced last, to make the rename itself last.
    EXPECT_THAT(std::exchange(steps, {}),
                ElementsAre(FileStep::write, FileStep::sync, FileStep::read, FileStep::rename, FileStep::syncFolder));

    store().write(newer, "a");
    // The one read fetches the current text, which is equal, so nothing is written.
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre(FileStep::read));

    // The version that is replaced costs one rename more, and no sync.
    store().write(older, "a");
    // The first read compares with the current text, the second checks the new file. The first
    // rename moves "a" to "a-previous", the second moves "a-new" to "a".
    EXPECT_THAT(steps, ElementsAre(FileStep::read, FileStep::write, FileStep::sync, FileStep::read, FileStep::rename,
                                   FileStep::rename, FileStep::syncFolder));
    EXPECT_EQ(textOf("a-previous"), newer.dump());
}

TEST_F(RKTableToFileTest, WhicheverStepFailsTheFileIsWhollyOldOrWhollyNewAtEveryMoment)
{
    int stepsTaken = 0;
    // stepsTaken holds the count of the last run, so the loop goes on until the failing step lies
    // beyond the steps that a write takes; in that last round nothing fails.
    for (int failing = 0; failing <= stepsTaken; ++failing) {
        for (const bool staysBroken : {false, true}) {
            SCOPED_TRACE(testing::Message() << "step " << failing << (staysBroken ? " and all after it" : ""));
            // The hook of the last round must be gone before the folder is emptied and the older
            // table put back.
            files().beforeStep = nullptr;
            for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
                std::filesystem::remove(entry);
            put("a", older.dump()); // With no earlier version to fall back on.
            stepsTaken = 0;
            files().beforeStep = [&](FileStep, const auto&) {
                // Checked ahead of each step, as a kill could come at any of these moments.
                EXPECT_THAT(foundAfterKill("a"), AnyOf(older.dump(), newer.dump()));
                // With failing = 2, steps 0 and 1 work and 2 fails; step 3 works again unless the
                // disk stays broken.
                const bool fails = staysBroken ? stepsTaken >= failing : stepsTaken == failing;
                ++stepsTaken;
                return fails ? kDiskError : std::error_code();
            };

            store().write(newer, "a");

            if (staysBroken)
                EXPECT_THAT(foundAfterKill("a"), AnyOf(older.dump(), newer.dump()));
            else // The next attempt, or the next read, mends the rest.
                EXPECT_EQ(foundAfterKill("a"), newer.dump());
        }
    }
    files().beforeStep = nullptr;
}

TEST_F(RKTableToFileTest, AStepThatAlwaysFailsIsReportedForEachOfThreeAttempts)
{
    struct Case {
        FileStep step;
        std::vector<std::string> failures;
    };
    const auto thrice = [](const std::string& failure) { return std::vector{failure, failure, failure}; };
    for (const Case& row : {Case{FileStep::open, thrice("open 'a-new' as 'w'")},
                            {FileStep::write, thrice("write to file 'a-new'")},
                            {FileStep::sync, thrice("write to file 'a-new'")},
                            {FileStep::close, thrice("close file 'a-new' after write")},
                            {FileStep::read, thrice("read 'a-new'")},
                            {FileStep::rename, {"rename 'a'", "rename 'a-new'"}}}) {
        SCOPED_TRACE(row.failures.front());
        put("a", older.dump());
        tracker->errors.clear();
        files().beforeStep = [&](FileStep step, const auto&) {
            // The step fails for any file, so the first read, of "a" itself, fails too; the
            // reports expected name just "a-new".
            return step == row.step ? kDiskError : std::error_code();
        };

        store().write(newer, "a");

        files().beforeStep = nullptr;
        EXPECT_EQ(textOf("a"), older.dump());
        std::vector<std::string> hits;
        for (const std::string& failure : row.failures)
            hits.push_back("RKTableToFile: Failed to " + failure + ". Code 5, Reason: Input/output error");
        EXPECT_EQ(tracker->errors, hits);
    }
}

TEST_F(RKTableToFileTest, AMissingFileGivesItsLastGoodVersionWhichTakesItsPlace)
{
    // The second write is needed to turn this table into "a-previous".
    store().write(older, "a");
    store().write(newer, "a");
    files().remove("a", Directory::documents); // As a kill between the two renames of a write leaves it.
    put("default", "[1]");

    // The last good version goes before the default, although both could be read.
    EXPECT_EQ(store().read("a", Directory::documents, DefaultFile{"default", Directory::documents}), older);
    EXPECT_EQ(textOf("a"), older.dump());
    EXPECT_THAT(toldOfFiles(),
                ElementsAre("WARNING : TableFiles : 'a' is missing, and its last good version 'a-previous' "
                            "takes its place"));
}

TEST_F(RKTableToFileTest, NoDamagedFileIsWrittenOverNeitherByAWriteNorByTheNextDamage)
{
    store().write(older, "a");
    store().write(newer, "a");
    put("a", "first damage");
    // The damaged file is renamed, not replaced, before the new table takes its name. The write
    // after it makes this table the previous version, which is why the read at the end returns 3
    // stars.
    store().write({{"stars", 3}}, "a");
    store().write(newer, "a");
    put("a", "second damage");
    EXPECT_EQ(store().read("a"), Json({{"stars", 3}}));

    EXPECT_EQ(textOf("a-damaged"), "first damage");
    // The name "a-damaged" is taken by then, so the second file gets a number and the first is
    // kept.
    EXPECT_EQ(textOf("a-damaged-2"), "second damage");
    EXPECT_THAT(toldOfFiles(),
                ElementsAre("WARNING : TableFiles : 'a' cannot be read: it is set aside as 'a-damaged', and "
                            "is written afresh",
                            "WARNING : TableFiles : 'a' cannot be read: it is set aside as 'a-damaged-2', "
                            "and its last good version 'a-previous' takes its place"));
}

TEST_F(RKTableToFileTest, ARemovedFileComesBackAsNothing)
{
    store().write(older, "a");
    store().write(newer, "a");
    // Has to remove "a-previous" too, or the next read would take the file for a lost one and
    // bring the older table back.
    store().remove("a");

    EXPECT_TRUE(store().read("a").is_null());
    EXPECT_EQ(textOf("a-previous"), std::nullopt);
}

} // namespace
} // namespace rk
