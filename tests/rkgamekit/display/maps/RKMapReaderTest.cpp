/*
 * Writes small map files into a temporary directory, reads them as modules and checks the
 * resulting document, or the console line that explains why there is none. Links name items by id,
 * and the reader turns them into lists of item references at both ends. A map once read is held
 * and handed out again, so tests that reuse a name for another text must drop the reader and its
 * loader in between.
 */
#include "rkgamekit/display/maps/RKMapReader.hpp"

#include "rkgamekit/core/RKRequire.hpp"
#include "support/EngineTest.hpp"

#include <fstream>

namespace rk {
namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RKMapReaderTest : public test::EngineTest {
protected:
    // The reader is made at its first use rather than as a member initialiser, so the resource
    // directory is set before engine() is called on its behalf.
    RKMapReaderTest() { config.directories.resources = resources.path(); }

    /// Writes "maps/<name>.map.json" and reads the module "maps.<name>".
    std::shared_ptr<MapDocument> read(const std::string& name, std::string_view text)
    {
        // Creating a directory that already exists is no error, so a test may call this
        // repeatedly. The stream is a temporary, closed at the end of its statement, so the text
        // is on disk before the reader opens it.
        std::filesystem::create_directories(resources.path() / "maps");
        std::ofstream(resources.path() / "maps" / (name + ".map.json")) << text;
        return reader().readFile("maps." + name);
    }

    RKMapReader& reader()
    {
        // Both are made together and then kept, so repeated calls reach the same reader and the
        // maps it holds.
        if (!reader_)
            reader_.emplace(loader_.emplace(engine().console), engine().files, engine().console);
        return *reader_;
    }

    /// A new loader and reader, which hold no map yet.
    void forgetMaps()
    {
        // The reader was built from the loader, so it goes first.
        reader_.reset();
        loader_.reset();
    }

    engine::TemporaryDirectory resources;

private:
    // Members are destroyed in reverse order, so declaring the loader first lets it outlive the
    // reader.
    std::optional<RKRequire> loader_;
    std::optional<RKMapReader> reader_;
};

/// Rock 1 and shell "s" are linked both ways, and rock 2 leads to the shell from the other layer.
constexpr const char* kReef = R"({
    "name": "Reef",
    "layers": [
        {"name": "floor", "items": [{"linkId": 1, "x": 40}, {"image": "weed"}, {"linkId": 2, "x": 80}]},
        {"name": "top", "items": [{"linkId": "s", "image": "shell"}]}],
    "links": [{"from": 1, "to": "s"}, {"from": "s", "to": 1}, {"from": 2, "to": "s"}]})";

// A reference is the layer's index and then the item's, both from zero; the weed counts as an item
// although it has no id. Messages on the console count from one instead.
constexpr MapItemRef kRock1{0, 0};
constexpr MapItemRef kWeed{0, 1};
constexpr MapItemRef kRock2{0, 2};
constexpr MapItemRef kShell{1, 0};

TEST_F(RKMapReaderTest, LinksLeadBothWaysAcrossLayersInTheOrderOfTheLinks)
{
    const auto reef = read("reef", kReef);

    ASSERT_NE(reef, nullptr);
    EXPECT_THAT(reef->at(kRock1).linksTo, ElementsAre(kShell));
    EXPECT_THAT(reef->at(kRock1).linksFrom, ElementsAre(kShell));
    EXPECT_THAT(reef->at(kShell).linksTo, ElementsAre(kRock1));
    // The shell is the target of the first and the third link, hence rock 1 before rock 2.
    EXPECT_THAT(reef->at(kShell).linksFrom, ElementsAre(kRock1, kRock2));
    EXPECT_THAT(reef->at(kRock2).linksTo, ElementsAre(kShell));
    EXPECT_THAT(reef->at(kRock2).linksFrom, IsEmpty());
    // An item's id stays among its fields, whereas the items of a layer and the layers and links
    // of the document are taken out of theirs.
    EXPECT_EQ(reef->at(kShell).fields, R"({"linkId": "s", "image": "shell"})"_json);
    EXPECT_EQ(reef->layers[1].fields, R"({"name": "top"})"_json);
    EXPECT_EQ(reef->fields, R"({"name": "Reef"})"_json);

    const MapItem& weed = reef->at(kWeed);
    EXPECT_EQ(weed.linkId, std::nullopt);
    EXPECT_EQ(weed.fields, R"({"image": "weed"})"_json);
    EXPECT_THAT(weed.linksTo, IsEmpty());
    EXPECT_THAT(weed.linksFrom, IsEmpty());
}

TEST_F(RKMapReaderTest, ReadingAgainGivesTheSameMapWithItsListsMadeAnew)
{
    const auto first = read("reef", kReef);
    // Drops the link from rock 2 to the shell in memory only; the file still has it.
    first->links.pop_back();

    const auto second = reader().readFile("maps.reef");

    // Compares the pointers: the second reading gives the very same document. Its lists are
    // rebuilt from the links it now holds, so rock 2 leads nowhere and rock 1 appears once, not
    // twice.
    EXPECT_EQ(second, first);
    EXPECT_THAT(second->at(kRock1).linksTo, ElementsAre(kShell));
    EXPECT_THAT(second->at(kShell).linksFrom, ElementsAre(kRock1));
    EXPECT_THAT(second->at(kRock2).linksTo, IsEmpty());
}

TEST_F(RKMapReaderTest, ALaterItemTakesTheIdOfAnEarlierOneAndNumbersAreNoTexts)
{
    // The ids 1 and 1.0 are the same number, so the third item replaces the first, while the text
    // "1" remains an id of its own. The link thus leads from item 1 to item 2, and item 0 gets
    // nothing.
    const auto map = read("twins", R"({"layers": [{"items": [{"linkId": 1}, {"linkId": "1"}, {"linkId": 1.0}]}],
                                      "links": [{"from": "1", "to": 1}]})");

    ASSERT_NE(map, nullptr);
    EXPECT_THAT(map->at({0, 0}).linksFrom, IsEmpty());
    EXPECT_THAT(map->at({0, 1}).linksTo, ElementsAre(MapItemRef{0, 2}));
    EXPECT_THAT(map->at({0, 2}).linksFrom, ElementsAre(MapItemRef{0, 1}));
}

TEST_F(RKMapReaderTest, AMapWithoutLinksOrLayersIsAMapAsItStands)
{
    for (const char* text : {R"({})", R"({"layers": null, "links": null})", R"({"layers": [{"items": []}]})",
                             R"({"layers": [{"items": [{"linkId": 3, "x": 1}]}]})"}) {
        const auto map = read("plain", text);
        ASSERT_NE(map, nullptr) << text;
        for (const MapLayer& layer : map->layers)
            for (const MapItem& item : layer.items)
                EXPECT_TRUE(item.linksTo.empty() && item.linksFrom.empty()) << text;
        // Every text is written under the same name, so without this the next reading would return
        // the map already held.
        forgetMaps();
    }
}

TEST_F(RKMapReaderTest, AFileThatBreaksTheFormatIsNoMapAndSaysWhy)
{
    // Each row pairs a text with part of the message it must cause. Layers, items and links are
    // counted from one there, and an id that is a text is shown in quotes, which tells "1" from 1.
    const std::pair<const char*, const char*> rows[] = {
        {"[]", "the document is no object"},
        {R"({"layers": {}})", "\"layers\" is no list"},
        {R"({"links": 1})", "\"links\" is no list"},
        {R"({"layers": [{}]})", "layer 1 has no list of items"},
        {R"({"layers": [{"items": []}, 7]})", "layer 2 has no list of items"},
        {R"({"layers": [{"items": {"linkId": 1}}]})", "layer 1 has no list of items"},
        {R"({"layers": [{"items": [{}, [1]]}]})", "item 2 of layer 1 is no object"},
        {R"({"layers": [{"items": [{"linkId": true}]}]})", "neither a number nor a text"},
        {R"({"layers": [{"items": [{"linkId": 1}]}], "links": [{"from": 1}]})", "link 1 lacks"},
        {R"({"layers": [{"items": [{"linkId": 1}]}], "links": [3]})", "link 1 lacks"},
        {R"({"layers": [{"items": [{"linkId": 1}]}], "links": [{"from": 1, "to": 2}]})", "no item has the id 2"},
        {R"({"layers": [{"items": [{"linkId": 1}]}], "links": [{"from": "1", "to": 1}]})", "no item has the id \"1\""},
        {R"({"links": [{"from": 1, "to": 1}]})", "no item has the id 1"},
    };
    for (const auto& [text, fault] : rows) {
        // Emptied for each row, so that a message from an earlier one cannot satisfy the check.
        console.clear();
        EXPECT_EQ(read("broken", text), nullptr) << text;
        EXPECT_THAT(console, testing::Contains(HasSubstr(fault))) << text;
        forgetMaps();
    }
    // A module with no file behind it also gives null.
    EXPECT_EQ(reader().readFile("maps.missing"), nullptr);
}

TEST_F(RKMapReaderTest, AFileThatDoesNotParseIsToldByItsName)
{
    // An empty file and one cut off in the middle both fail to parse. The message names the module
    // with a dot and the file with its path.
    for (const char* text : {"", "{\"layers\": [{\"items\": [{\"linkId\": 1}"}) {
        console.clear();
        EXPECT_EQ(read("cut", text), nullptr) << text;
        EXPECT_THAT(console, Contains("WARNING : RKMapReader : readFile - maps.cut is no map: maps/cut.map.json "
                                      "does not parse"))
            << text;
        forgetMaps();
    }
    console.clear();
    // This text does parse, so the complaint is about its shape and does not mention parsing.
    read("list", "[]");
    EXPECT_THAT(console, Contains("WARNING : RKMapReader : readFile - maps.list is no map: the document is no object"));
}

TEST_F(RKMapReaderTest, ABadLinkLeavesTheListsOfAnEarlierReadingAsTheyWere)
{
    const auto reef = read("reef", kReef);
    // The number 1.0 finds rock 1, so only the far end of the link is at fault.
    reef->links.push_back({1.0, "nobody"});

    EXPECT_EQ(reader().readFile("maps.reef"), nullptr);

    // The reading failed on the fourth link, after three good ones, yet the lists are neither
    // emptied nor half rebuilt. Whoever still holds the document keeps a consistent one.
    EXPECT_THAT(reef->at(kShell).linksFrom, ElementsAre(kRock1, kRock2));
}

} // namespace
} // namespace rk
