/*
 * Checks how tag values are chosen between default files shipped with the game and a remote
 * container. The fixture writes the default files to a temporary directory, and addContainer()
 * registers a scripted container that must be in place before tags() first starts the library.
 * Single values come from the container once it has loaded, with some falling back to the
 * defaults, while tables are views that decide field by field when they are read.
 */
#include "rkgamekit/core/analytics/RKTagsManager.hpp"

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"
#include "support/ScriptedTagContainer.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct RKTagsManagerTest : test::LibraryTest {
    RKTagsManagerTest()
    {
        // The files are written through the documents directory and then read as resources, both
        // being the same temporary folder.
        engine::Files files({.documents = resources.path()});
        const auto ship = [&](const char* name, const char* text) {
            files.write(name, engine::Directory::documents, text);
        };
        ship("first", R"({"stars": 1, "title": "shipped", "on": true,
                          "level": {"time": 60, "song": "a", "off": false, "colors": ["red", "blue"]}})");
        ship("second", R"({"stars": 2, "level": {"song": "b", "colors": ["green"]}, "list": [1, 2]})");
        ship("damaged", "{");
        config.directories.resources = resources.path();
        // "missing" is never written: a default file that does not exist is skipped without an
        // error to the tracker.
        libraryConfig.tags = {.googleId = "GTM-G", .appleId = "GTM-A", .fileList = {"first", "missing", "second"}};
    }

    RKTagsManager& tags() { return lib().tags; }

    void addContainer(const char* values)
    {
        container->values = Json::parse(values);
        engine().nativeModules.add(TagContainer::kName, container);
    }

    engine::TemporaryDirectory resources;
    std::shared_ptr<test::ScriptedTagContainer> container = std::make_shared<test::ScriptedTagContainer>();
};

TEST_F(RKTagsManagerTest, LaterDefaultFilesAreMergedOverEarlierOnes)
{
    libraryConfig.tags.fileList.push_back("damaged");

    EXPECT_EQ(tags().getNumber("stars"), 2);
    EXPECT_EQ(tags().getString("title"), "shipped");
    EXPECT_EQ(tags().getBoolean("on"), true);
    // Tables are merged field by field, so "time" survives from the first file while "song" comes
    // from the second.
    EXPECT_EQ(tags().getTable("level")["time"], 60);
    EXPECT_EQ(tags().getTable("level")["song"], "b");
    // A list is a table too, merged place by place.
    EXPECT_EQ(tags().getTable("level")["colors"], Json::parse(R"(["green", "blue"])"));

    EXPECT_THAT(tracker->errors, ElementsAre("RKTableToFile: File 'damaged' is not a JSON file."));
    EXPECT_THAT(console, Contains("Native bridge: RKNTagsManager missing.").Times(1));
}

TEST_F(RKTagsManagerTest, AMissingOrMistypedDefaultIsAProgrammingError)
{
    // "level" exists but is a table. A key without any default throws as well, its type being
    // given as 'nil'.
    EXPECT_THAT([&] { tags().getNumber("level"); },
                testing::ThrowsMessage<engine::Error>(
                    "Default value with wrong type. Expected 'number', got 'table' for 'level'"));
    EXPECT_THROW(tags().getTable("missing"), engine::Error);
}

TEST_F(RKTagsManagerTest, AMissingDefaultNamesTheDefaultFilesThatDoNotParse)
{
    // Only the file that fails to parse is named in the message; the absent one is not.
    libraryConfig.tags.fileList.push_back("damaged");
    EXPECT_THAT([&] { tags().getTable("gone"); },
                testing::ThrowsMessage<engine::Error>("Default value with wrong type. Expected 'table', got 'nil' for "
                                                      "'gone' (the default file 'damaged' does not parse)"));
}

TEST_F(RKTagsManagerTest, ALoadedContainerOverridesTheDefaults)
{
    addContainer(R"({"stars": 9, "title": "", "news": "remote", "level": {"time": 5}})");

    EXPECT_EQ(tags().getNumber("stars"), 9);
    // The default is true, but a boolean the loaded container lacks gives no value. An empty
    // remote string, in contrast, falls back to the default title, and "news" needs no default at
    // all.
    EXPECT_EQ(tags().getBoolean("on"), std::nullopt);
    EXPECT_EQ(tags().getString("title"), "shipped");
    EXPECT_EQ(tags().getString("news"), "remote");
    EXPECT_EQ(tags().getTable("level")["time"], 5);
    EXPECT_EQ(tags().getDefaultTable("level")["time"], 60);
    EXPECT_EQ(container->containerId, "GTM-G");
}

TEST_F(RKTagsManagerTest, AContainerThatFailsToLoadOrHasNoIdIsNotAsked)
{
    // There is no id for the Amazon store, so the container's 9 is not used.
    libraryConfig.configRK.store = RKStore::amazon;
    addContainer(R"({"stars": 9})");
    EXPECT_EQ(tags().getNumber("stars"), 2);

    shutDown();
    libraryConfig.configRK.store = RKStore::apple;
    // This time there is an id, and the container receives it, but loading fails and the defaults
    // stand.
    container->loads = false;
    addContainer(R"({"stars": 9})");
    EXPECT_EQ(tags().getNumber("stars"), 2);
    EXPECT_EQ(container->containerId, "GTM-A");
}

TEST_F(RKTagsManagerTest, ARemoteFieldMustBeOfItsDefaultsType)
{
    addContainer(R"({"level": {"time": "soon", "off": 3, "extra": 4, "colors": [7]}})");
    const TagTable level = tags().getTable("level");

    // The default of "off" is false, and a number is still accepted in its place without an error.
    // "extra" has no default to be compared with.
    EXPECT_EQ(level["off"], 3);
    EXPECT_EQ(level["extra"], 4);
    EXPECT_EQ(level["colors"], Json::array({7}));
    EXPECT_THAT(tracker->errors, IsEmpty());

    // Errors are reported when a field is read, which is why the list was still empty above. A
    // wrong type and an absent field both give the default: 60 for "soon", "b" for the song that
    // is not sent.
    EXPECT_EQ(level["time"], 60);
    EXPECT_EQ(level["song"], "b");
    EXPECT_THAT(tracker->errors,
                ElementsAre("RKTagsManager: Wrong table in GTM table for 'time'. Expected 'number' got 'string'",
                            "RKTagsManager: Wrong table in GTM table for 'song'. Expected 'string' got 'nil'"));
}

TEST_F(RKTagsManagerTest, WalksVisitTheDefaultsKeysWithTheViewsValues)
{
    addContainer(R"({"level": {"time": 5, "extra": 4}, "list": [7, "two", 9]})");

    using testing::Pair;
    // "extra" has no default and is not visited. "off" is visited but comes out null, because its
    // default is false and the container does not have it.
    EXPECT_THAT(tags().getTable("level").pairs(),
                testing::UnorderedElementsAre(Pair("time", 5), Pair("song", "b"), Pair("off", nullptr),
                                              Pair("colors", Json{"green", "blue"})));
    // The first place takes the remote 7. "two" is of the wrong type, so the second gives its
    // default 2, and the remote 9 lies beyond the two default places.
    EXPECT_THAT(tags().getTable("list").ipairs(), ElementsAre(7, 2));
    // A table with only named keys has length 0.
    EXPECT_EQ(tags().getTable("level").len(), 0);
}

TEST_F(RKTagsManagerTest, ARemoteTableIsAskedForAgainOnceNobodyHoldsIt)
{
    addContainer(R"({"level": {"time": 5}})");
    // While this copy lives, further calls share the table already fetched and still see 5 after
    // the container has changed to 6. The temporaries in the checks end with their statements, so
    // resetting it releases the last holder.
    std::optional held = tags().getTable("level");
    container->values["level"]["time"] = 6;

    EXPECT_EQ(tags().getTable("level")["time"], 5);
    held.reset();
    EXPECT_EQ(tags().getTable("level")["time"], 6);
}

TEST_F(RKTagsManagerTest, PushedValuesReachTheContainer)
{
    addContainer("{}");

    tags().container.pushString("a", "text");
    tags().container.pushNumber("b", 2);
    tags().container.pushBoolean("c", false);

    // The container receives each value under its key with its type kept.
    EXPECT_EQ(container->pushed, Json({{"a", "text"}, {"b", 2}, {"c", false}}));
}

} // namespace
} // namespace rk
