// All 45 levels, played through the menus by real touches.
#include "support/PlayerTest.hpp"

#include <fmt/format.h>

namespace game {
namespace {

class WholeGameTest : public test::PlayerTest {
protected:
    /// Plays a pack from its first level to its last, by Next for as long as it wins, and ends on the selection.
    void playPack(int pack, const drive::PlayerModel& model)
    {
        // Each level is played once, whether it is won or lost. A failed ASSERT only returns from
        // playPack, so the test that called it still goes on to its own checks.
        for (int index = 1; index <= 9; ++index) {
            SCOPED_TRACE(fmt::format("level {}-{}", pack, index));
            // Next leads straight into the following level, so the menus are gone through only for
            // the first level and after one that was left by btMenu.
            if (player().underwater().empty())
                player().openLevel(pack, index);
            player().startPlay();
            ASSERT_EQ(&game().level(), &level(pack, index));

            // Sounds heard in the menus or in the level before would otherwise count as notes of
            // this song.
            sounds.clear();
            player().playTune(model);
            const int errors = game().errors();
            player().waitUntil("the card", [&] { return player().screen().starts_with("ContentGameOver"); });
            // Any other card that starts with ContentGameOver counts as a loss. A loss fails
            // nothing here: the next level is unlocked and the run goes on.
            const bool won = player().screen() == "ContentGameOverLevelWin";
            if (won && errors == 0) // A mistake plays the phrase again.
                EXPECT_EQ(notesHeard(), notesOf(*findSong(level(pack, index).config.song)));
            else
                unlock(pack, index + 1);

            const bool goesOn = won && index < 9;
            player().press(goesOn ? "btNext" : "btMenu");
            if (!goesOn)
                player().waitFor("ContentLevelSelection");
        }
    }

    std::vector<std::string> notesHeard() const
    {
        std::vector<std::string> notes = sounds;
        std::erase_if(notes, [](const std::string& name) { return !name.starts_with("snd_piano"); });
        return notes;
    }

    // The last note of a phrase has the long sound. It is told by its address, not its value, so
    // the loop must go by reference: the phrase 3, 5, 3 gives nota_03, nota_05 and nota_longa_03.
    static std::vector<std::string> notesOf(const Song& song)
    {
        std::vector<std::string> notes;
        for (const Phrase& phrase : song)
            for (const int& note : phrase)
                notes.push_back(fmt::format("snd_piano_nota_{}{:02}", &note == &phrase.back() ? "longa_" : "", note));
        return notes;
    }
};

TEST_F(WholeGameTest, ThreeTapsASecondEarnEveryStar)
{
    for (int pack = 1; pack <= 5; ++pack)
        playPack(pack, drive::steadyPlayer(3));
    shutDown();

    player().press("btPlay");
    wait(1500);
    // Five packs of nine levels with three stars each make 135, so a single star missed anywhere
    // changes this text.
    EXPECT_THAT(player().texts(), testing::Contains("135/135"));
}

TEST_F(WholeGameTest, ACasualPlayerWinsEachLevelOfTheFirstPackAtTheFirstTryAndOpensTheSecond)
{
    playPack(1, drive::casualPlayer());

    // Since playPack passes over a lost level, it is this check that demands a win of each one.
    for (int index = 1; index <= 9; ++index)
        EXPECT_GE(level(1, index).stars(), 1) << index;
    EXPECT_GE(app().catalogue.earnedStars(), *app().catalogue.pack(2).starsToUnlock);
}

TEST_F(WholeGameTest, TwoStarsOnEachLevelOfTheFirstPackOpenTheSecond)
{
    // The first score in starsByScore is the one for two stars, so nine levels give the 18 that
    // are checked below.
    for (int index = 1; index <= 9; ++index)
        app().catalogue.recordWin(level(1, index), level(1, index).starsByScore[0]);

    player().openLevel(2, 1);

    EXPECT_EQ(app().catalogue.earnedStars(), 18);
}

} // namespace
} // namespace game
