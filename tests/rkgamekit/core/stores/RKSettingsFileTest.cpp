/*
 * Checks the settings kept in a JSON file: which value wins on reading, and when a change reaches
 * the disk. Tests write through the store and compare what it returns with what the file holds. A
 * plain write is saved at once; grouped, unsaved and in-place changes wait for the end of the
 * group or for a system event. Damaged files and a disk that refuses writes must leave the store
 * usable.
 */
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Json;
using engine::SystemEvent;

struct RKSettingsFileTest : test::LibraryTest {
    // Set in the constructor, ahead of the first call to lib() in a test.
    RKSettingsFileTest() { libraryConfig.settings = {{"PlayCount", 4}}; }

    RKSettingsFile& settings() { return lib().settings; }
};

TEST_F(RKSettingsFileTest, AStoredValueBeatsTheCallersDefaultWhichBeatsTheConfiguredOne)
{
    EXPECT_EQ(settings().read("PlayCount"), 4);
    // Nothing is stored yet, so the caller's false beats the configured 4. Once false is stored it
    // beats the caller's true, so a stored value counts by being there, not by being true.
    EXPECT_EQ(settings().read("PlayCount", false), false);
    EXPECT_TRUE(settings().read("other").is_null());

    settings().write("PlayCount", false);
    EXPECT_EQ(settings().read("PlayCount", true), false);
    EXPECT_FALSE(settings().readBool("PlayCount", true));

    // Writing null removes the key from the file.
    settings().write("PlayCount", nullptr);
    EXPECT_FALSE(savedSettings().contains("PlayCount"));
}

TEST_F(RKSettingsFileTest, AWriteSurvivesAKillAlongWithKeysThatNobodyKnows)
{
    storeSettings({{"future", {{"a", {1, 2}}}}});
    settings().write("PlayCount", 1);

    shutDown();

    EXPECT_EQ(settings().readInt("PlayCount"), 1);
    // A key without a configured default must survive the write of another key.
    EXPECT_EQ(settings().read("future"), Json({{"a", {1, 2}}}));
}

TEST_F(RKSettingsFileTest, ChangesMadeTogetherReachTheFileAtTheEndAndAFailureHoldsNoLaterSaveBack)
{
    settings().saveTogether([&] {
        settings().write("stars", 3);
        // The end of the inner group does not save; the file is written when the outermost one
        // ends.
        settings().saveTogether([&] { settings().write("score", 900); });
        EXPECT_FALSE(savedSettings().contains("stars"));
    });
    EXPECT_EQ(savedSettings()["score"], 900);

    // The group must also end when its function throws, or the write after it would be held back.
    EXPECT_ANY_THROW(settings().saveTogether([] { throw std::runtime_error("failed"); }));
    settings().write("stars", 2);
    EXPECT_EQ(savedSettings()["stars"], 2);
}

TEST_F(RKSettingsFileTest, UnsavedAndInPlaceChangesReachTheFileOnSuspendAndOnExit)
{
    int value = 0;
    for (const SystemEvent leaving : {SystemEvent::suspend, SystemEvent::exit}) {
        settings().write("plain", ++value, SaveMode::noSave);
        // The record is changed through a reference, without a call to write, so the store has to
        // save it on leaving without having been told of a change.
        settings().record("record")["stars"] = value;
        engine().sendSystemEvent(SystemEvent::resume);
        EXPECT_EQ(settings().read("plain"), value);
        // Resuming does not save: the file has no value in the first round and still has 1 when
        // memory holds 2 in the second.
        EXPECT_NE(savedSettings()["plain"], value);

        engine().sendSystemEvent(leaving);

        EXPECT_EQ(savedSettings()["plain"], value);
        EXPECT_EQ(savedSettings()["record"]["stars"], value);
    }
}

TEST_F(RKSettingsFileTest, DamagedFilesAndWrongTypesCountAsAbsent)
{
    for (const char* text : {"", "{\"PlayCount\":", "[]", "[1]", R"({"PlayCount":"7","on":0,"record":[]})"}) {
        SCOPED_TRACE(text);
        // Drops the values in memory, so that the reads below come from the text.
        shutDown();
        engine().files.write(RKSettingsFile::kFileName, engine::Directory::documents, text);

        // The text "7" is not taken for a number, nor 0 for false, nor a list for a record; each
        // gives way to its default.
        EXPECT_EQ(settings().readInt("PlayCount"), 4);
        EXPECT_TRUE(settings().readBool("on", true));
        EXPECT_EQ(settings().record("record"), Json::object());
        settings().write("PlayCount", 1);
        EXPECT_EQ(savedSettings()["PlayCount"], 1);
    }
}

TEST_F(RKSettingsFileTest, OnAReadOnlyDiskTheStoreLivesInMemoryUntilASaveWorks)
{
    engine().files.beforeStep = [](engine::FileStep, const auto&) {
        return std::make_error_code(std::errc::read_only_file_system);
    };
    settings().write("PlayCount", 9);
    EXPECT_EQ(settings().readInt("PlayCount"), 9);

    engine().files.beforeStep = nullptr;
    // No value is written again here: saving alone brings the 9 from memory to the file.
    settings().save();
    EXPECT_EQ(savedSettings()["PlayCount"], 9);
}

} // namespace
} // namespace rk
