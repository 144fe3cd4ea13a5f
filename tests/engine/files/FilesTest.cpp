/*
 * Checks reading, writing, renaming and removing files below the engine's directories, and where
 * the documents directory lies. The operations that change files return an optional error, so
 * EXPECT_FALSE on them means success and EXPECT_TRUE a refusal. Each test gets a temporary root of
 * its own, in which resources and documents are neighbours.
 */
#include "engine/files/Files.hpp"

#include "engine/files/TemporaryDirectory.hpp"
#include "support/ScopedVariable.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

constexpr Directory kDocuments = Directory::documents;

struct FilesTest : testing::Test {
    // Must stand before files, whose paths are built from it.
    TemporaryDirectory root;
    Files files{{.resources = root.path() / "resources", .documents = root.path() / "documents"}};
};

TEST_F(FilesTest, WritingReplacesOrAppendsAndMakesTheFolder)
{
    EXPECT_FALSE(files.write("a", kDocuments, "a long first text"));
    EXPECT_FALSE(files.write("a", kDocuments, "one", {.sync = true}));
    EXPECT_FALSE(files.write("a", kDocuments, " two", {.append = true}));

    EXPECT_EQ(files.read("a", kDocuments), "one two");
}

TEST_F(FilesTest, RenamingReplacesTheTargetAndRemovingEndsIt)
{
    // Zero bytes and a size far above that of the old file show that the content is moved whole
    // and not treated as a C string.
    const std::string large(200'000, '\0');
    files.write("new", kDocuments, large);
    files.write("old", kDocuments, "old");

    EXPECT_FALSE(files.rename("new", "old", kDocuments));
    EXPECT_FALSE(files.syncFolderOf("old", kDocuments));
    EXPECT_EQ(files.read("old", kDocuments), large);
    EXPECT_FALSE(files.exists("new", kDocuments));

    EXPECT_FALSE(files.remove("old", kDocuments));
    EXPECT_EQ(files.remove("old", kDocuments).value().code, std::errc::no_such_file_or_directory);
}

TEST_F(FilesTest, AFailureNamesItsStepAndTheSystemsReason)
{
    std::filesystem::create_directories(root.path() / "documents/folder");
    // Linux lets /dev/full be opened but fails every write to it for lack of space, so the error
    // must name the write and not the opening.
    std::filesystem::create_symlink("/dev/full", root.path() / "documents/full");

    const FileError full = files.write("full", kDocuments, "text").value();
    EXPECT_EQ(full.step, FileStep::write);
    EXPECT_EQ(full.code, std::errc::no_space_on_device);
    EXPECT_EQ(files.load("missing", kDocuments).error.value().step, FileStep::open);
    // Linux opens a directory for reading and fails at the read itself. The plain read() below
    // keeps no reason and just gives nothing.
    EXPECT_EQ(files.load("folder", kDocuments).error.value().step, FileStep::read);
    EXPECT_EQ(files.read("folder", kDocuments), std::nullopt);
}

TEST_F(FilesTest, NamesNeverLeaveTheirDirectory)
{
    // Its documents are the root, one level above those of files, so it can place and later check
    // a file that files must not reach.
    Files outer({.documents = root.path()});
    outer.write("secret", kDocuments, "kept");
    files.write("sub/mine", kDocuments, "mine");

    // Ways out: up, up through a subfolder and by absolute path. The last name holds a zero byte,
    // given with its length of 13; a C string would end there and name the existing "sub/mine".
    for (const std::string& name : {std::string("../secret"), std::string("sub/../../secret"),
                                    (root.path() / "secret").string(), std::string("sub/mine\0.png", 13)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(name, kDocuments));
        EXPECT_EQ(files.read(name, kDocuments), std::nullopt);
        EXPECT_TRUE(files.write(name, kDocuments, "lost"));
        EXPECT_TRUE(files.rename("sub/mine", name, kDocuments));
        EXPECT_TRUE(files.rename(name, "taken", kDocuments));
        EXPECT_TRUE(files.remove(name, kDocuments));
    }
    EXPECT_EQ(outer.read("secret", kDocuments), "kept");
}

TEST_F(FilesTest, ResourcesAreNeverWritten)
{
    EXPECT_TRUE(files.write("a", Directory::resources, "text"));
    EXPECT_FALSE(files.exists("a", Directory::resources));
}

TEST_F(FilesTest, DocumentsLieInTheDataHomeUnlessThatIsNoAbsolutePath)
{
    // Fixes the home for the two cases below that fall back to it: an empty and a relative data
    // home count as not set.
    const test::ScopedVariable home("HOME", "/home/player");
    for (const auto& [dataHome, expected] : {std::pair("/data", "/data/app"),
                                             {"", "/home/player/.local/share/app"},
                                             {"data", "/home/player/.local/share/app"}}) {
        const test::ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(findDocuments("app"), expected);
    }
}

} // namespace
} // namespace engine
