#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Directory;
using engine::FileStep;
using engine::Json;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

const std::error_code kDiskError = std::make_error_code(std::errc::io_error);

struct RKTableToFileTest : test::LibraryTest {
    RKTableToFile& store() { return lib().tableToFile; }
    engine::Files& files() { return lib().engine.files; }
    void put(const std::string& name, const std::string& text) { files().write(name, Directory::documents, text); }
    std::optional<std::string> textOf(const std::string& name) { return onDisk.read(name, Directory::documents); }

    /// Looks at the documents without passing through a test's faults.
    const engine::Files onDisk{config.directories};
    const Json older{{"stars", 1}, {"note", "the longer of the two"}};
    const Json newer{{"stars", 2}};
};

TEST_F(RKTableToFileTest, TablesComeBackAndWholeNumbersHaveNoFraction)
{
    store().write({{"whole", 3.0}, {"half", 0.5}});
    store().write(Json::object(), "empty");

    EXPECT_EQ(textOf("data.txt"), R"({"half":0.5,"whole":3})");
    EXPECT_EQ(store().read("empty"), Json::object());
    EXPECT_EQ(textOf("empty-new"), std::nullopt);
    EXPECT_THROW(store().write(Json()), engine::Error);
}

TEST_F(RKTableToFileTest, AMissingFileIsSilentAndADamagedOneIsReported)
{
    put("cut", R"({"stars":)");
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

    EXPECT_TRUE(store().read("b", Directory::documents, DefaultFile{"bad", Directory::documents}).is_null());
    EXPECT_THAT(tracker->errors, ElementsAre("RKTableToFile: Default file 'bad' is not a JSON file."));
    EXPECT_EQ(textOf("b"), std::nullopt);

    EXPECT_EQ(store().read("a", Directory::documents, DefaultFile{"good", Directory::documents}), Json::array({1}));
    EXPECT_EQ(textOf("a"), "[1]");
}

TEST_F(RKTableToFileTest, AStaleTemporaryFileNeverReachesTheTarget)
{
    store().write(newer, "a");
    put("a-new", older.dump());
    files().beforeStep = [](FileStep step, const auto&) {
        return step == FileStep::write ? kDiskError : std::error_code();
    };
    store().write({{"stars", 3}}, "a");
    EXPECT_EQ(store().read("a"), newer);

    files().beforeStep = nullptr;
    tracker->errors.clear();
    put("b-new", older.dump());
    store().write(newer, "b");
    EXPECT_EQ(store().read("b"), newer);
    EXPECT_THAT(tracker->errors, IsEmpty());
}

TEST_F(RKTableToFileTest, TheBytesAreSyncedAndReadBackBeforeTheRenameAndTheSameTextIsNotWrittenAgain)
{
    std::vector<FileStep> steps;
    files().beforeStep = [&](FileStep step, const auto&) {
        if (step != FileStep::open && step != FileStep::close)
            steps.push_back(step);
        return std::error_code();
    };

    store().write(newer, "a");
    EXPECT_THAT(std::exchange(steps, {}),
                ElementsAre(FileStep::write, FileStep::sync, FileStep::read, FileStep::rename, FileStep::syncFolder));

    store().write(newer, "a");
    EXPECT_THAT(steps, ElementsAre(FileStep::read));
}

TEST_F(RKTableToFileTest, WhicheverStepFailsTheFileIsWhollyOldOrWhollyNewAtEveryMoment)
{
    int stepsTaken = 0;
    for (int failing = 0; failing <= stepsTaken; ++failing) {
        for (const bool staysBroken : {false, true}) {
            SCOPED_TRACE(testing::Message() << "step " << failing << (staysBroken ? " and all after it" : ""));
            files().beforeStep = nullptr;
            put("a", older.dump());
            stepsTaken = 0;
            bool renameFailed = false;
            files().beforeStep = [&](FileStep step, const auto&) {
                EXPECT_THAT(textOf("a"), AnyOf(older.dump(), newer.dump())); // What a kill would leave.
                const bool fails = staysBroken ? stepsTaken >= failing : stepsTaken == failing;
                ++stepsTaken;
                renameFailed |= fails && step == FileStep::rename;
                return fails ? kDiskError : std::error_code();
            };

            store().write(newer, "a");

            if (staysBroken)
                EXPECT_THAT(textOf("a"), AnyOf(older.dump(), newer.dump()));
            else
                EXPECT_EQ(textOf("a"), (renameFailed ? older : newer).dump()); // The next attempt mends the rest.
        }
    }
    files().beforeStep = nullptr;
}

TEST_F(RKTableToFileTest, AStepThatAlwaysFailsIsReportedForEachOfThreeAttempts)
{
    struct Case {
        FileStep step;
        std::string failure;
        std::size_t hits;
    };
    for (const Case& row : {Case{FileStep::open, "open 'a-new' as 'w'", 3},
                            {FileStep::write, "write to file 'a-new'", 3},
                            {FileStep::sync, "write to file 'a-new'", 3},
                            {FileStep::close, "close file 'a-new' after write", 3},
                            {FileStep::read, "read 'a-new'", 3},
                            {FileStep::rename, "rename 'a-new'", 1}}) {
        SCOPED_TRACE(row.failure);
        put("a", older.dump());
        tracker->errors.clear();
        files().beforeStep = [&](FileStep step, const auto&) {
            return step == row.step ? kDiskError : std::error_code();
        };

        store().write(newer, "a");

        files().beforeStep = nullptr;
        EXPECT_EQ(textOf("a"), older.dump());
        EXPECT_EQ(tracker->errors.size(), row.hits);
        EXPECT_THAT(tracker->errors,
                    Each("RKTableToFile: Failed to " + row.failure + ". Code 5, Reason: Input/output error"));
    }
}

} // namespace
} // namespace rk
