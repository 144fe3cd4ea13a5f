/*
 * Checks the catalogue of packs and levels: what is open, what a win records, what outlasts a
 * restart, and when values sent from afar replace the shipped ones. The fixture builds a Catalogue
 * from the library's tags and settings on first use and drops it in shutDown(), so the next use
 * reads the saved state afresh. References to packs and levels end with that shutdown and have to
 * be fetched again. Remote values come from a scripted tag container, which is added between a
 * shutdown and the next catalogue.
 */
#include "game/Configs/Catalogue.hpp"

#include "game/RKConfig/RKConfig.hpp"
#include "support/LibraryTest.hpp"
#include "support/ScriptedTagContainer.hpp"

#include <set>

namespace game {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

struct CatalogueTest : test::LibraryTest {
    CatalogueTest()
    {
        // Set before the next line, which derives the library's configuration from these settings.
        config.settings.set("tagsGoogleId", "GTM-TEST");
        libraryConfig = game::libraryConfig(config.settings);
    }

    Catalogue& catalogue()
    {
        // Built late, so that a test can store settings or add a tag container before the
        // catalogue reads them.
        if (!made)
            made.emplace(lib().tags, lib().settings);
        return *made;
    }

    void shutDown() override
    {
        // The catalogue was built on the library's tags and settings, so it goes before the
        // library does.
        made.reset();
        LibraryTest::shutDown();
    }

    void restartWithRemoteTags(Json values)
    {
        // The old engine has to go first: engine() below then belongs to the new run, and the next
        // catalogue() finds the container in it.
        shutDown();
        const auto container = std::make_shared<test::ScriptedTagContainer>();
        container->values = std::move(values);
        engine().nativeModules.add(rk::TagContainer::kName, container);
    }

    /// The rules of the first level, when the container sends a playable table with these changes.
    LevelConfig remoteLevel(const char* changes)
    {
        Json table = R"({"song": "Spring", "objectives": ["Color"], "colors": ["pink", "cyan"], "shapes": ["hex"],
                         "maxElements": 10, "objectiveChange": 7, "time": 33})"_json;
        // Replaces whole entries and doesn't merge lists: {"colors": ["red"]} leaves red as the
        // only colour, without pink and cyan.
        table.update(Json::parse(changes));
        restartWithRemoteTags({{"Pack1Level1Config", table}});
        // Returned as a copy, because the next restart destroys the catalogue that holds the
        // original.
        return catalogue().level(1, 1).config;
    }

    // Pairs of pack and level in the catalogue's order, which the ElementsAre checks rely on.
    std::vector<std::pair<int, int>> openLevels()
    {
        std::vector<std::pair<int, int>> open;
        for (const PackEntry& pack : catalogue().packs())
            for (const LevelEntry& level : catalogue().levels(pack))
                if (!level.locked())
                    open.emplace_back(pack.index, level.index);
        return open;
    }

    std::optional<Catalogue> made;
};

TEST_F(CatalogueTest, AllShippedLevelsCanBePlayedAndNoPackPlaysATuneTwice)
{
    ASSERT_EQ(catalogue().packs().size(), 5);
    for (const PackEntry& pack : catalogue().packs()) {
        std::set<std::string> songs;
        for (const LevelEntry& level : catalogue().levels(pack)) {
            const std::string tag = fmt::format("Pack{}Level{}Config", pack.index, level.index);
            // The shipped table is read directly and compared with what the catalogue made of it.
            // A table that can't be read gives no value, which equals no config and so fails too.
            EXPECT_EQ(readLevelConfig(lib().tags.getDefaultTable(tag)), level.config) << tag;
            songs.insert(level.config.song);
        }
        // A set drops repeated songs, so nine entries mean nine different tunes.
        EXPECT_EQ(songs.size(), 9) << "pack " << pack.index;
    }
    EXPECT_THAT(tracker->errors, IsEmpty());
}

TEST_F(CatalogueTest, ThreePacksAreOpenAtFirstAndStarsOpenTheOthers)
{
    EXPECT_THAT(openLevels(), ElementsAre(Pair(1, 1), Pair(4, 1), Pair(5, 1)));
    // 5 packs of 9 levels with 3 stars each.
    EXPECT_EQ(catalogue().possibleStars(), 135);
    for (const PackEntry& pack : catalogue().packs()) {
        EXPECT_EQ(pack.locked(), pack.index == 2 || pack.index == 3);
        // starsToUnlock is optional, and an empty optional compares as less than any number, so an
        // open pack needs no count to pass.
        EXPECT_EQ(pack.starsToUnlock > 0, pack.locked());
    }
    EXPECT_THAT(catalogue().level(3, 4).tutorialNames, ElementsAre("Objective"));
    EXPECT_THAT(catalogue().level(3, 5).tutorialNames, IsEmpty());

    // Unlocking a pack without the stars for it opens its first level as well, and both are saved.
    catalogue().unlock(catalogue().pack(3));
    shutDown();

    EXPECT_FALSE(catalogue().pack(3).locked());
    EXPECT_THAT(openLevels(), ElementsAre(Pair(1, 1), Pair(3, 1), Pair(4, 1), Pair(5, 1)));
}

TEST_F(CatalogueTest, AWinKeepsTheBestStarsAndScoreAndOpensTheNextLevel)
{
    const LevelEntry& level = catalogue().level(1, 1);
    // The fields are the stars of this win, the best score before it and the best score after it.
    // A score of 0 still earns one star. The later 7999 earns two, but leaves both the best score
    // at 8000 and the saved stars at three.
    EXPECT_THAT(catalogue().recordWin(level, 0), FieldsAre(1, 0, 0));
    EXPECT_THAT(catalogue().recordWin(level, 8000), FieldsAre(3, 0, 8000));
    EXPECT_THAT(catalogue().recordWin(level, 7999), FieldsAre(2, 8000, 8000));
    // This level is still locked. The win counts its two stars all the same, yet opens neither
    // this level nor one in pack 5, as the list of open levels shows.
    catalogue().recordWin(catalogue().level(4, 9), 2000);

    shutDown();

    EXPECT_EQ(catalogue().earnedStars(), 3 + 2);
    EXPECT_THAT(openLevels(), ElementsAre(Pair(1, 1), Pair(1, 2), Pair(4, 1), Pair(5, 1)));
    // The scores are kept from best to worst, not in the order of play.
    EXPECT_EQ(savedSettings()["Pack1Level1"]["HighScore"]["highScores"], Json({8000, 7999, 0}));
    EXPECT_EQ(savedSettings()["Pack1LevelsManagerSaveKey"]["levels"][0],
              R"({"complete": false, "locked": false, "stars": 3})"_json);
}

TEST_F(CatalogueTest, TheSelectedLevelSurvivesARestart)
{
    catalogue().select(catalogue().level(4, 2));

    shutDown();

    EXPECT_EQ(catalogue().currentPack().index, 4);
    // Compares addresses: the current level must be the very entry in the catalogue, not a copy of
    // it.
    EXPECT_EQ(&catalogue().currentLevel(), &catalogue().level(4, 2));
}

TEST_F(CatalogueTest, StoredNonsenseCountsAsTheStart)
{
    // Stored before the first catalogue() call, which reads it. Pack 6 is beyond the five packs
    // and level 0 is before the first; the stars are a text and a negative number, and the score
    // is a text.
    storeSettings(R"({"PacksManagerSaveKey": {"currentLevel": 6},
                      "Pack1LevelsManagerSaveKey": {"currentLevel": 0, "levels": [{"stars": "3"}, {"stars": -2}]},
                      "Pack1Level1": {"HighScore": {"highScores": ["many"]}}})"_json);

    EXPECT_EQ(&catalogue().currentLevel(), &catalogue().level(1, 1));
    EXPECT_EQ(catalogue().earnedStars(), 0);
    EXPECT_EQ(catalogue().bestScore(catalogue().currentLevel()), 0);
}

TEST_F(CatalogueTest, APlayableRemoteLevelTakesTheShippedOnesPlace)
{
    // The second pink is dropped, which leaves two colours.
    EXPECT_EQ(remoteLevel(R"({"colors": ["pink", "cyan", "pink"]})"),
              (LevelConfig{.song = "Spring",
                           .objectives = {GoalKind::color},
                           .colors = {GloopColor::pink, GloopColor::cyan},
                           .shapes = {GloopShape::hex},
                           .maxElements = 10,
                           .objectiveChange = 7,
                           .time = 33}));
    // One colour is enough here, as the goals can tell the two shapes apart.
    EXPECT_EQ(
        remoteLevel(R"({"objectives": ["Shape", "ColorAndShape"], "colors": ["red"], "shapes": ["tri", "hex"]})").time,
        33);
}

TEST_F(CatalogueTest, AnUnplayableRemoteLevelFallsBackToTheShippedOne)
{
    // A copy, because each remoteLevel() below destroys the catalogue that this came from.
    const LevelConfig shipped = catalogue().level(1, 1).config;

    // The changes go over a table with two colours, pink and cyan, and one shape, hex. So
    // ["Color", "Shape"] has a single shape to ask for, and ["red", "red"] comes down to one
    // colour. One bad entry, like the 3 among the colours, rejects the whole table, not just that
    // entry.
    for (const char* changes : {
             R"({"song": "Unheard"})",
             R"({"objectives": []})",
             R"({"objectives": ["Color", "Size"]})",
             R"({"colors": ["red", "red"]})",
             R"({"colors": ["red", "blue", 3]})",
             R"({"shapes": []})",
             R"({"objectives": ["Color", "Shape"]})",
             R"({"objectives": ["ColorAndShape"]})",
             R"({"objectives": ["ColorOrShape"]})",
             R"({"objectives": ["ColorOrShape"], "colors": ["red"], "shapes": ["tri", "hex"]})",
             R"({"maxElements": 7})", // fewer than the longest phrase of Spring
             R"({"maxElements": 19})",
             R"({"objectiveChange": 0})",
             R"({"objectiveChange": 1.5})",
             R"({"time": 0})",
             R"({"time": 1e300})",
         })
        EXPECT_EQ(remoteLevel(changes), shipped) << changes;
}

TEST_F(CatalogueTest, ALevelWithoutATimeLastsAHundredSeconds)
{
    Json table = lib().tags.getDefault("Pack1Level1Config");
    table.erase("time");

    EXPECT_EQ(readLevelConfig({lib().analytics, nullptr, table}).value().time, 100);
}

TEST_F(CatalogueTest, RemoteConstantsAndStarCountsHoldOnlyWhenUsable)
{
    // Copies of the shipped values, since the restarts below replace the catalogue.
    const GameConstants shipped = catalogue().constants();
    const auto shippedStars = catalogue().pack(3).starsToUnlock;
    const auto constants = [](double seconds, double points) {
        return Json{{"kSecondLostPerError", seconds}, {"kPointsPerExtraSeconds", points}, {"kPointsLostPerError", 0}};
    };

    restartWithRemoteTags({{"gameConstants", constants(0.5, 7)}, {"kStarsForPack2", 1}});
    // A loss of 0 points is usable; below, negative numbers are not.
    EXPECT_THAT(catalogue().constants(), FieldsAre(0.5, 7, 0));
    EXPECT_EQ(catalogue().pack(2).starsToUnlock, 1);
    EXPECT_EQ(catalogue().pack(3).starsToUnlock, shippedStars);

    // One unusable number rejects all three constants, even if the others are fine. The 2e9 would
    // still fit a 32-bit int, so the limit lies below that of the type.
    for (const Json& unusable : {constants(-1, 7), constants(1, -7), constants(1, 2e9)}) {
        restartWithRemoteTags({{"gameConstants", unusable}, {"kStarsForPack3", 1e300}});
        EXPECT_EQ(catalogue().constants(), shipped) << unusable;
        EXPECT_EQ(catalogue().pack(3).starsToUnlock, shippedStars);
    }
}

} // namespace
} // namespace game
