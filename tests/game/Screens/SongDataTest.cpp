#include "game/Screens/ScreenGame/SongData.hpp"

#include "game/Configs/LevelConfig.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

// A note beyond the samples would read past the sound list, and an empty phrase would deal a wave with nothing to tap.
TEST(SongDataTest, EveryNoteIsOneOfThePianoSamplesAndEveryPhraseFitsAWave)
{
    for (const auto& [name, song] : songs()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(song.empty());
        for (const Phrase& phrase : song) {
            EXPECT_FALSE(phrase.empty());
            EXPECT_LE(std::ssize(phrase), kMaxWaveSize);
            for (const int note : phrase) {
                EXPECT_GE(note, 1);
                EXPECT_LE(note, sounds::kNoteCount);
            }
        }
    }
}

const Song& song(std::string_view name)
{
    const Song* found = findSong(name);
    EXPECT_NE(found, nullptr) << name;
    static const Song kNone;
    return found ? *found : kNone;
}

/// The phrases of a tune from the first, counted from 1, as many as given.
std::vector<Phrase> phrases(std::string_view name, std::size_t first, std::size_t count)
{
    const Song& tune = song(name);
    if (first < 1 || first - 1 + count > tune.size())
        return {};
    const auto from = tune.begin() + static_cast<std::ptrdiff_t>(first - 1);
    return {from, from + static_cast<std::ptrdiff_t>(count)};
}

// Phrases once played otherwise, as the melody goes, each ending where the music breathes.
TEST(SongDataTest, MendedPhrasesGoAsTheMelodyDoes)
{
    using namespace notes;
    struct Mended {
        const char* song;
        std::size_t phrase;
        Phrase notes;
    };
    const Mended mended[] = {
        // The first half's first ending: the F sharp closes the fourth phrase, and the fifth lands on A.
        {"Menuet", 4, {C5, B4, A4, G4, Fs4}},
        {"Menuet", 5, {G4, A4, B4, G4, A4}},
        // The close is the melody's, not the bass's D, F sharp, G.
        {"Menuet", 19, {D4, E4, Fs4, G4, A4, B4, C5, B4, A4}},
        {"Menuet", 20, {B4, D5, G4, Fs4, G4}},
        // The opening statement closes on the F sharp where its echo begins, and the second on one E.
        {"Spring", 3, {B4, A4, Gs4, A4, B4, A4, Gs4, Fs4}},
        {"Spring", 10, {A4, Gs4, Fs4, E4, Fs4, E4}},
    };
    for (const Mended& each : mended) {
        SCOPED_TRACE(testing::Message() << each.song << " phrase " << each.phrase);
        EXPECT_THAT(phrases(each.song, each.phrase, 1), testing::ElementsAre(each.notes));
    }
}

// Where a tune says a thing again, or echoes it softly, the game plays it again note for note.
TEST(SongDataTest, ARepeatOrAnEchoGoesAsItsStatement)
{
    struct Repeat {
        const char* song;
        std::size_t statement;
        std::size_t again;
        std::size_t length;
    };
    const Repeat repeats[] = {
        {"Menuet", 1, 6, 3},       // the first half played again, up to its second ending
        {"Spring", 1, 4, 3},       // the echo of the opening
        {"Spring", 7, 11, 4},      // the echo of the second statement
        {"WilliamTell", 1, 22, 8}, // the gallop comes back whole after the middle
    };
    for (const Repeat& each : repeats) {
        SCOPED_TRACE(testing::Message() << each.song << " phrase " << each.again);
        const auto statement = phrases(each.song, each.statement, each.length);
        ASSERT_EQ(statement.size(), each.length);
        EXPECT_EQ(phrases(each.song, each.again, each.length), statement);
    }
}

TEST(SongDataTest, TheTunesThatWereCheckedEndOnTheirKeynote)
{
    using namespace notes;
    const std::pair<const char*, int> keynotes[] = {{"Menuet", G4}, {"Spring", E4}, {"WilliamTell", F4}};
    for (const auto& [name, keynote] : keynotes) {
        SCOPED_TRACE(name);
        const Song& tune = song(name);
        ASSERT_FALSE(tune.empty());
        EXPECT_EQ(tune.back().back(), keynote);
    }
}

} // namespace
} // namespace game
